// The Multi CTe screen played through the shipped libfaturel.so with korva-host run on the demo
// database as shipped, against the transport-management service's stand-in: the agricultural
// branch's authorised load list 60 is sent (its order registered at the service), resolved (its
// NF-e handed over, the CT-e and the MDF-e the service issued fetched) and cancelled with a reason.
#include <gtest/gtest.h>

#include <string>

#include "services/multicte/multicte_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class MultiCTeDemoRunTest : public testing::Test {
 protected:
  MultiCTeDemoRunTest() : db_(true) {
    db_.Sql("UPDATE korva_mat.integracao_api SET url = '" + servico_.BaseUrl() + "' WHERE nome = 'MultiCTe'");
  }
  test::ProcessResult Run(const std::string& passos) {
    return db_.Run(test::FaturelLibrary(), "executa_faturamento",
                   test::NoRomaneio60Autorizado("b_MultiCTe", "TF_MultiCTe", passos), {"--empresa", "6"});
  }

  services::MultiCTeService servico_;
  test::HostDatabase db_;
};

TEST_F(MultiCTeDemoRunTest, TheLoadListIsSentResolvedAndCancelled) {
  const auto run = db_.Run(test::FaturelLibrary(), "executa_faturamento", test::Roteiro("multicte.txt"),
                           {"--empresa", "6"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("roteiro concluído"), std::string::npos);
  const std::string protocolo =
      db_.Valor("SELECT protocolo_integracao FROM korva_ven.romaneio_multicte WHERE situacao_cancelamento = 'C'");
  ASSERT_FALSE(protocolo.empty()) << run.output;
  EXPECT_EQ(servico_.Situacao(std::stoi(protocolo)), "Cancelada");
  // The CT-e of the order and the MDF-e of the load, with their keys and the CT-e's PDF, fetched
  // before the cancellation.
  EXPECT_EQ(db_.Valor("SELECT mdfe_situacao || '|' || LENGTH(mdfe_chave_acesso) || '|' || motivo_cancelamento "
                  "FROM korva_ven.romaneio_multicte WHERE protocolo_integracao = " + protocolo),
            "A|44|Carga enviada ao transportador errado");
  EXPECT_EQ(db_.Valor("SELECT integrado || '|' || LENGTH(cte_chave_acesso) || '|' || NVL2(cte_pdf, 'pdf', '-') "
                  "FROM korva_ven.item_multicte"),
            "1|44|pdf");
  // The load's documents were cancelled with it.
  EXPECT_EQ(db_.Valor("SELECT situacao_carga_multicte FROM korva_ven.romaneio_multicte WHERE situacao_cancelamento IS NULL"),
            "Cancelada");
  EXPECT_EQ(db_.Valor("SELECT COUNT(*) FROM korva_mat.integracao_log l, korva_mat.integracao_recurso r WHERE "
                  "r.id_integracao_recurso = l.id_integracao_recurso AND r.id_integracao_api = 13 AND "
                  "l.situacao = 'Integração Concluída'"),
            "9");
  // No token in the clear in the log.
  EXPECT_EQ(db_.Valor("SELECT COUNT(*) FROM korva_mat.integracao_log WHERE json_envio LIKE '%korva-demonstracao-multicte%'"),
            "0");
}

TEST_F(MultiCTeDemoRunTest, AServiceDownEndsTheSendWithTheTransportsError) {
  servico_.Stop();
  const auto run = Run("click btnEnviarNFe\n"
                       "expect RichProgresso ~ Erro no envio da Carga.\n"
                       "expect RichProgresso ~ o serviço não está no ar nesse endereço (a conexão foi recusada)\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Valor("SELECT COUNT(*) FROM korva_ven.item_multicte"), "0");
}

TEST_F(MultiCTeDemoRunTest, ATokenTheServiceRefusesIsToldWithItsCode) {
  servico_.SetToken("outro-token");
  const auto run = Run("click btnEnviarNFe\n"
                       "expect RichProgresso ~ Código Retorno: 401 Mensagem: Token de integração inválido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Valor("SELECT COUNT(*) FROM korva_ven.item_multicte"), "0");
  EXPECT_EQ(db_.Valor("SELECT situacao FROM korva_mat.integracao_log WHERE id_integracao_recurso = 131"),
            "Integração Pendente");
}

}  // namespace
}  // namespace korva
