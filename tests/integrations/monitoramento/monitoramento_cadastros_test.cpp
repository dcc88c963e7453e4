// The master data the trip-monitoring screen registers before a trip, against loopback fakes of
// the providers: Trafegus searches the load's vehicle, driver, assistant and carrier and creates
// what it does not know; Ravex receives the vehicle's fleet type, owner and vehicle once, and
// each order's customer type, state, city, customer and products.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"
#include "support/fakes/http_fake.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

using Tela = integrations::TF_IntegracaoMonitoramentoViagens;

// Base of both provider fixtures. A derived constructor inserts its master data, registers the
// API's resources, scripts the fake's answers and then opens the screen. The tests press the
// screen's buttons or call its methods and read the outcome from the requests the fake received,
// the memo, the tables and the log.
class MonitoramentoCadastrosTest : public testing::Test {
 protected:
  // Links resource names to paths of API 7; the path is kept in the stored_procedure column. The
  // counter lives in the fixture, so ids stay unique even if a test registers more resources
  // later.
  void Registra(const std::vector<std::pair<const char*, const char*>>& recursos) {
    for (const auto& [nome, caminho] : recursos)
      db_.Execute("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
                  "stored_procedure) VALUES (" + std::to_string(++recurso_) + ", 7, '" + nome + "', '" + caminho + "')");
  }
  // Replaces the screen with a new one, so memo and error flag start afresh. Company and load
  // number are set before FormShow, which finds API 7 through the company's parameters row. The
  // layout argument just labels a failure. A failed ASSERT leaves this method alone: the calling
  // constructor or test goes on.
  void Abre(const std::string& layout) {
    tela_ = CreateForm<Tela>();
    tela_->vCodigoEmpresa = 1;
    tela_->vSequencialRomaneio = 1;
    tela_->FormShow(nullptr);
    ASSERT_EQ(tela_->vIdApi, 7) << layout;
  }
  // Reads one value as text. Where a test must know that a column is null it asks
  // db_.Scalar(...).IsNull() instead.
  std::string Texto(const std::string& sql) { return db_.Scalar(sql).AsString(); }
  int Numero(const std::string& sql) { return db_.Scalar(sql).AsInteger(); }
  std::string Memo() { return tela_->memoRetorno->Text(); }
  bool MemoTem(const std::string& linha) { return Memo().find(linha) != std::string::npos; }
  // Lists the requests in order of arrival as method and path. The query is not included, so a
  // test that cares about it reads it from Pedido.
  std::vector<std::string> Caminhos() {
    std::vector<std::string> caminhos;
    for (const RecordedRequest& pedido : fake_.Requests()) caminhos.push_back(pedido.method + " " + pedido.path);
    return caminhos;
  }
  // Returns the first match, so when a route is called several times the later bodies stay hidden
  // until ClearRequests. With no match it records a failure and returns an empty request, which
  // lets the test go on to its other checks.
  RecordedRequest Pedido(const std::string& metodo, const std::string& caminho) {
    for (const RecordedRequest& pedido : fake_.Requests())
      if (pedido.method == metodo && pedido.path == caminho) return pedido;
    ADD_FAILURE() << metodo << " " << caminho << " não chegou";
    return {};
  }
  // Joins the log rows in id order as identifier#key#situation, with "-" for a null situation. An
  // empty key shows as two marks side by side, as in "INCLUSÃO##Integração Concluida". Token
  // renewal rows are left out, so they do not disturb the comparisons.
  std::string Logs() {
    return Texto("SELECT LISTAGG(identificador || '#' || chave || '#' || NVL(situacao, '-'), '|') WITHIN GROUP "
                 "(ORDER BY id_integracao_log) FROM korva_mat.integracao_log WHERE identificador NOT LIKE 'Atualização Token%'");
  }

  // The order of these members matters: they are destroyed from last to first, so the screen goes
  // before the driver, the database and the server it works with. All of them exist before a
  // derived constructor runs, which is why that one can already use fake_.BaseUrl().
  HttpFake fake_;
  FixtureDatabase db_;
  TestDriver driver_;
  Owned<Tela> tela_;
  int recurso_ = 0;
};

// --- Trafegus ---

