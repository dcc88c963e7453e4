// The trip-monitoring screen played through the shipped libfaturel.so with korva-host run on the
// demo database, opened from the invoicing screen's "Monitoramento" for the invoiced and
// authorised first load list, against loopback fakes of the Pathfind and Ravex APIs.
#include <gtest/gtest.h>

#include <string>

#include "support/fakes/http_fake.h"
#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

using test::FakeReply;

class MonitoramentoViagensRunTest : public testing::Test {
 protected:
  MonitoramentoViagensRunTest() : db_(true) {
    Sql("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.4 + sequencial_romaneio / 100");
    auto run = Run("form TF_Faturamento\n"
                   "select combo_empresas = (01) Korva Demonstração Ltda\n"
                   "check cbAptosFaturar on\n"
                   "grid cxGrid1DBTableView1 mark 1\n"
                   "click b_faturar\n"
                   "message Yes Confirma a geração do Faturamento ?\n"
                   "message OK Processamento Concluído!\n"
                   "close\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    Sql("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (SELECT id_nota_fiscal FROM "
        "korva_mat.nota_saida WHERE sequencial_romaneio = 1)");
    Sql("UPDATE korva_mat.nota_saida SET situacao = 'I' WHERE sequencial_romaneio = 1");
    Sql("UPDATE korva_ven.item_pedido SET quantidade_faturar = 1 WHERE sequencial_pedido IN (SELECT "
        "sequencial_pedido FROM korva_ven.pedido WHERE sequencial_romaneio = 1)");
    // The demo's truck of load list 1 (vehicle 1, ABC1D23).
    Sql("UPDATE korva_fro.equipamento SET descricao_equipamento = 'Caminhão', tipo_rodado = '00', "
        "codigo_proprietario = NULL WHERE codigo_equipamento = 1");
    Sql("UPDATE korva_ven.romaneio SET codigo_veiculo = 1 WHERE sequencial_romaneio = 1");
  }

  void Provedor(const std::string& layout, const std::string& coluna,
                const std::vector<std::pair<std::string, std::string>>& recursos) {
    Sql("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio) VALUES (7, '" +
        layout + "', '" + fake_.BaseUrl() + "', 'usuario', 'segredo', 'OP1')");
    int id = 1;
    for (const auto& [nome, caminho] : recursos)
      Sql("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
          "stored_procedure) VALUES (" + std::to_string(id++) + ", 7, '" + nome + "', '" + caminho + "')");
    Sql("UPDATE korva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = '" + layout + "', " +
        coluna + " = 7 WHERE codigo_empresa = 1");
  }

  std::string Sql(const std::string& sql) { return db_.Sql(sql); }
  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "executa_faturamento", script);
  }
  std::string Valor(const std::string& sql) {
    std::string saida = Sql(sql);
    while (!saida.empty() && saida.back() == '\n') saida.pop_back();
    return saida.substr(saida.rfind('\n') + 1);
  }

  test::HttpFake fake_;
  test::HostDatabase db_;
};

constexpr const char* kAbreMonitoramento =
    "form TF_Faturamento\n"
    "select combo_empresas = (01) Korva Demonstração Ltda\n"
    "check cbAutorizados on\n"
    "grid cxGrid1DBTableView1 mark 1\n"
    "click b_Monitoramento\n"
    "form TF_IntegracaoMonitoramentoViagens\n";

