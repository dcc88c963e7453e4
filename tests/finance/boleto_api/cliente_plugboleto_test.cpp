#include "finance/boleto_api/cliente_plugboleto.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "finance/boleto_api/espera_plugboleto.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/net/net_error.h"
#include "platform/os/folders.h"
#include "platform/os/shell.h"
#include "platform/ui/form.h"
#include "support/fakes/boleto_api_fake.h"
#include "support/temp_dir.h"
#include "tests/finance/finance_fixture.h"

namespace korva {
namespace {

using Json = nlohmann::json;
using test::BoletoApiFake;

std::vector<std::string> Linhas() {
  std::vector<std::string> rows = test::FinanceBaseRows();
  rows.insert(rows.end(), {
      "CREATE TABLE teste_observacao (observacao_boleto VARCHAR2(4000))",
      "INSERT INTO teste_observacao VALUES ('Pagavel em qualquer banco. Cliente <codigo cliente>.')",
      "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, tipo_remessa) VALUES (7, 'PM')",
  });
  for (int i = 1; i <= 3; ++i)
    rows.push_back(fmt::format(
        "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, numero_titulo_banco,"
        " valor, codigo_cliente) VALUES ({0}, 'T{0}', '000{0}', {0}00, 50{0})",
        i));
  return rows;
}

std::string LerArquivo(const std::string& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  std::stringstream conteudo;
  conteudo << arquivo.rdbuf();
  return conteudo.str();
}

class ClientePlugBoletoTest : public test::FinanceTest {
 protected:
  ClientePlugBoletoTest() : FinanceTest(Linhas(), "usuario") {
    db_.Execute(fmt::format(
        "INSERT INTO korva_fin.parametros_plugboleto (url_registro, url_impressao, cnpj_sh, token_sh, cnpj_cedente)"
        " VALUES ('{}', '{}', '{}', '{}', '{}')",
        servico_.BaseUrl(), servico_.BaseUrl(), BoletoApiFake::kCnpjSh, BoletoApiFake::kToken,
        BoletoApiFake::kCnpjCedente));
    esperaAnterior_ = SetEsperaPlugBoleto([this](std::chrono::milliseconds tempo) { esperas_.push_back(tempo.count()); });
    titulos_.SQL.SetText(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO, T.VALOR,"
        "       'Açougue São João' NOME_CLIENTE, 7 SEQ_CONTA_CORRENTE_DEFAULT, 0 DESCONTO_ABATIMENTO,"
        "       0 VALOR_MULTA, 0 DIAS_PROTESTO"
        "  FROM korva_fin.titulo_receber T ORDER BY T.SEQUENCIAL_TITULO_RECEBER");
    observacao_.SQL.SetText("SELECT OBSERVACAO_BOLETO FROM teste_observacao");
    impressao_.SQL.SetText(
        "SELECT SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO FROM korva_fin.titulo_receber"
        " ORDER BY SEQUENCIAL_TITULO_RECEBER");
  }
  ~ClientePlugBoletoTest() override { SetEsperaPlugBoleto(esperaAnterior_); }

  std::string Integracao(int titulo) {
    return db_.Scalar("SELECT NVL(id_integracao_plugboleto, '-') || '/' || NVL(tipo_remessa, '-')"
                      " FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = " + std::to_string(titulo))
        .AsString();
  }

  void Registrados(const std::vector<std::pair<int, std::string>>& titulos) {
    for (const auto& [titulo, id] : titulos)
      db_.Execute(fmt::format("UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = '{}'"
                              " WHERE sequencial_titulo_receber = {}", id, titulo));
  }

  std::string Gravados() {
    data::Query query;
    query.SQL.SetText(
        "SELECT SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, ORIGEM, JUSTIFICATIVA, VALOR_BOLETO, USUARIO_CRIACAO,"
        "       BOLETO_IMPRESSO FROM korva_fin.titulo_receber_boleto ORDER BY ID_TITULO_RECEBER_BOLETO");
    query.Open();
    std::string texto;
    for (; !query.Eof(); query.Next()) {
      const Bytes pdf = query.FieldByName("BOLETO_IMPRESSO").AsBytes();
      texto += fmt::format("{} {} {} [{}] {} {} {}\n", query.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger(),
                           query.FieldByName("NOME_ARQUIVO").AsString(), query.FieldByName("ORIGEM").AsString(),
                           query.FieldByName("JUSTIFICATIVA").AsString(), query.FieldByName("VALOR_BOLETO").AsString(),
                           query.FieldByName("USUARIO_CRIACAO").AsString(), std::string(pdf.begin(), pdf.end()));
    }
    return texto;
  }