class CadastrosTrafegusTest : public MonitoramentoCadastrosTest {
 protected:
  // Load 1 ties the records together: carrier 3, vehicle 9, driver 1 and, as codigo_entregador,
  // assistant 2. The driver starts with the code ANTIGO and the assistant with none, so the tests
  // can tell a kept code from a replaced or a new one. The load's plate is written with a blank,
  // ABC 1D23, but the requests carry ABC1D23.
  CadastrosTrafegusTest() {
    const std::string linhas[] = {
        "INSERT INTO korva_fis.empresa (codigo_empresa, cgc, uf) VALUES (1, '11222333000181', 'SP')",
        "INSERT INTO korva_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_trafegus, codigo_pgr_padrao) "
        "VALUES (1, 'T', 7, 55)",
        "INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (7, 'Trafegus', '" +
            fake_.BaseUrl() + "', 'usuario', 'segredo')",
        "INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, cgc, razao_social, id_entidade) "
        "VALUES (3, 3, '99888777000166', 'Transportes Rápidos', 30)",
        "INSERT INTO korva_fro.equipamento (codigo_equipamento, numero_placa, tipo_rodado) VALUES (9, 'ABC1D23', '05')",
        "INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj) VALUES (40, '12345678909')",
        "INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj) VALUES (41, '98765432100')",
        "INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, id_entidade, "
        "id_motorista_trafegus) VALUES (1, 1, 'João Motorista', 40, 'ANTIGO')",
        "INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, id_entidade) VALUES "
        "(2, 2, 'Zé Ajudante', 41)",
        "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, "
        "codigo_veiculo, codigo_motorista, codigo_entregador, placa_veiculo) VALUES (1, 1, 3, 9, 1, 2, 'ABC 1D23')",
        "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, uf) VALUES (21, 'Açougue', 'SP')",
        "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente) VALUES "
        "(201, 1, 1, 21)",
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
        "sequencial_romaneio, codigo_cliente, valor_total) VALUES (301, 1, 201, 1, 21, 100)",
    };
    for (const std::string& linha : linhas) db_.Execute(linha);
    // Paths that end in a slash get the record's key appended, so "/veiculo/" becomes
    // "/veiculo/ABC1D23". The creation paths have no slash and are posted to as they stand.
    Registra({{"Authenticate", "/auth"},
              {"BuscarVeiculo", "/veiculo/"},
              {"EnviarVeiculo", "/veiculo"},
              {"BuscarMotorista", "/motorista/"},
              {"EnviarMotorista", "/motorista"},
              {"BuscarAjudante", "/ajudante/"},
              {"EnviarAjudante", "/ajudante"},
              {"BuscarTransportador", "/transportador/"},
              {"EnviarTransportador", "/transportador"},
              {"InserirViagem", "/viagem"},
              {"AtualizarMotorista", "/motorista/"},
              {"AtualizarVeiculo", "/veiculo/"}});
    // Known vehicle (its code inside the first element of a list), unknown driver, known
    // assistant, unknown carrier; the trip itself is refused, which ends the send there.
    fake_.On("GET", "/veiculo/ABC1D23", FakeReply::Json(R"({"veiculos":[{"codigo":"V55"}]})"));
    // An unknown record is told by a normal JSON answer without a code, not by an HTTP error.
    fake_.On("GET", "/motorista/12345678909", FakeReply::Json(R"({"mensagem":"não encontrado"})"));
    // The new code sits one level down, inside "retorno", and still has to be found. The empty
    // "error" list beside it does not count as a refusal.
    fake_.On("POST", "/motorista", FakeReply::Json(R"({"retorno":{"codigo_motorista":"M88"},"error":[]})"));
    fake_.On("GET", "/ajudante/98765432100", FakeReply::Json(R"({"codigo":"A31"})"));
    fake_.On("GET", "/transportador/99888777000166", FakeReply::Json(R"({"mensagem":"não encontrado"})"));
    fake_.On("POST", "/transportador", FakeReply::Json(R"({"codigo_transportador":"T9"})"));
    fake_.On("POST", "/viagem", FakeReply::Json(R"({"mensagem":["recusada"]})"));
    // The screen is opened last because FormShow must already find the parameters row that leads
    // to API 7.
    Abre("T");
  }
};

// Follows one whole send: vehicle, driver, assistant, carrier, then the trip. A record that is
// found costs one GET, an unknown one a GET and a POST, which makes six requests before the trip.
// The log has five rows for the seven requests, since the two searches that found nothing leave
// none.
TEST_F(CadastrosTrafegusTest, TheSendSearchesEachRecordCreatesWhatIsUnknownAndKeepsTheCodes) {
  tela_->btn_EnviaClick(nullptr);

  // The whole list is compared, so an extra request or a changed order fails as well as a lacking
  // one.
  EXPECT_EQ(Caminhos(), (std::vector<std::string>{"GET /veiculo/ABC1D23", "GET /motorista/12345678909",
                                                  "POST /motorista", "GET /ajudante/98765432100",
                                                  "GET /transportador/99888777000166", "POST /transportador",
                                                  "POST /viagem"}))
      << Memo();
  EXPECT_EQ(Pedido("POST", "/motorista").body, R"({"motorista":[{"cpf_motorista":"12345678909","nome":"João Motorista"}]})");
  EXPECT_EQ(Pedido("POST", "/transportador").body,
            R"({"transportador":[{"documento_transportador":"99888777000166","tipo_pessoa":"pjur",)"
            R"("nome":"Transportes Rápidos","razao_social":"Transportes Rápidos"}]})");
  // Position 0 makes this a test of how the header begins; the encoded credentials after "Basic "
  // are not compared.
  EXPECT_EQ(Pedido("GET", "/veiculo/ABC1D23").Header("Authorization").rfind("Basic ", 0), 0u);

  // V55 comes out of a list, M88 out of a nested object and A31 from the top level. M88 replaces
  // the old ANTIGO, because the search did not find the driver and the creation gave a new code.
  EXPECT_EQ(Texto("SELECT id_integracao_trafegus FROM korva_fro.equipamento WHERE codigo_equipamento = 9"), "V55");
  EXPECT_EQ(Texto("SELECT id_motorista_trafegus FROM korva_rh.funcionario WHERE id_entidade = 40"), "M88");
  EXPECT_EQ(Texto("SELECT id_motorista_trafegus FROM korva_rh.funcionario WHERE id_entidade = 41"), "A31");
  // "Iniciando atualização" does not announce a request: for the found vehicle and assistant the
  // code is stored, and the list above has no PUT.
  for (const char* linha : {"Veículo encontrado, iniciando atualização do veículo",
                            "Motorista não encontrado, iniciando inclusão do motorista", "Motorista enviado com sucesso!",
                            "Ajudante encontrado, iniciando atualização do ajudante",
                            "Transportador não encontrado, iniciando inclusão do transportador",
                            "Transportador enviado com sucesso!"})
    EXPECT_TRUE(MemoTem(linha)) << linha << "\n" << Memo();
  // The assistant's search identifier has no blank before the number; the vehicle's key is the
  // load, the carrier's its document.
  EXPECT_EQ(Logs(),
            "BuscarVeiculo Placa: ABC1D23 CONSULTA#1#Integração Concluida|"
            "EnviarMotorista Romaneio: 1 INCLUSÃO#40#Integração Concluida|"
            "BuscarAjudante Romaneio:1 CONSULTA#41#Integração Concluida|"
            "EnviarTransportador Romaneio: 1 INCLUSÃO#99888777000166#Integração Concluida|"
            "InserirViagem Romaneio: 1 INCLUSÃO#1#Integração Pendente (Falha)");
}