TEST_F(MonitoramentoViagensRunTest, PathfindLoadIsConfirmedReleasedAndResolved) {
  Provedor("P", "id_api_carga_pathfind",
           {{"Authenticate", "/login"},
            {"confirmarCarregamento", "/cargas/confirmar"},
            {"consultarliberacaoViagem", "/rotas/:idRoute/liberar"},
            {"consultaliberacaoViagem", "/rotas/:idRoute/liberacao"}});
  Sql("UPDATE korva_ven.pedido SET rota_monitoramento_id = 123, rota_monitoramento_poi = 'P' || sequencial_pedido "
      "WHERE sequencial_romaneio = 1");
  fake_.On("POST", "/login", FakeReply::Json(R"({"token":"tk-123"})"));
  fake_.On("POST", "/cargas/confirmar", FakeReply::Json("{}"));
  fake_.On("POST", "/rotas/123/liberar", FakeReply::Json("{}", 202));
  fake_.On("GET", "/rotas/123/liberacao", FakeReply::Json(R"({"status":"DONE"})"));

  auto run = Run(std::string(kAbreMonitoramento) +
                 "expect lblPlaca = ABC1D23\n"
                 "click btn_Envia\n"
                 "expect memoRetorno ~ Carregamento de Pedidos confirmado\n"
                 "expect memoRetorno ~ Liberação de Viagem enviada, utilize o botão Resolve\n"
                 "click btnCorrige\n"
                 "expect memoRetorno ~ Processo de Liberação de Viagem Concluído\n"
                 "close\n"
                 "form TF_Faturamento\n"
                 "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valor("SELECT status_monitoramento FROM korva_ven.romaneio WHERE sequencial_romaneio = 1"), "3");
  EXPECT_EQ(Valor("SELECT token FROM korva_mat.integracao_api WHERE id_integracao_api = 7"), "tk-123");

  const auto pedidos = fake_.Requests();
  int logins = 0;
  for (const auto& pedido : pedidos) {
    if (pedido.path == "/login") {
      ++logins;
      EXPECT_NE(pedido.body.find(R"("operationCode":"OP1")"), std::string::npos) << pedido.body;
    } else {
      EXPECT_EQ(pedido.Header("Authorization"), "Bearer tk-123") << pedido.path;
    }
    if (pedido.path == "/cargas/confirmar") {
      EXPECT_EQ(pedido.body.substr(0, 22), R"([{"idRoute":"123","poi)");
    }
  }
  // The token of the first action is still valid for the second.
  EXPECT_EQ(logins, 1);
  // One row per logged call, credentials never in the clear.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_mat.integracao_log"), "4");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_mat.integracao_log WHERE json_envio LIKE '%segredo%' "
                  "OR json_retorno LIKE '%tk-123%'"),
            "0");
  EXPECT_EQ(Valor("SELECT situacao FROM korva_mat.integracao_log WHERE identificador LIKE 'Liberação de Viagem%'"),
            "Integração Concluida");
}

TEST_F(MonitoramentoViagensRunTest, PathfindCancelOfAnUnreleasedTripStopsAtTheGate) {
  Provedor("P", "id_api_carga_pathfind", {{"Authenticate", "/login"}});
  Sql("UPDATE korva_ven.pedido SET rota_monitoramento_id = 123, rota_monitoramento_poi = 'P1' "
      "WHERE sequencial_romaneio = 1");
  auto run = Run(std::string(kAbreMonitoramento) +
                 "click btnCancela\n"
                 "message No Atenção! Confirma o cancelamento?!\n"
                 "click btnCancela\n"
                 "message Yes Atenção! Confirma o cancelamento?!\n"
                 "expect memoRetorno ~ Atenção viagem não liberada!\n"
                 "close\n"
                 "form TF_Faturamento\n"
                 "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(fake_.RequestCount(), 0u);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_mat.integracao_log"), "0");
}