  BoletoApiFake servico_;
  TEsperaPlugBoleto esperaAnterior_;
  std::vector<long long> esperas_;
  data::Query titulos_;
  data::Query observacao_;
  data::Query impressao_;
};

// --- registration ----------------------------------------------------------------------------

TEST_F(ClientePlugBoletoTest, RegistersEachTitleAndShowsRefusalsAboveSuccesses) {
  servico_.RefuseRegistration("0002", 403);
  auto form = CreateForm<TForm>();
  auto* log = form->Add<TRichEdit>("Log");
  titulos_.Open();
  IncluirBoletosPlugBoleto(titulos_, observacao_, log);

  EXPECT_EQ(Integracao(1), "PB1/PM");
  EXPECT_EQ(Integracao(2), "-/-");
  EXPECT_EQ(Integracao(3), "PB2/PM");
  ASSERT_EQ(log->Lines.Count(), 4);
  EXPECT_EQ(log->Lines[0], "Boleto com título nosso número 0002 não foi incluído. ");
  EXPECT_EQ(log->Lines[1], "Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
  EXPECT_EQ(log->Lines[2], "Boleto com título nosso número 0001 foi incluído.");
  EXPECT_EQ(log->Lines[3], "Boleto com título nosso número 0003 foi incluído.");
  for (int i : {0, 1}) EXPECT_EQ(log->ParagraphAttributes(i).Color, clRed);
  for (int i : {2, 3}) EXPECT_EQ(log->ParagraphAttributes(i).Color, clGreen);
  EXPECT_TRUE(log->ParagraphAttributes(3).Style.Contains(fsBold));

  const std::vector<test::RecordedRequest> pedidos = servico_.Server().Requests();
  ASSERT_EQ(pedidos.size(), 3u);
  const test::RecordedRequest& primeiro = pedidos[0];
  EXPECT_EQ(primeiro.method, "POST");
  EXPECT_EQ(primeiro.path, "/api/v1/boletos/lote");
  EXPECT_EQ(primeiro.Header("Content-Type"), "application/json");
  EXPECT_EQ(std::count_if(primeiro.headers.begin(), primeiro.headers.end(),
                          [](const auto& header) { return SameText(header.first, "Content-Type"); }),
            1);
  EXPECT_EQ(primeiro.Header("token-sh"), BoletoApiFake::kToken);
  // One boleto per request, its text in the Windows code page.
  EXPECT_NE(primeiro.body.find("A\xE7ougue S\xE3o Jo\xE3o"), std::string::npos);
  const Json corpo = Json::parse(Cp1252ToUtf8(primeiro.body));
  ASSERT_EQ(corpo.size(), 1u);
  EXPECT_EQ(corpo[0]["TituloNossoNumero"], "0001");
  EXPECT_EQ(corpo[0]["TituloValor"], "100,00");
  EXPECT_EQ(corpo[0]["TituloMensagem01"], "Pagavel em qualquer banco.");
  EXPECT_EQ(corpo[0]["TituloMensagem02"], "Cliente 501.");
}

TEST_F(ClientePlugBoletoTest, AcceptedAnswerWithoutSuccessGivesTheErrorDetails) {
  // Each refused field by the name a clerk knows it; one the map does not know keeps the
  // service's name, and a reason given as a list reads as one.
  servico_.FailRegistration("0001", R"({"CedenteContaNumero":"obrigatório","TituloFuturo":["inválido","vazio"]})");
  auto form = CreateForm<TForm>();
  auto* log = form->Add<TRichEdit>("Log");
  titulos_.SQL.SetText(ReplaceStr(titulos_.SQL.Text(), "FROM korva_fin.titulo_receber T",
                                  "FROM korva_fin.titulo_receber T WHERE T.SEQUENCIAL_TITULO_RECEBER = 1"));
  titulos_.Open();
  IncluirBoletosPlugBoleto(titulos_, observacao_, log);
  ASSERT_EQ(log->Lines.Count(), 2);
  EXPECT_EQ(log->Lines[0], "Boleto com título nosso número 0001 não foi incluído: O serviço de registro de boletos "
                           "(PlugBoleto) recusou o documento.");
  EXPECT_EQ(log->Lines[1], "Ocorreu um erro: Número da conta do beneficiário: obrigatório; TituloFuturo: inválido, vazio");
  EXPECT_EQ(Integracao(1), "-/-");
}

// Without a rich edit (the receivable's boleto screen) the refusal field by field is shown too.
TEST_F(ClientePlugBoletoTest, AFieldByFieldRefusalWithoutRichEditIsShown) {
  servico_.FailRegistration("0001", R"({"SacadoCPFCNPJ":"CPF ou CNPJ do pagador inválido"})");
  titulos_.SQL.SetText(ReplaceStr(titulos_.SQL.Text(), "FROM korva_fin.titulo_receber T",
                                  "FROM korva_fin.titulo_receber T WHERE T.SEQUENCIAL_TITULO_RECEBER = 1"));
  titulos_.Open();
  driver_.ExpectMessage("Boleto com título nosso número 0001 não foi incluído: O serviço de registro de boletos "
                        "(PlugBoleto) recusou o documento.\rOcorreu um erro: CPF/CNPJ do pagador: CPF ou CNPJ do "
                        "pagador inválido",
                        mrOk);
  IncluirBoletosPlugBoleto(titulos_, observacao_, nullptr);
  EXPECT_EQ(Integracao(1), "-/-");
}

TEST_F(ClientePlugBoletoTest, RefusalsWithoutRichEditGoToMessageBoxes) {
  servico_.RefuseRegistration("0001", 400);
  servico_.RefuseRegistration("0002", 403);
  servico_.RefuseRegistration("0003", 500);
  driver_.ExpectMessageContaining("Registro recusado", mrOk);
  driver_.ExpectMessage(" Boleto 0001 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código Banco "
                        "e/ou Cedente Convenio Número. Campos Obrigatórios.",
                        mrOk);
  driver_.ExpectMessage(" Boleto 0002 não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. ", mrOk);
  // Any other refusal is told as well, with the service's reason.
  driver_.ExpectMessage("Boleto com título nosso número 0003 não foi incluído: O serviço de registro de boletos "
                        "(PlugBoleto) recusou a solicitação (HTTP 500): Registro recusado.",
                        mrOk);
  titulos_.Open();
  IncluirBoletosPlugBoleto(titulos_, observacao_, nullptr);
  EXPECT_EQ(Integracao(3), "-/-");
}

// The service down ends the run with its name; a token it refuses is told once and stops the run.
TEST_F(ClientePlugBoletoTest, AServiceDownOrARefusedTokenIsToldByName) {
  titulos_.Open();
  db_.Execute("UPDATE korva_fin.parametros_plugboleto SET token_sh = 'ffffffffffffffffffffffffffffffff'");
  driver_.ExpectMessage("Boleto com título nosso número 0001 não foi incluído: O serviço de registro de boletos "
                        "(PlugBoleto) recusou o CNPJ ou o token do integrador (HTTP 401): verifique os parâmetros do "
                        "PlugBoleto.",
                        mrOk);
  IncluirBoletosPlugBoleto(titulos_, observacao_, nullptr);
  EXPECT_EQ(servico_.Server().RequestCount(), 1u);

  servico_.Server().Stop();
  try {
    IncluirBoletosPlugBoleto(titulos_, observacao_, nullptr);
    FAIL() << "no error";
  } catch (const Exception& erro) {
    EXPECT_EQ(std::string(erro.what()), "O serviço de registro de boletos (PlugBoleto) não respondeu: verifique se o "
                                        "serviço está ativo e tente novamente.");
  }
  EXPECT_EQ(Integracao(1), "-/-");
}

TEST_F(ClientePlugBoletoTest, AnswerThatIsNoJsonEndsTheRunAndEarlierTitlesStayRegistered) {
  servico_.Server().OnSequence(
      "POST", "/api/v1/boletos/lote",
      {test::FakeReply::Json(R"({"_dados":{"_sucesso":[{"idintegracao":"PB9"}],"_falha":[]}})"),
       test::FakeReply::Text("<html>erro</html>")});
  titulos_.Open();
  EXPECT_THROW(IncluirBoletosPlugBoleto(titulos_, observacao_, nullptr), net::ENetError);
  EXPECT_EQ(Integracao(1), "PB9/PM");
  EXPECT_EQ(Integracao(2), "-/-");
  EXPECT_EQ(servico_.Server().RequestCount(), 2u);
}

TEST_F(ClientePlugBoletoTest, MissingSettingsStopBeforeAnyRequest) {
  db_.Execute("DELETE FROM korva_fin.parametros_plugboleto");
  titulos_.Open();
  EXPECT_THROW(IncluirBoletosPlugBoleto(titulos_, observacao_, nullptr), Exception);
  EXPECT_EQ(servico_.Server().RequestCount(), 0u);
}

TEST_F(ClientePlugBoletoTest, WrongTokenReachesTheCallerWithoutShowingIt) {
  db_.Execute("UPDATE korva_fin.parametros_plugboleto SET token_sh = 'ffffffffffffffffffffffffffffffff'");
  Registrados({{1, "PB7"}});
  servico_.AddBoleto("PB7", "EMITIDO");
  impressao_.Open();
  try {
    ImprimirBoletosRegistrados(impressao_, "FINANCEIRO", "TITULOS_RECEBER", "");
    FAIL() << "no error";
  } catch (const Exception& erro) {
    EXPECT_EQ(std::string(erro.what()), "O serviço de registro de boletos (PlugBoleto) recusou o CNPJ ou o token do "
                                        "integrador (HTTP 401): verifique os parâmetros do PlugBoleto.");
    EXPECT_EQ(std::string(erro.what()).find("ffff"), std::string::npos);
  }
}

// --- printing each boleto --------------------------------------------------------------------

TEST_F(ClientePlugBoletoTest, FromDocumentManagerATitleIsRecordedOnce) {
  Registrados({{1, "PB1"}, {2, "PB2"}, {3, "PB3"}});
  servico_.AddBoleto("PB1", "EMITIDO");
  servico_.AddBoleto("PB2", "REGISTRADO");
  servico_.AddBoleto("PB3", "salvo");
  db_.Execute("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber)"
              " VALUES (99, 1)");
  impressao_.Open();
  ImprimirBoletosRegistrados(impressao_, "GESTAO_VENDAS", "E-DOC", "");

  EXPECT_EQ(servico_.PrintRequests(), (std::vector<std::vector<std::string>>{{"PB1"}, {"PB2"}}));
  EXPECT_EQ(esperas_, (std::vector<long long>{5000, 5000}));
  // The new record (key 1 from the sequence) and the one title 1 already had (key 99).
  EXPECT_EQ(Gravados(), "2 pb_15-03-2024_PB2.pdf A [] 200 USUARIO " + BoletoApiFake::PdfFor({"PB2"}) + "\n1   []   \n");
}

TEST_F(ClientePlugBoletoTest, FromReceivablesEveryPrintIsRecorded) {
  Registrados({{2, "PB2"}});
  servico_.AddBoleto("PB2", "EMITIDO");
  impressao_.Open();
  ImprimirBoletosRegistrados(impressao_, "FINANCEIRO", "TITULOS_RECEBER", "segunda via");
  ImprimirBoletosRegistrados(impressao_, "FINANCEIRO", "TITULOS_RECEBER", "segunda via");
  const std::string linha = "2 pb_15-03-2024_PB2.pdf M [segunda via] 200 USUARIO " + BoletoApiFake::PdfFor({"PB2"}) + "\n";
  EXPECT_EQ(Gravados(), linha + linha);
}

TEST_F(ClientePlugBoletoTest, DatabaseRefusingTheRecordIsShownAndTheNextTitleGoesOn) {
  Registrados({{1, "PB1"}, {2, "PB2"}});
  servico_.AddBoleto("PB1", "EMITIDO");
  servico_.AddBoleto("PB2", "EMITIDO");
  db_.Execute("DROP TABLE korva_fin.titulo_receber_boleto");
  // Told in Portuguese; the engine's text, naming the table, goes to the technical log.
  const std::string semTabela =
      "A operação usa uma tabela que não existe no banco de dados ou a que o usuário não tem acesso. Chame o suporte "
      "técnico informando o erro ORA-00942.";
  driver_.ExpectMessage(semTabela, mrOk);
  driver_.ExpectMessage(semTabela, mrOk);
  impressao_.Open();
  ImprimirBoletosRegistrados(impressao_, "FINANCEIRO", "TITULOS_RECEBER", "");
  EXPECT_EQ(servico_.PrintRequests().size(), 2u);
}

TEST_F(ClientePlugBoletoTest, BoletoInFailureShowsTheReasonAndStops) {
  Registrados({{1, "PB1"}, {2, "PB2"}, {3, "PB3"}});
  servico_.AddBoleto("PB1", "EMITIDO");
  servico_.AddBoleto("PB2", "EMITIDO");
  servico_.AddBoleto("PB3", "EMITIDO");
  servico_.Server().On("POST", "/api/v1/boletos/impressao/lote",
                       test::FakeReply::Json(R"({"_status":"erro","_dados":{"situacao":"FALHA"}})"));
  servico_.AddBoleto("PB1", "EMITIDO", "Conta sem convênio");
  driver_.ExpectMessage("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.", mrOk);
  driver_.ExpectMessage("Conta sem convênio", mrOk);
  impressao_.Open();
  EXPECT_THROW(ImprimirBoletosRegistrados(impressao_, "FINANCEIRO", "TITULOS_RECEBER", ""), EAbort);
  EXPECT_EQ(Gravados(), "");
  EXPECT_TRUE(esperas_.empty());
  const test::RecordedRequest ultimo = servico_.Server().LastRequest();
  EXPECT_EQ(ultimo.query, "idIntegracao=PB1");
}

TEST_F(ClientePlugBoletoTest, TitlesWithoutIntegrationIdAskNothing) {
  impressao_.Open();
  ImprimirBoletosRegistrados(impressao_, "FINANCEIRO", "TITULOS_RECEBER", "");
  EXPECT_EQ(servico_.Server().RequestCount(), 0u);
}

// --- printing a batch ------------------------------------------------------------------------

TEST_F(ClientePlugBoletoTest, BatchOfPrintableBoletosIsSavedAndPrinted) {
  Registrados({{1, "PB1"}, {2, "PB2"}, {3, "PB3"}});
  servico_.AddBoleto("PB1", "EMITIDO");
  servico_.AddBoleto("PB2", "REJEITADO");
  servico_.AddBoleto("PB3", "LIQUIDADO");
  test::TempDir pasta;
  const std::string alvo = os::IncludeTrailingSeparator(pasta.Path().string()) + "QUORIVELPlugBoleto.pdf";
  { std::ofstream(alvo) << "antigo"; }
  os::ScopedShellRecorder shell;
  ImprimirLoteBoletosPlugBoleto(&impressao_, "Print", os::IncludeTrailingSeparator(pasta.Path().string()), nullptr);

  EXPECT_EQ(servico_.Server().Requests().at(0).query, "IdIntegracao=PB1,PB2,PB3");
  EXPECT_EQ(servico_.PrintRequests(), (std::vector<std::vector<std::string>>{{"PB1", "PB3"}}));
  EXPECT_EQ(esperas_, (std::vector<long long>{6000}));
  EXPECT_EQ(LerArquivo(alvo), BoletoApiFake::PdfFor({"PB1", "PB3"}));
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].verb, "print");
  EXPECT_EQ(shell.Calls()[0].path, alvo);
}

TEST_F(ClientePlugBoletoTest, BatchWithoutFolderGoesToTheProgramFolderAndOpens) {
  Registrados({{1, "PB1"}});
  servico_.AddBoleto("PB1", "EMITIDO");
  const std::string alvo = os::HostExecutableFolder() + "QUORIVELPlugBoleto.pdf";
  { std::ofstream(alvo) << "antigo"; }
  os::ScopedShellRecorder shell;
  ImprimirLoteBoletosPlugBoleto(&impressao_, "Open", "", nullptr);
  EXPECT_EQ(LerArquivo(alvo), BoletoApiFake::PdfFor({"PB1"}));
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].verb, "open");
  std::filesystem::remove(alvo);
}