TEST_F(CadastrosTrafegusTest, ADriverWithoutAValidCpfIsRefusedBeforeAnythingIsSent) {
  struct Caso {
    const char* cpf;  // SQL value of the driver's document
    const char* linha;
  };
  // For 123456789 the first check sum is 210, which leaves 1 modulo 11 and gives digit 0; the
  // second is 255, which leaves 2 and gives 11 - 2 = 9. So 12345678909 is valid and 12345678900 is
  // not. With eleven ones the sums are 54 and 65, both leaving 10 and giving digit 1: the
  // arithmetic passes, so repeated digits need a rule of their own. The last case is one digit
  // short, and a document of blanks counts as not informed.
  const Caso casos[] = {
      {"NULL", "Atenção, o motorista João Motorista não tem CPF informado: a viagem não foi enviada"},
      {"'   '", "Atenção, o motorista João Motorista não tem CPF informado"},
      {"'12345678900'", "Atenção, o CPF 12345678900 do motorista João Motorista é inválido (dígitos verificadores)"},
      {"'111.111.111-11'", "Atenção, o CPF 111.111.111-11 do motorista João Motorista é inválido"},
      {"'1234567890'", "Atenção, o CPF 1234567890 do motorista João Motorista é inválido"},
  };
  for (const Caso& caso : casos) {
    // The value is pasted into the statement as SQL, which is why the texts bring their own quotes
    // and NULL has none.
    db_.Execute(std::string("UPDATE korva_ven.entidade SET cpf_cnpj = ") + caso.cpf + " WHERE id_entidade = 40");
    // A new screen reads the changed document and has no memo line or vErro left from the previous
    // pass.
    Abre("T");
    tela_->btn_EnviaClick(nullptr);
    EXPECT_TRUE(MemoTem(caso.linha)) << caso.cpf << "\n" << Memo();
    EXPECT_TRUE(MemoTem("Verifique o cadastro do motorista.")) << Memo();
    EXPECT_TRUE(tela_->vErro);
    EXPECT_EQ(tela_->vRecurso, "Validação Romaneio Trafegus");
    // Calling front() on an empty list would be undefined, but the streamed message is evaluated
    // only when the expectation fails, and then the list has an element.
    EXPECT_TRUE(Caminhos().empty()) << caso.cpf << ": " << Caminhos().front();
    // This refusal is shown on the screen and leaves no log row, unlike a refusal that comes from
    // the provider.
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM korva_mat.integracao_log"), 0);
  }
  // A valid CPF written with its punctuation goes on to the provider.
  db_.Execute("UPDATE korva_ven.entidade SET cpf_cnpj = '123.456.789-09' WHERE id_entidade = 40");
  Abre("T");
  tela_->btn_EnviaClick(nullptr);
  ASSERT_FALSE(Caminhos().empty());
  EXPECT_EQ(Caminhos().front(), "GET /veiculo/ABC1D23");
}

TEST_F(CadastrosTrafegusTest, ARefusedDriverEndsTheSendButARefusedAssistantDoesNot) {
  // The answer has neither a code nor an "error" entry. Lacking the code is enough to make it a
  // refusal.
  fake_.On("POST", "/motorista", FakeReply::Json(R"({"mensagem":"cpf inválido"})"));
  tela_->btn_EnviaClick(nullptr);
  EXPECT_TRUE(MemoTem("Falha! \r\n")) << Memo();  // no "error" list: nothing after the word
  EXPECT_TRUE(tela_->vErro);
  EXPECT_EQ(Caminhos().back(), "POST /motorista");
  // A refused creation leaves the earlier code in place rather than clearing it.
  EXPECT_EQ(Texto("SELECT id_motorista_trafegus FROM korva_rh.funcionario WHERE id_entidade = 40"), "ANTIGO");
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM korva_mat.integracao_log WHERE identificador = "
                   "'EnviarMotorista Romaneio: 1 INCLUSÃO' AND situacao = 'Integração Pendente (Falha)'"),
            1);

  // The second half reuses the same screen. Requests and log are emptied so that its checks do not
  // meet traces of the first send. The vErro left standing by that send does not block the new
  // one, which gets as far as the trip.
  fake_.ClearRequests();
  db_.Execute("DELETE FROM korva_mat.integracao_log");
  // Here the code stands at the top level, while the fixture's answer has it inside "retorno";
  // both forms are accepted.
  fake_.On("POST", "/motorista", FakeReply::Json(R"({"codigo_motorista":"M88"})"));
  fake_.On("GET", "/ajudante/98765432100", FakeReply::Json(R"({"mensagem":"não encontrado"})"));
  // For the assistant an "error" that is a text is printed after "Falha! ". The vehicle's creation
  // treats the same shape as an answer it cannot use.
  fake_.On("POST", "/ajudante", FakeReply::Json(R"({"error":"cpf bloqueado"})"));
  tela_->btn_EnviaClick(nullptr);
  EXPECT_TRUE(MemoTem("Falha! cpf bloqueado")) << Memo();
  EXPECT_EQ(Pedido("POST", "/ajudante").body, R"({"ajudante":[{"cpf_ajudante":"98765432100","nome":"Zé Ajudante"}]})");
  // One request, two rows: the answer's own status, then the refusal.
  EXPECT_EQ(Texto("SELECT LISTAGG(situacao, '|') WITHIN GROUP (ORDER BY id_integracao_log) FROM "
                  "korva_mat.integracao_log WHERE identificador = 'EnviarAjudante Romaneio: 1 INCLUSÃO'"),
            "Integração Concluida|Integração Pendente (Falha)");
  // The trip is requested after the assistant's refusal, whereas the driver's refusal above ended
  // the send at its own POST.
  EXPECT_EQ(Caminhos().back(), "POST /viagem");
}

