// The insurance endorsement of the demo's trip CT-e played through the shipped libfaturel.so with
// korva-host run on the demo database as shipped, against the stand-ins of the document service
// and of the insurer's endorsement service: the CT-e sent from the manager's "Viagem" page is
// endorsed, endorsed again on demand with the same protocol and, cancelled, has its endorsement
// cancelled; the insurer down or refusing the account is told in the progress log, and the
// insurance row keeps no endorsement it did not get.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "services/averbacao/averbacao_service.h"
#include "services/edoc/document_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class AverbacaoDemoRunTest : public testing::Test {
 protected:
  AverbacaoDemoRunTest() : db_(true) {
    db_.Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(documentos_.Port()));
    setenv("KORVA_AVERBACAO_HOST", seguradora_.BaseUrl().c_str(), 1);
  }
  ~AverbacaoDemoRunTest() override { unsetenv("KORVA_AVERBACAO_HOST"); }

  // The load list invoiced, its NF-e sent, and the trip's CT-e sent from the "Viagem" page, the
  // progress log then expected to tell `esperado`.
  test::ProcessResult EnviaCTe(const std::string& esperado) {
    return db_.Run(test::FaturelLibrary(), "executa_faturamento",
                   test::EnviaCTeDaViagemDoPrimeiroRomaneio() + "expect RichProgresso ~ " + esperado +
                       "\n"
                       "close\n"
                       "form TF_Faturamento\n"
                       "close\n");
  }

  std::string Seguro() {
    return db_.Valor("SELECT NVL(situacao_averbacao, '-') || '|' || NVL(origem_averbacao, '-') || '|' || "
                     "NVL(numero_averbacao, '-') || '|' || NVL2(xml_retorno_averbacao, 'xml', '-') || '|' || "
                     "NVL2(data_averbacao, 'data', '-') FROM korva_fis.cte_seguro WHERE id_cte = 101");
  }

  services::DocumentService documentos_;
  services::AverbacaoService seguradora_;
  test::HostDatabase db_;
};

TEST_F(AverbacaoDemoRunTest, TheTripCTeIsEndorsedWhenSentAndItsEndorsementCancelledWithIt) {
  const auto run = db_.Run(test::FaturelLibrary(), "executa_faturamento", test::Roteiro("averbacao.txt"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("roteiro concluído"), std::string::npos);

  // The insurer got the authorised CT-e with the demo insurer's account, then its cancellation.
  const std::string chave = db_.Valor("SELECT chave_acesso FROM korva_fis.cte WHERE id_cte = 101");
  const auto averbacao = seguradora_.Averbacao(chave);
  ASSERT_TRUE(averbacao.has_value()) << chave;
  EXPECT_EQ(averbacao->situacao, "Cancelado");
  EXPECT_EQ(seguradora_.Chamadas(), 3u);
  EXPECT_EQ(seguradora_.Parametro("usuario"), services::AverbacaoService::kUsuarioDemonstracao);
  EXPECT_EQ(seguradora_.Parametro("codatm"), services::AverbacaoService::kCodigoAtmDemonstracao);
  EXPECT_NE(seguradora_.Parametro("xmlCTe").find("<procEventoCTe"), std::string::npos);

  // The insurance row: endorsed by this system with the insurer's protocol and answer, then its
  // endorsement cancelled with the cancellation's answer, each by the database user.
  EXPECT_EQ(db_.Valor("SELECT situacao_averbacao || '|' || origem_averbacao || '|' || numero_averbacao || '|' || "
                      "usuario_averbacao || '|' || usuario_cancelamento || '|' || "
                      "NVL2(data_averbacao, 'data', '-') || '|' || NVL2(data_cancelamento, 'data', '-') "
                      "FROM korva_fis.cte_seguro WHERE id_cte = 101"),
            "C|A|" + averbacao->protocolo.numero + "|KORVA|KORVA|data|data");
  // The answers kept: the last endorsement's (the insurer's "already endorsed", 001, with the
  // protocol) and the cancellation's, both naming that protocol.
  const std::string protocolo = "<PROTOCOLONUMERO>" + averbacao->protocolo.numero + "</PROTOCOLONUMERO>";
  const std::string endosso = db_.Valor("SELECT xml_retorno_averbacao FROM korva_fis.cte_seguro WHERE id_cte = 101");
  EXPECT_NE(endosso.find("<CODIGO>001</CODIGO>"), std::string::npos) << endosso;
  EXPECT_NE(endosso.find(protocolo), std::string::npos) << endosso;
  const std::string cancelamento =
      db_.Valor("SELECT xml_retorno_cancelamento FROM korva_fis.cte_seguro WHERE id_cte = 101");
  EXPECT_NE(cancelamento.find("<AVERBADO>"), std::string::npos) << cancelamento;
  EXPECT_NE(cancelamento.find(protocolo), std::string::npos) << cancelamento;
  EXPECT_EQ(run.output.find(services::AverbacaoService::kSenhaDemonstracao), std::string::npos);
}

// Told as the endorsement's failure after the CT-e's authorisation; the insurer back, "Averbar
// Seguro" endorses it.
TEST_F(AverbacaoDemoRunTest, TheInsurerDownIsToldAsTheEndorsementsFailureAndAverbarSeguroEndorsesItOnceBack) {
  const int porta = seguradora_.Port();
  seguradora_.Stop();
  const auto run = EnviaCTe("Averbação Seguro. CTe 1. Erro: O serviço de averbação do seguro não respondeu: o CT-e "
                            "não foi averbado. Verifique se o serviço está ativo e clique em \"Averbar Seguro\" para "
                            "tentar novamente.");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("Falha na comunicação com"), std::string::npos) << run.output;
  EXPECT_EQ(Seguro(), "-|-|-|-|-");
  EXPECT_EQ(db_.Valor("SELECT situacao FROM korva_fis.cte WHERE id_cte = 101"), "A");

  services::AverbacaoService deVolta(porta);
  const auto averba = db_.Run(test::FaturelLibrary(), "executa_faturamento",
                              test::RomaneioAutorizadoNoGerenciador(1) +
                              "page PageControl1 = Viagem\n"
                              "grid cxGridDBTViagem mark 1\n"
                              "click btnAverbarSeguroManual\n"
                              "expect RichProgresso ~ Averbação Seguro. CTe 1 Averbado com Sucesso! Protocolo "
                              "Averbação:\n"
                              "close\n"
                              "form TF_Faturamento\n"
                              "close\n");
  ASSERT_EQ(averba.exitCode, 0) << averba.output;
  EXPECT_EQ(Seguro().substr(0, 4), "A|A|");
  EXPECT_EQ(deVolta.Chamadas(), 1u);
}

TEST_F(AverbacaoDemoRunTest, AnAccountTheInsurerRefusesIsToldWithItsCodeAndLeavesTheEndorsementPending) {
  db_.Sql("UPDATE korva_fis.seguradora SET senha_web_service = 'outra-senha' WHERE id_seguradora = 101");
  const auto run = EnviaCTe("Averbação Seguro. CTe 1. Erro: 101 | Usuário ou senha inválidos.");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Seguro(), "P|-|-|-|-");
  EXPECT_EQ(seguradora_.Chamadas(), 1u);
}

}  // namespace
}  // namespace korva
