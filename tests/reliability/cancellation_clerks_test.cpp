// Two clerks cancelling the same authorised NF-e at once from the manual-invoice list, each a
// korva-host run process on the demo database of either engine, with the document service's
// stand-in on the loopback. The note keeps its state until the service has answered; the clerk
// who read it authorised before the other one cancelled it reads it again under the write lock
// and is told it is no longer authorised: the service is asked once, the note is cancelled once
// with the first clerk's justification, and it is never left in processing.
#include <httplib.h>

#include "reliability/clerks_engines.h"
#include "server/fiscal/chave_acesso.h"
#include "services/edoc/esquemas_xml.h"
#include "support/fakes/document_service_fake.h"
#include "support/host_scripts.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

constexpr const char* kPrimeira = "Pedido cancelado pelo cliente por telefone";
constexpr const char* kSegunda = "Cancelamento pedido pelo vendedor da conta";

// A clerk opens the day's issued manual note in the manager and cancels it with `justificativa`;
// `depois` is what the clerk is told as the cancellation ends.
std::string Cancela(const std::string& justificativa, const std::string& depois) {
  return "form TF_Nota_Avulsa\n"
         "check CkbEmitidas on\n"
         "click B_Localiza\n"
         "grid DBGrid1 row 1\n"
         "click b_eDoc\n"
         "form TF_eDoc\n"
         "click btnCancela\n"
         "message Yes Deseja realmente Cancelar esta(s) NFe(s)?\n"
         "form TF_eDocCancelamento\n"
         "type MemoJustificativaCancelamento = " + justificativa + "\n"
         "click B_OK\n" +
         depois +
         "form TF_eDoc\n"
         "close\n"
         "form TF_Nota_Avulsa\n"
         "close\n";
}

const std::string kCancelada = "form TF_eDoc\nexpect RichProgresso ~ homologado\n";
const std::string kNaoAutorizada =
    "message OK Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!\n";

class CancellationClerksTest : public ClerksEnginesTest {
 protected:
  void SetUp() override {
    ClerksEnginesTest::SetUp();
    if (IsSkipped()) return;
    Execute("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(service_.Port()) +
            " WHERE codigo_empresa = 1");
    RunClerk(RoteiroFaturamento(1));
    // The first note becomes an issued manual invoice of today, authorised at the service.
    Execute("INSERT INTO korva_fin.indice (codigo_indice, descricao) SELECT 1, 'Real' FROM dual "
            "WHERE NOT EXISTS (SELECT 1 FROM korva_fin.indice WHERE codigo_indice = 1)");
    Execute("UPDATE korva_mat.nota_saida SET origem = 'M', especie = 'NFe', situacao = 'I', codigo_indice = 1, "
            "data_emissao = TRUNC(SYSDATE) WHERE sequencial_nota_saida = 10000");
    chave_ = server::MontaChaveAcesso(server::PartesChaveAcesso{35, 2026, 12, "11222333000181", "55", 1, 4321, 1, 77});
    Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'A', numero_documento = 4321, chave_acesso = '" + chave_ +
            "', numero_protocolo = '135260000000001' WHERE id_nota_fiscal = 10000");
    DocumentAnswer autorizada;
    autorizada.protocolo = "135260000000001";
    autorizada.cstat = "100";
    autorizada.situacao = "AUTORIZADA";
    autorizada.dtAutorizacao = "01/12/2026 10:00:00";
    service_.Responder(chave_, autorizada);
    tela_ = "ex_nota_avulsa";
    // The clerks' preferences of the manager are kept, so that opening it writes nothing.
    RunClerk("form TF_Nota_Avulsa\ncheck CkbEmitidas on\nclick B_Localiza\ngrid DBGrid1 row 1\nclick b_eDoc\n"
             "form TF_eDoc\nclose\nform TF_Nota_Avulsa\nclose\n");
  }
  size_t Cancelamentos() const {
    size_t pedidos = 0;
    for (const RecordedRequest& pedido : service_.Requests()) pedidos += pedido.path == "/ManagerAPIWeb/nfe/cancela";
    return pedidos;
  }

  DocumentServiceFake service_;
  std::string chave_;
};