TEST_F(CadastrosTrafegusTest, AnswersThatCannotBeUsedTakeTheFailurePath) {
  // Each case names the route that answers badly, the start of the memo line expected for it and
  // the resource that vRecurso must hold afterwards.
  const struct {
    const char* caminho;
    FakeReply resposta;
    const char* linha;
    const char* recurso;
  } casos[] = {
      // A list is JSON but not an object, whatever the status.
      {"/veiculo/ABC1D23", FakeReply::Json(R"([{"codigo":"V1"}])"), "Atenção! Falha na Busca de Veículo - ",
       "BuscarVeiculo"},
      {"/veiculo/ABC1D23", FakeReply::Json("{}", 401),
       "Atenção! Falha na Busca de Veículo - {}", "BuscarVeiculo"},
      // The assistant's code is read from the answer's top level only.
      {"/ajudante/98765432100", FakeReply::Json(R"({"dados":{"codigo":"A1"}})"),
       "Atenção! Falha na Busca do Ajudante - {\"dados\"", "BuscarAjudante"},
  };
  for (const auto& caso : casos) {
    // Both searches first get a good answer again and the case's answer comes last, since it
    // overrides one of them. In another order the bad answer would be lost, or the one from the
    // previous pass would stay.
    fake_.On("GET", "/veiculo/ABC1D23", FakeReply::Json(R"({"codigo":"V55"})"));
    fake_.On("GET", "/ajudante/98765432100", FakeReply::Json(R"({"codigo":"A31"})"));
    fake_.On("GET", caso.caminho, caso.resposta);
    tela_->memoRetorno->Clear();
    // The count further down expects exactly one failure row, so the rows of the previous pass
    // have to go. That row's identifier ends in INCLUSÃO although the failed operation is a
    // search, whose successful rows end in CONSULTA.
    db_.Execute("DELETE FROM korva_mat.integracao_log");
    tela_->btn_EnviaClick(nullptr);
    EXPECT_TRUE(MemoTem(caso.linha)) << caso.caminho << "\n" << Memo();
    EXPECT_EQ(tela_->vRecurso, caso.recurso);
    // vMsgRetorno does not tell the two failures alike: it reads "Falha" for the vehicle but
    // "Sucesso" for the assistant, so vRecurso and the log row are what identify the latter. The
    // std::string makes == compare the text; two char pointers would be compared by address.
    EXPECT_EQ(tela_->vMsgRetorno, caso.recurso == std::string("BuscarVeiculo") ? "Falha" : "Sucesso");
    // The screen's failure row, under the failing operation's identifier.
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM korva_mat.integracao_log WHERE identificador LIKE '" +
                     std::string(caso.recurso) + "%INCLUSÃO'"),
              1)
        << Logs();
  }
  // In the first two passes the assistant's search had A31 to offer. That the column is still null
  // shows that a failed vehicle search ends the send before the assistant is reached, and that the
  // nested A1 of the third pass was not taken.
  EXPECT_TRUE(db_.Scalar("SELECT id_motorista_trafegus FROM korva_rh.funcionario WHERE id_entidade = 41").IsNull());
}

