// Pathfind and Ravex, the demo's other trip-monitoring providers, played through the shipped
// libfaturel.so with korva-host run on the demo database against the providers' stand-in: the
// agricultural branch (company 6) switched to each provider's layout, with what the ERP's order
// routing leaves on its load list 60 (Pathfind's route and stop on its order; the Ravex ids of its
// truck, carrier and customer). Pathfind confirms the loading and releases the trip, which is then
// reverted; Ravex takes the invoiced trip with its delivery and invoice, which is then cancelled.
// Credentials a provider refuses and a provider that is down are told, nothing kept as sent.
#include <gtest/gtest.h>

#include <string>

#include "services/monitoramento/monitoramento_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/test_paths.h"

namespace korva {
namespace {

constexpr const char* kCancela =
    "click btnCancela\n"
    "message Yes Atenção! Confirma o cancelamento?!\n";

class MonitoramentoProvedoresDemoRunTest : public testing::Test {
 protected:
  MonitoramentoProvedoresDemoRunTest() : db_(true) {
    db_.Sql("UPDATE korva_mat.integracao_api SET url = REPLACE(url, 'http://127.0.0.1:18530', '" +
            servico_.BaseUrl() + "') WHERE nome IN ('Pathfind', 'Ravex')");
    // What the order routing leaves: the route of load list 60's order at Pathfind and its stop,
    // and the Ravex ids of the truck MNO1P23, of its owner (the carrier) and of the customer.
    db_.Sql("UPDATE korva_ven.pedido SET rota_monitoramento_id = 6060, rota_monitoramento_poi = 'P' || "
            "sequencial_pedido WHERE sequencial_romaneio = 60");
    db_.Sql("UPDATE korva_fro.equipamento SET id_integracao_ravex = 'RVX-V61' WHERE codigo_equipamento = 61");
    db_.Sql("UPDATE korva_fro.proprietario SET id_integracao_ravex = 'RVX-T21' WHERE codigo_proprietario = 21");
    db_.Sql("UPDATE korva_fin.cliente SET id_integracao_ravex = 'RVX-C11' WHERE codigo_cliente = 11");
  }

  void Provedor(const std::string& layout) {
    db_.Sql("UPDATE korva_ven.parametros SET layout_integracao = '" + layout + "' WHERE codigo_empresa = 6");
  }
  test::ProcessResult Run(const std::string& passos) {
    return db_.Run(test::FaturelLibrary(), "executa_faturamento",
                   test::NoRomaneio60Autorizado("b_Monitoramento", "TF_IntegracaoMonitoramentoViagens", passos),
                   {"--empresa", "6"});
  }
  std::string Romaneio(const std::string& coluna) {
    return db_.Valor("SELECT NVL(TO_CHAR(" + coluna + "), '-') FROM korva_ven.romaneio WHERE sequencial_romaneio = 60");
  }

  services::MonitoramentoService servico_;
  test::HostDatabase db_;
};

TEST_F(MonitoramentoProvedoresDemoRunTest, PathfindConfirmsTheLoadingReleasesTheTripAndRevertsIt) {
  Provedor("P");
  auto run = Run("click btn_Envia\n"
                 "expect memoRetorno ~ Carregamento de Pedidos confirmado\n"
                 "expect memoRetorno ~ Liberação de Viagem enviada, utilize o botão Resolve\n"
                 "click btnCorrige\n"
                 "expect memoRetorno ~ Processo de Liberação de Viagem Concluído\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(servico_.RotaPathfind("6060"), "DONE");
  EXPECT_EQ(Romaneio("status_monitoramento"), "3");
  EXPECT_EQ(db_.Valor("SELECT COUNT(*) FROM korva_mat.integracao_log WHERE situacao <> 'Integração Concluida'"), "0");

  run = Run(std::string(kCancela) + "expect memoRetorno ~ Liberação de Viagem Cancelada\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(servico_.RotaPathfind("6060"), "REVERTED");
  EXPECT_EQ(Romaneio("status_monitoramento"), "0");
}

TEST_F(MonitoramentoProvedoresDemoRunTest, RavexTakesTheInvoicedTripWithItsDeliveryAndInvoiceAndCancelsIt) {
  Provedor("X");
  auto run = Run("click btn_Envia\n"
                 "expect memoRetorno ~ Viagem Faturada enviada com sucesso\n"
                 "expect memoRetorno ~ Entrega enviada com sucesso\n"
                 "expect memoRetorno ~ Nota Fiscal enviada com sucesso\n"
                 "expect memoRetorno ~ Notas Fiscal Concluída\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(servico_.ViagensRavex().size(), 1u);
  const std::string viagem = servico_.ViagensRavex()[0];
  for (const char* campo : {R"("identificador":"60")", R"("veiculoId":"RVX-V61")", R"("transportadoraId":"RVX-T21")",
                            R"("pontoReferenciaId":"RVX-C11")", R"("numero":"1")"})
    EXPECT_NE(viagem.find(campo), std::string::npos) << campo << " em " << viagem;
  const std::string id = Romaneio("id_viagem_monitoramento");
  EXPECT_NE(viagem.find("\"id\":" + id), std::string::npos) << id;
  EXPECT_EQ(db_.Valor("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 60 AND "
                      "id_entrega_monitoramento IS NULL"),
            "0");

  run = Run(kCancela);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(servico_.ViagensRavex()[0].find(R"("cancelada":true)"), std::string::npos);
  EXPECT_EQ(Romaneio("id_viagem_monitoramento"), "-");
}

TEST_F(MonitoramentoProvedoresDemoRunTest, RefusedCredentialsAndAProviderThatIsDownAreTold) {
  struct Caso {
    const char* layout;
    const char* nome;
    const char* recusa;  // what the clerk reads of the provider's refusal of another password
  };
  const Caso casos[] = {{"P", "Pathfind", "recusou o usuário ou a senha (HTTP 401)"},
                        {"X", "Ravex", "recusou o usuário ou a senha (HTTP 400)"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.layout);
    Provedor(caso.layout);
    db_.Sql("UPDATE korva_mat.integracao_api SET senha = 'outra-senha' WHERE nome IN ('Pathfind', 'Ravex')");
    auto run = Run(std::string("click btn_Envia\nexpect memoRetorno ~ Erro ao executar o login: ") + caso.nome + " " +
                   caso.recusa + ". Verifique as Credenciais no Cadastro de API.\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The provider's own answer stays in the log, not on the screen.
    EXPECT_EQ(run.output.find("Invalid credentials"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("invalid_grant"), std::string::npos) << run.output;
    EXPECT_EQ(db_.Valor("SELECT situacao FROM korva_mat.integracao_log ORDER BY id_integracao_log"),
              "Integração Pendente (Falha)");
    EXPECT_EQ(Romaneio("NVL(status_monitoramento, 0)"), "0");
    EXPECT_EQ(Romaneio("id_viagem_monitoramento"), "-");
    db_.Sql("UPDATE korva_mat.integracao_api SET senha = 'senha-da-demonstracao' WHERE nome IN ('Pathfind', 'Ravex')");
  }
  EXPECT_EQ(servico_.RotaPathfind("6060"), "");
  EXPECT_TRUE(servico_.ViagensRavex().empty());

  servico_.Stop();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.layout);
    Provedor(caso.layout);
    const auto run = Run(std::string("click btn_Envia\nexpect memoRetorno ~ Erro ao executar o login: ") + caso.nome +
                         " não respondeu. Verifique se o serviço está ativo e tente novamente.\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Romaneio("NVL(status_monitoramento, 0)"), "0");
  }
}

}  // namespace
}  // namespace korva