TEST_F(ClientePlugBoletoTest, BatchWithUnknownBoletosWarnsInTheRichEdit) {
  auto form = CreateForm<TForm>();
  auto* log = form->Add<TRichEdit>("Log");
  test::TempDir pasta;
  os::ScopedShellRecorder shell;
  ImprimirLoteBoletosPlugBoleto(nullptr, "Print", "", log);
  EXPECT_EQ(servico_.Server().RequestCount(), 0u);
  ImprimirLoteBoletosPlugBoleto(&impressao_, "Nada", os::IncludeTrailingSeparator(pasta.Path().string()), log);
  ASSERT_EQ(log->Lines.Count(), 1);
  EXPECT_EQ(log->Lines[0], "Não foi possível solicitar os Boletos");
  EXPECT_EQ(log->ParagraphAttributes(0).Color, clRed);
  EXPECT_TRUE(shell.Calls().empty());
}

// Registered boletos none of which the service can print: told why, no batch asked, nothing opened.
TEST_F(ClientePlugBoletoTest, ABatchWithNothingPrintableIsToldAndOpensNothing) {
  Registrados({{1, "PB1"}});
  servico_.AddBoleto("PB1", "REJEITADO", "CPF ou CNPJ do pagador inválido");
  test::TempDir pasta;
  os::ScopedShellRecorder shell;
  driver_.ExpectMessage("Não foi possível solicitar os Boletos: o boleto está na situação REJEITADO (CPF ou CNPJ do "
                        "pagador inválido).",
                        mrOk);
  ImprimirLoteBoletosPlugBoleto(&impressao_, "Open", os::IncludeTrailingSeparator(pasta.Path().string()), nullptr);
  EXPECT_TRUE(servico_.PrintRequests().empty());
  EXPECT_TRUE(esperas_.empty());
  EXPECT_TRUE(shell.Calls().empty());
}