TEST_F(CadastrosTrafegusTest, CreationAnswersJudgedByTheirContent) {
  // An empty object with a good status means "unknown", so each pass goes on to create the
  // vehicle. The same body with a 401 is a failed search.
  fake_.On("GET", "/veiculo/ABC1D23", FakeReply::Json("{}"));
  // A code wins over a filled "error" list, which then is a mere warning. Without a code the list
  // is printed after "Falha! ", and the 400 does not change that path.
  const struct {
    FakeReply resposta;
    const char* linha;
    bool erro;
  } casos[] = {
      {FakeReply::Json(R"({"codigo_veiculo":"V1","error":[{"msg":"aviso"}]})"), "Veículo enviado com sucesso!", false},
      {FakeReply::Json(R"({"error":[{"msg":"placa"}]})", 400), "Falha! [{\"msg\":\"placa\"}]", true},
      // An "error" that is a text makes the answer unusable, code or not.
      {FakeReply::Json(R"({"codigo_veiculo":"V2","error":"placa"})"), "Atenção! Falha no Envio de Veículo - \r\n", true},
      {FakeReply::Text("fora do ar"), "Atenção! Falha no Envio de Veículo - \r\n", true},
  };
  for (const auto& caso : casos) {
    fake_.On("POST", "/veiculo", caso.resposta);
    tela_->memoRetorno->Clear();
    tela_->btn_EnviaClick(nullptr);
    EXPECT_TRUE(MemoTem(caso.linha)) << caso.linha << "\n" << Memo();
    // The driver's search line serves as the sign that the send moved on to the next step; after
    // an error it must be absent.
    EXPECT_EQ(MemoTem("Buscando motorista"), !caso.erro) << caso.linha;
  }
  // The equipment's tipo_rodado 05 is sent as tipo_veiculo 6, so the value is translated and not
  // copied. Pedido gives the body of the first pass.
  EXPECT_EQ(Pedido("POST", "/veiculo").body, R"({"veiculo":[{"placa":"ABC1D23","tipo_veiculo":"6"}]})");
  // V1 was stored by the first pass. The V2 of the unusable answer did not replace it, although
  // that answer carried a code.
  EXPECT_EQ(Texto("SELECT id_integracao_trafegus FROM korva_fro.equipamento WHERE codigo_equipamento = 9"), "V1");
  // The refusal's row carries "Romaneio: " and the number as its key.
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM korva_mat.integracao_log WHERE chave = 'Romaneio: 1' AND identificador = "
                   "'EnviarVeiculo Placa: ABC1D23 INCLUSÃO'"),
            1);
}

// For the carrier, an answer that is no JSON gives the plain "Falha!" line with nothing after it,
// where the vehicle's creation reports "Atenção! Falha no Envio". Like the driver's refusal it
// ends the send, so no trip is requested.
TEST_F(CadastrosTrafegusTest, TheCarrierCreationAnswerThatIsNotJsonIsARefusal) {
  fake_.On("POST", "/transportador", FakeReply::Text("<html>erro</html>"));
  tela_->btn_EnviaClick(nullptr);
  EXPECT_TRUE(MemoTem("Falha! \r\n")) << Memo();
  EXPECT_TRUE(tela_->vErro);
  EXPECT_EQ(Caminhos().back(), "POST /transportador");
}

TEST_F(CadastrosTrafegusTest, AnUnregisteredResourceStopsTheSendAtItsOperation) {
  // The row is deleted while the screen is already open and the send still notices, so resources
  // are looked up when they are needed. The vehicle's search is done by then. The memo line speaks
  // of the login resource although the row taken away is the driver search's.
  db_.Execute("DELETE FROM korva_mat.integracao_recurso WHERE nome_recurso = 'BuscarMotorista'");
  tela_->btn_EnviaClick(nullptr);
  EXPECT_TRUE(MemoTem("Atenção, recurso login não parametrizado no Console de Integração")) << Memo();
  EXPECT_EQ(Caminhos(), std::vector<std::string>{"GET /veiculo/ABC1D23"});
  EXPECT_EQ(tela_->vIdentificador, "Autenticação Pendente");
}

TEST_F(CadastrosTrafegusTest, UpdatesActOnlyOnA200Answer) {
  // A 204 carries no body.
  fake_.On("PUT", "/motorista/ANTIGO", FakeReply::Text("", 204));
  // A 201 is passed over even though it brings a code.
  fake_.On("PUT", "/veiculo/ABC1D23", FakeReply::Json(R"({"codigo":"V90"})", 201));
  // True here means that the screen may go on, not that something was updated: both calls return
  // it while neither a code nor a log row is written.
  EXPECT_TRUE(tela_->AtualizarMotorista(7, "AtualizarMotorista"));
  EXPECT_TRUE(tela_->AtualizarVeiculo(7, "AtualizarVeiculo"));
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM korva_mat.integracao_log"), 0);
  EXPECT_EQ(Texto("SELECT id_motorista_trafegus FROM korva_rh.funcionario WHERE id_entidade = 40"), "ANTIGO");

  // From here on the answers are 200. The driver's code in the path is the one stored so far, and
  // the new one is read from the answer's top level.
  fake_.On("PUT", "/motorista/ANTIGO", FakeReply::Json(R"({"codigo":"M90"})"));
  fake_.On("PUT", "/veiculo/ABC1D23", FakeReply::Json(R"({"outro":1})"));
  EXPECT_TRUE(tela_->AtualizarMotorista(7, "AtualizarMotorista"));
  EXPECT_TRUE(tela_->AtualizarVeiculo(7, "AtualizarVeiculo"));
  // An update sends the bare object, where a creation wraps it in a list under the record's name.
  EXPECT_EQ(Pedido("PUT", "/motorista/ANTIGO").body, R"({"cpf_motorista":"12345678909","nome":"João Motorista"})");
  EXPECT_EQ(Texto("SELECT id_motorista_trafegus FROM korva_rh.funcionario WHERE id_entidade = 40"), "M90");
  // For the vehicle a 200 without a code is accepted: nothing is stored, but the change is logged.
  // For the driver the same lack is an error, as the last step shows.
  EXPECT_TRUE(db_.Scalar("SELECT id_integracao_trafegus FROM korva_fro.equipamento WHERE codigo_equipamento = 9")
                  .IsNull());
  // The identifiers start with the load number for the driver and with the plate for the vehicle.
  // The keys run the other way: the driver's is his entity, 40, the vehicle's the load, 1.
  EXPECT_EQ(Logs(), "1 ALTERAÇÃO#40#Integração Concluida|ABC1D23 ALTERAÇÃO#1#Integração Concluida");

  // A 200 without a top-level code cannot be used.
  fake_.On("PUT", "/motorista/ANTIGO", FakeReply::Json(R"({"dados":{"codigo":"M91"}})"));
  // This failure is thrown to the caller instead of being returned as false. The request still
  // goes to ANTIGO although the table now holds M90, so the screen keeps working with the driver
  // data it had loaded.
  EXPECT_THROW(tela_->AtualizarMotorista(7, "AtualizarMotorista"), Exception);
  EXPECT_TRUE(MemoTem("Atenção! Falha na Atualização do Motorista - {\"dados\"")) << Memo();
}