TEST_F(MonitoramentoViagensRunTest, RavexTripIsSentWithItsDeliveriesAndInvoices) {
  Provedor("X", "id_api_ravex",
           {{"Authenticate", "/token"},
            {"localizarViagemFaturadaIdentificador", "/viagens/identificador/"},
            {"enviarViagemFaturada", "/viagens"},
            {"localizarEntrega", "/viagens/:id_viagem_monitoramento/pontos/:id_integracao_ravex_pedido"},
            {"enviarEntregas", "/viagens/:id_viagem_monitoramento/entregas"},
            {"enviarNotasFiscais", "/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas"},
            {"enviarItensNotasFiscais",
             "/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/"
             ":id_integracao_monitoramento_nota/itens"}});
  // The vehicle's owner is the trip's cooperative and carrier; the load's first order has an
  // authorised CT-e.
  Sql("INSERT INTO korva_fro.proprietario (codigo_proprietario, descricao, id_integracao_ravex) VALUES (1, 'Coop', "
      "'PR9')");
  Sql("UPDATE korva_fro.equipamento SET codigo_proprietario = 1 WHERE codigo_equipamento = 1");
  Sql("INSERT INTO korva_fis.cte_viagem (id_cte_viagem, codigo_empresa, sequencial_romaneio) VALUES (1, 1, 1)");
  Sql("INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido) SELECT 1, 1, "
      "MIN(sequencial_pedido) FROM korva_ven.pedido WHERE sequencial_romaneio = 1");
  Sql("INSERT INTO korva_fis.cte (id_cte, id_cte_viagem, id_cte_viagem_pedido, numero_documento, situacao, "
      "data_emissao, valor_total_carga) VALUES (501, 1, 1, 7001, 'A', TO_DATE('17/12/2026 10:00', "
      "'dd/mm/yyyy hh24:mi'), 1234.5)");
  fake_.On("POST", "/token", FakeReply::Json(R"({"access_token":"rvx"})"));
  fake_.On("GET", "/viagens/identificador/1", FakeReply::Json(R"({"success":false})"));
  fake_.On("POST", "/viagens", FakeReply::Json(R"({"success":true,"data":555})"));
  fake_.On("GET", "/viagens/555/pontos/*", FakeReply::Json(R"({"success":false})", 404));
  fake_.On("POST", "/viagens/555/entregas", FakeReply::Json(R"({"success":true,"data":"E1"})"));
  fake_.On("POST", "/viagens/555/entregas/E1/notas", FakeReply::Json(R"({"success":true,"data":"N1"})"));
  fake_.On("POST", "/viagens/555/entregas/E1/notas/N1/itens", FakeReply::Json(R"({"success":true,"data":77})"));

  auto run = Run(std::string(kAbreMonitoramento) +
                 "click btn_Envia\n"
                 "expect memoRetorno ~ Viagem Faturada enviada com sucesso\n"
                 "expect memoRetorno ~ Entrega não encontrada\n"
                 "expect memoRetorno ~ Entrega enviada com sucesso\n"
                 "expect memoRetorno ~ Nota Fiscal enviada com sucesso\n"
                 "expect memoRetorno ~ Notas Fiscal Concluída\n"
                 "close\n"
                 "form TF_Faturamento\n"
                 "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valor("SELECT id_viagem_monitoramento FROM korva_ven.romaneio WHERE sequencial_romaneio = 1"), "555");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 1 AND "
                  "id_entrega_monitoramento IS NULL"),
            "0");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida s WHERE "
                  "s.id_nota_fiscal = n.id_nota_fiscal AND s.sequencial_romaneio = 1 AND "
                  "n.id_integracao_monitoramento IS NULL"),
            "0");
  const auto viagem = fake_.Requests();
  int notas = 0;
  int comCte = 0;
  for (const auto& pedido : viagem) {
    if (pedido.path == "/token") {
      EXPECT_EQ(pedido.body, "password=segredo&username=usuario&grant_type=password");
    } else {
      EXPECT_EQ(pedido.Header("Authorization"), "Bearer rvx") << pedido.path;
    }
    if (pedido.path == "/viagens" && pedido.method == "POST") {
      EXPECT_EQ(pedido.body.substr(0, 20), R"({"identificador":"1")");
      EXPECT_NE(pedido.body.find(R"("cooperativaId":"PR9","transportadoraId":"PR9")"), std::string::npos)
          << pedido.body;
    }
    if (pedido.path == "/viagens/555/entregas/E1/notas") {
      ++notas;
      if (pedido.body.find("numeroCte") != std::string::npos) {
        ++comCte;
        EXPECT_NE(pedido.body.find(R"("ordemEspecial":false,"numeroCte":"7001","dataEmissaoCte":"2026-12-17T10:00:00)"),
                  std::string::npos)
            << pedido.body;
        EXPECT_NE(pedido.body.find(R"("valorCte":"1234.5")"), std::string::npos) << pedido.body;
      }
    }
  }
  // Only the invoice of the order with the CT-e carries it.
  EXPECT_GE(notas, 1);
  EXPECT_EQ(comCte, 1);
}

}  // namespace
}  // namespace korva