TEST_P(CancellationClerksTest, TheSameNoteCancelledByTwoClerksAtOnceIsCancelledOnceAndTheLaterClerkIsTold) {
  if (Postgres()) {
    // The first clerk is held writing the note's cancellation, the second one reads the note
    // authorised and waits for the write lock.
    Retido primeiro = ClerkRetido(Cancela(kPrimeira, kCancelada), "",
                                  "SELECT 1 FROM korva_nfe.nota_fiscal WHERE \"ID_NOTA_FISCAL\" = 10000 FOR UPDATE");
    auto outros = OutrosClerks({Cancela(kSegunda, kNaoAutorizada)}, "", primeiro);
    primeiro.Solta();
    ExpectFinished(*primeiro.clerk);
    ExpectFinished(*outros.front());
  } else {
    // The second clerk read the note authorised and stops as its cancellation's transaction begins,
    // while the first one cancels it.
    auto segundo = ClerkStoppedAt(Cancela(kSegunda, kNaoAutorizada), "BEGIN IMMEDIATE");
    RunClerk(Cancela(kPrimeira, kCancelada));
    segundo->Continue();
    ExpectFinished(*segundo);
  }
  EXPECT_EQ(Cancelamentos(), 1u);
  EXPECT_EQ(service_.Resposta(chave_).situacao, "CANCELADA");
  EXPECT_EQ(Scalar("SELECT situacao || '|' || justificativa_cancelamento FROM korva_nfe.nota_fiscal "
                   "WHERE id_nota_fiscal = 10000")
                .AsString(),
            std::string("C|") + kPrimeira);
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 10000").AsString(), "C");
}

// On either engine, as the clerk does: a justification of 256 characters is refused by the
// dialog before anything is sent or written, the note stays authorised; a correction letter from
// the issued notes' list and then the cancellation are registered, each kept by the service as
// the authority's event, the cancellation's procEventoNFe on the note as its layout gives it.
TEST_P(CancellationClerksTest, A256CharacterJustificationChangesNothingAndTheLetterAndCancellationAreTheLayoutsEvents) {
  RunClerk(Cancela(std::string(256, 'j'),
                   "message OK A justificativa deve conter no máximo 255 caracteres! (informados: 256)\n"
                   "form TF_eDocCancelamento\n"
                   "click B_Sair\n"));
  EXPECT_EQ(Cancelamentos(), 0u);
  EXPECT_EQ(Scalar("SELECT situacao || '|' || NVL(justificativa_cancelamento, '-') FROM korva_nfe.nota_fiscal "
                   "WHERE id_nota_fiscal = 10000")
                .AsString(),
            "A|-");
  EXPECT_EQ(service_.Resposta(chave_).situacao, "AUTORIZADA");

  biblioteca_ = NotarelLibrary();
  tela_ = "Ex_F_NotasFiscais";
  RunClerk(CartaCorrecaoNaPrimeiraNota("check CkbEmitidas on\n", "Peso líquido correto: 300 kg"));
  EXPECT_EQ(Scalar("SELECT sequencial_evento || '|' || LENGTH(numero_protocolo) FROM korva_nfe.nota_fiscal_cce "
                   "WHERE id_nota_fiscal = 10000")
                .AsString(),
            "1|15");

  biblioteca_.clear();
  tela_ = "ex_nota_avulsa";
  RunClerk(Cancela(kPrimeira, kCancelada));
  const std::string cancelamento =
      Scalar("SELECT xml_cancelamento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 10000").AsString();
  EXPECT_EQ(cancelamento, service_.Resposta(chave_).xmlCancelamento);
  EXPECT_EQ(services::EsquemaXml::De(services::PastaEsquemasNFe() + "/procEventoCancNFe_v1.00.xsd").Valida(cancelamento),
            "");

  // The service's store holds both events, each the authority's procEventoNFe.
  httplib::Client cliente("127.0.0.1", service_.Port());
  auto eventos = cliente.Get("/ManagerAPIWeb/nfe/consulta?Campos=tipo,xmldestinatario&Visao=TspdVWEventos&Filtro=chavenota=" +
                                 chave_,
                             httplib::Headers{{"Cookie", "ManagerAPIWeb=cnpj=11222333000181&grupo=KorvaDemo&usuario=u&senha=s;"}});
  ASSERT_TRUE(eventos);
  const auto xmlDo = [&](const std::string& tipo) {
    const size_t inicio = eventos->body.find(tipo + "|<![CDATA[");
    if (inicio == std::string::npos) return std::string();
    const size_t abre = inicio + tipo.size() + 10;
    return eventos->body.substr(abre, eventos->body.find("]]>", abre) - abre);
  };
  EXPECT_EQ(services::EsquemaXml::De(services::PastaEsquemasNFe() + "/procCCeNFe_v1.00.xsd").Valida(xmlDo("Carta de Correção 1")),
            "")
      << eventos->body;
  EXPECT_EQ(xmlDo("Cancelamento"), cancelamento) << eventos->body;
}

INSTANTIATE_TEST_SUITE_P(Motores, CancellationClerksTest, testing::Values(Motor::SQLite, Motor::PostgreSQL), NomeMotor);

}  // namespace
}  // namespace korva::test