// --- Ravex ---

class CadastrosRavexTest : public MonitoramentoCadastrosTest {
 protected:
  // Capacities, tare and weights have decimal places so that the separator in each request can be
  // checked. The order's delivery place is in another city than its customer, which lets the tests
  // see whose address is used.
  CadastrosRavexTest() {
    const std::string linhas[] = {
        "INSERT INTO korva_ven.parametros (codigo_empresa, layout_integracao, id_api_ravex) VALUES (1, 'X', 7)",
        "INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (7, 'Ravex', '" +
            fake_.BaseUrl() + "', 'usuario', 'segredo')",
        "INSERT INTO korva_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf) VALUES "
        "(1, 'Cooperativa Oeste', '55444333000122')",
        "INSERT INTO korva_fro.tipo_frota (codigo_tipo, capacidade_m3, capacidade_kg) VALUES (2, 12.5, 40.25)",
        "INSERT INTO korva_fro.equipamento (codigo_equipamento, numero_placa, tipo_rodado, codigo_tipo, "
        "codigo_proprietario, numero_patrimonio, tara_kg) VALUES (9, 'ABC1D23', '02', 2, 1, 'F9', 8000.5)",
        "INSERT INTO korva_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (1, 'Varejo')",
        "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, cidade, uf, cep, "
        "sequencial_tipo_cliente) VALUES (21, 'Açougue São João', '44555666000181', 'Rua A', '10', 'Centro', "
        "'Birigui', 'SP', '16201-000', 1)",
        "INSERT INTO korva_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, "
        "cidade, uf, cep) VALUES (5, 21, 'Rua da Estação', '7', 'Jardim', 'São José do Rio Preto', 'SP', '15010-000')",
        "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida_indea, "
        "peso_bruto, peso_liquido) VALUES (7, 'P7', 'Picanha', 'KG', 1.5, 1.25)",
        "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_local_entrega) "
        "VALUES (201, 1, 21, 5)",
        "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
        "quantidade) VALUES (1, 201, 7, 3)",
    };
    for (const std::string& linha : linhas) db_.Execute(linha);
    // Two ways of building an address meet here: names after a colon, such as :sigla and
    // :estadoId, are replaced by values, while "/transportadoras/" gets the owner's document
    // appended.
    Registra({{"Authenticate", "/token"},
              {"enviarTipoVeiculo", "/tiposveiculo"},
              {"localizarTransportadora", "/transportadoras/"},
              {"enviarVeiculo", "/veiculos"},
              {"enviarGrupoReferencia", "/grupos"},
              {"obterEstado", "/estados?sigla=:sigla&pais=:pais"},
              {"obterCidade", "/estados/:estadoId/cidades/:nome"},
              {"enviarPontoReferencia", "/pontos"},
              {"enviarProdutos", "/produtos"}});
    fake_.On("POST", "/token", FakeReply::Json(R"({"access_token":"rvx"})"));
    Abre("X");
  }
};

TEST_F(CadastrosRavexTest, TheCargoSendRegistersTheFleetTypeTheOwnerAndTheVehicleOnce) {
  // The vehicle comes from state shared beyond the screen, so it is set before the click and reset
  // after it. Otherwise vehicle 9 would still be chosen in later tests.
  integrations::RoteirizacaoAtual().codigoVeiculo = 9;
  fake_.On("POST", "/tiposveiculo", FakeReply::Json(R"({"success":true,"data":"TV2"})"));
  // The owner is not known: the vehicle goes with an empty carrier id.
  fake_.On("GET", "/transportadoras/55444333000122", FakeReply::Json(R"({"success":false,"id":"X"})"));
  // Success may be the text "true" as well as the JSON value; the vehicle's id is taken from
  // "data" in both forms.
  fake_.On("POST", "/veiculos", FakeReply::Json(R"({"success":"true","data":"EQ9"})"));
  tela_->btnEnviaCargaClick(nullptr);
  integrations::RoteirizacaoAtual().codigoVeiculo.reset();

  // The fleet type has no name of its own in the request: it carries the owner's description. Its
  // numbers are texts with a decimal comma.
  EXPECT_EQ(Pedido("POST", "/tiposveiculo").body,
            R"({"nome":"Cooperativa Oeste","peso":"12,5","cubagem":"40,25","tara":"8000,5","descricao":"","ehCavalo":false})");
  // Only the vehicle's weight and tare take the point.
  EXPECT_EQ(Pedido("POST", "/veiculos").body,
            R"({"transportadoraId":"","tipoVeiculoId":"TV2","frota":"F9","placa":"ABC1D23","peso":"12.5",)"
            R"("cubagem":"40,25","tara":"8000.5","eixos":"2","spot":false,"estrangeiro":false})");
  // The token is the one the fake handed out at /token.
  EXPECT_EQ(Pedido("POST", "/veiculos").Header("Authorization"), "Bearer rvx");
  EXPECT_FALSE(Pedido("POST", "/veiculos").HasHeader("X-App-Trafegus"));
  EXPECT_FALSE(tela_->vExisteTransportadora);
  EXPECT_TRUE(MemoTem("Transportadora não localizada")) << Memo();
  EXPECT_EQ(Texto("SELECT id_integracao_ravex FROM korva_fro.tipo_frota WHERE codigo_tipo = 2"), "TV2");
  EXPECT_EQ(Texto("SELECT id_integracao_ravex FROM korva_fro.equipamento WHERE codigo_equipamento = 9"), "EQ9");
  // The answer did carry an id, X, but with success false it is not stored.
  EXPECT_TRUE(db_.Scalar("SELECT id_integracao_ravex FROM korva_fro.proprietario").IsNull());
  // The keys are the local codes, type 2 and vehicle 9, while the vehicle's identifier begins with
  // the id the provider gave it. The owner's search leaves no row.
  EXPECT_EQ(Logs(), "Envio de Tipo Veículo Concluído INCLUSÃO#2#Integração Concluida|EQ9 INCLUSÃO#9#Integração Concluida");

  // Sent again: both records carry their ids and are skipped; the located owner keeps its id.
  fake_.ClearRequests();
  fake_.On("GET", "/transportadoras/55444333000122", FakeReply::Json(R"({"success":true,"id":"PR1"})"));
  integrations::RoteirizacaoAtual().codigoVeiculo = 9;
  tela_->btnEnviaCargaClick(nullptr);
  integrations::RoteirizacaoAtual().codigoVeiculo.reset();
  // Neither creation is repeated, because the first send stored TV2 and EQ9. No token is requested
  // either, so the one already held is used again. The owner had no id yet and is searched once
  // more.
  EXPECT_EQ(Caminhos(), (std::vector<std::string>{"GET /transportadoras/55444333000122"}));
  EXPECT_TRUE(tela_->vExisteTransportadora);
  EXPECT_EQ(Texto("SELECT id_integracao_ravex FROM korva_fro.proprietario"), "PR1");
  EXPECT_TRUE(MemoTem("Atualização Transportadora enviado com sucesso...")) << Memo();
}