TEST_F(ClientePlugBoletoTest, BatchRefusals) {
  struct Caso {
    int status;
    bool aviso;
    const char* recusa;  // what the warning tells after its start
  } casos[] = {{400, true, "recusou a solicitação (HTTP 400)."},
               {401, true, "recusou o CNPJ ou o token do integrador (HTTP 401): verifique os parâmetros do PlugBoleto."},
               {403, true, "recusou a solicitação (HTTP 403)."},
               {404, true, "recusou a solicitação (HTTP 404)."},
               {500, false, ""},
               {503, false, ""}};
  Registrados({{1, "PB1"}});
  servico_.AddBoleto("PB1", "EMITIDO");
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.status);
    servico_.Server().On("POST", "/api/v1/boletos/impressao/lote", test::FakeReply::Json("{}", caso.status));
    test::TempDir pasta;
    os::ScopedShellRecorder shell;
    const auto imprimir = [&] {
      ImprimirLoteBoletosPlugBoleto(&impressao_, "Print", os::IncludeTrailingSeparator(pasta.Path().string()), nullptr);
    };
    if (caso.aviso) {
      driver_.ExpectMessage(std::string("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. O serviço de "
                                        "registro de boletos (PlugBoleto) ") +
                                caso.recusa,
                            mrOk);
      EXPECT_THROW(imprimir(), EAbort);
    } else {
      EXPECT_NO_THROW(imprimir());
    }
    EXPECT_TRUE(esperas_.empty());
    EXPECT_TRUE(shell.Calls().empty());
  }
}

TEST(SituacaoPermiteImpressao, RefusesFailedSavedAndRejected) {
  for (const char* situacao : {"FALHA", "falha", "SALVO", "Rejeitado"}) EXPECT_FALSE(SituacaoPermiteImpressao(situacao));
  for (const char* situacao : {"EMITIDO", "REGISTRADO", "LIQUIDADO", ""}) EXPECT_TRUE(SituacaoPermiteImpressao(situacao));
}

}  // namespace
}  // namespace korva