TEST_F(CadastrosRavexTest, ARegistrationThatIsNotASuccessStopsWithTheAnswer) {
  // Three near successes: a good body with status 201, the text "True" with a capital, and a list
  // instead of an object. The second member of a pair is the answer as the memo must quote it.
  const std::pair<FakeReply, const char*> casos[] = {
      {FakeReply::Json(R"({"success":true,"data":"TV2"})", 201), R"({"success":true,"data":"TV2"})"},
      {FakeReply::Json(R"({"success":"True","data":"TV2"})"), R"({"success":"True","data":"TV2"})"},
      {FakeReply::Json(R"([1])"), "[1]"},
  };
  for (const auto& [resposta, texto] : casos) {
    fake_.On("POST", "/tiposveiculo", resposta);
    db_.Execute("DELETE FROM korva_mat.integracao_log");
    tela_->memoRetorno->Clear();
    integrations::RoteirizacaoAtual().codigoVeiculo = 9;
    tela_->btnEnviaCargaClick(nullptr);
    integrations::RoteirizacaoAtual().codigoVeiculo.reset();
    EXPECT_TRUE(MemoTem(std::string("Atenção! Falha no Envio do Tipo Veículo - ") + texto +
                        ", verifique no console de integração"))
        << Memo();
    EXPECT_EQ(tela_->vRecurso, "enviarTipoVeiculo");
    EXPECT_EQ(tela_->vIdentificador, "Envio de Tipo Veículo Pendente");
    // As no id is stored, the next pass posts the same type again instead of skipping it.
    EXPECT_TRUE(db_.Scalar("SELECT id_integracao_ravex FROM korva_fro.tipo_frota").IsNull());
    // The screen's failure row, and nothing sent after the type.
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM korva_mat.integracao_log WHERE identificador LIKE 'Envio de Tipo%'"), 1);
    EXPECT_EQ(Caminhos().back(), "POST /tiposveiculo");
  }
}

// The answers feed one another: GR1 goes into the customer's record, UF35 into the city's address
// and CI77 into the customer's record again. The order of the steps is therefore fixed, and an id
// that is lost early would show in a later request.
TEST_F(CadastrosRavexTest, TheOrderSendRegistersTheCustomerAndItsPlaceBeforeItsProducts) {
  // This row hands order 201 to the send; the number comes back as the key of the state and city
  // log rows.
  db_.Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 201)");
  fake_.On("POST", "/grupos", FakeReply::Json(R"({"success":true,"data":"GR1"})"));
  // The state's id lies in an object under "data", the city's in the first element of a list.
  fake_.On("GET", "/estados", FakeReply::Json(R"({"success":true,"data":{"id":"UF35"}})"));
  // The city's name travels percent-encoded (the fake reads the decoded path).
  fake_.On("GET", "/estados/UF35/cidades/São José do Rio Preto",
           FakeReply::Json(R"({"success":true,"data":[{"id":"CI77"}]})"));
  fake_.On("POST", "/pontos", FakeReply::Json(R"({"success":true,"data":"PT21"})"));
  fake_.On("POST", "/produtos", FakeReply::Json(R"({"success":false,"message":"unidade"})"));
  tela_->btnEnviaPedidosClick(nullptr);

  EXPECT_EQ(Pedido("POST", "/grupos").body, R"({"nome":"Varejo"})") << Memo();
  // The registered address is a template: :sigla was replaced by the state and :pais by Brasil.
  EXPECT_EQ(Pedido("GET", "/estados").query, "sigla=SP&pais=Brasil");
  // The place's state and city, not the customer's.
  EXPECT_EQ(Texto("SELECT id_uf_ravex || '|' || id_cidade_ravex FROM korva_fin.local_entrega"), "UF35|CI77") << Memo();
  EXPECT_TRUE(db_.Scalar("SELECT id_uf_ravex FROM korva_fin.cliente").IsNull());
  // The body is parsed because a few fields are checked here and not the whole text.
  const auto ponto = nlohmann::json::parse(Pedido("POST", "/pontos").body);
  EXPECT_EQ(ponto["grupoReferenciaId"], "GR1");
  EXPECT_EQ(ponto["cidadeId"], "CI77");
  // Street and number of the delivery place are joined with a comma; the customer's own address is
  // Rua A, 10.
  EXPECT_EQ(ponto["endereco"], "Rua da Estação, 7");
  EXPECT_EQ(ponto["tipoPessoa"], "F");
  EXPECT_EQ(Texto("SELECT id_integracao_ravex FROM korva_fin.tipo_cliente"), "GR1");
  EXPECT_EQ(Texto("SELECT id_integracao_ravex FROM korva_fin.cliente"), "PT21");
  // The weights 1.25 and 1.5 travel as texts with a decimal comma, like the measures of a fleet
  // type.
  EXPECT_EQ(Pedido("POST", "/produtos").body,
            R"({"codigo":"P7","descricao":"Picanha","unidade":"KG","pesoLiquido":"1,25","pesoBruto":"1,5"})");
  // A refused product ends the send quietly: its red line, no failure row, nothing after it.
  EXPECT_TRUE(MemoTem("Atenção! Falha no Envio do Produto - {\"success\":false,\"message\":\"unidade\"}, verifique no "
                      "console de integração"))
      << Memo();
  EXPECT_EQ(Caminhos().back(), "POST /produtos");
  // The reference group's row has an empty key.
  EXPECT_EQ(Logs(),
            "Confirmação de Envio do Grupo de Referência Concluído INCLUSÃO##Integração Concluida|"
            "ObterEstado INCLUSÃO#201#Integração Concluida|ObterCidade INCLUSÃO#201#Integração Concluida|"
            "Envio de Ponto de Referência Concluído INCLUSÃO#PT21#Integração Concluida");
}

TEST_F(CadastrosRavexTest, StateAndCityLookUpsNeverStopTheScreen) {
  // Without a delivery place the codes belong on the customer, the opposite of the order send
  // above.
  db_.Execute("UPDATE korva_ven.pedido SET sequencial_local_entrega = NULL");
  // The look-ups are called directly here, so the test does what the send would have done before
  // them: it chooses the order and then opens the queries that read it.
  tela_->vSequencialPedido = 201;
  tela_->openQuerys("EnviaPedidoRavex");
  // Unknown: a highlighted line and the send goes on.
  fake_.On("GET", "/estados", FakeReply::Json(R"({"success":false})"));
  // A state that is not found still returns true, so the return value alone does not say that an
  // id was stored.
  EXPECT_TRUE(tela_->ObterEstado(7, "obterEstado"));
  EXPECT_TRUE(MemoTem("Estado não encontrada")) << Memo();
  // Found: written on the customer, since the order has no delivery place.
  fake_.On("GET", "/estados", FakeReply::Json(R"({"success":true,"id":"UF35"})"));
  EXPECT_TRUE(tela_->ObterEstado(7, "obterEstado"));
  EXPECT_EQ(Texto("SELECT id_uf_ravex FROM korva_fin.cliente"), "UF35");
  // An unregistered resource shows both configuration lines and answers false.
  db_.Execute("UPDATE korva_mat.integracao_api SET usuario = NULL");
  tela_->memoRetorno->Clear();
  // Two causes are set up together: the API has no user, and obterBairro was not registered. Each
  // one gives its own line in the memo.
  EXPECT_FALSE(tela_->ObterCidade(7, "obterBairro"));
  EXPECT_TRUE(MemoTem("Atenção, recurso login não parametrizado no Console de Integração")) << Memo();
  EXPECT_TRUE(MemoTem("Atenção, recurso obterBairro não parametrizado na API 7, verifique no console de Integração."))
      << Memo();
  EXPECT_TRUE(tela_->vErro);
  EXPECT_EQ(tela_->vIdentificador, "Recurso Pendente");
  // While vErro stands the look-up asks nothing.
  db_.Execute("UPDATE korva_mat.integracao_api SET usuario = 'usuario'");
  fake_.ClearRequests();
  // True again means "go on". vErro was left standing by the call before, and the user has been
  // restored, so the flag is what keeps the request from being sent.
  EXPECT_TRUE(tela_->ObterCidade(7, "obterCidade"));
  EXPECT_EQ(fake_.RequestCount(), 0u);
  // A server failure: red line, vErro, false.
  tela_->vErro = false;
  // The star covers the city's address, whose state id and name vary. The status and the body of
  // the answer both appear in the memo line.
  fake_.On("GET", "/estados/*", FakeReply::Text("indisponível", 503));
  EXPECT_FALSE(tela_->ObterCidade(7, "obterCidade"));
  EXPECT_TRUE(MemoTem("Atenção! Falha no Localiza Entrega - Erro 503 do servidor: indisponível, verifique no console "
                      "de integração"))
      << Memo();
  EXPECT_EQ(tela_->vIdentificador, "Localiza Entrega Pendente");
}

}  // namespace
}  // namespace korva::test
