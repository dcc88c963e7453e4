// The stock reclassification the invoicing run posts to the ERP's webhooks API, played through the
// shipped libfaturel.so with korva-host run on the demo database against the API's stand-in: the
// demo's order 1007, which draws on a customer's stock, put on a ready load list of its own and
// invoiced. The client works on the session the host handed over: no role password is set.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

#include "services/webhooks/webhooks_service.h"
#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class ReclassificacaoFaturamentoRunTest : public testing::Test {
 protected:
  ReclassificacaoFaturamentoRunTest() : db_(true) {
    unsetenv("KORVA_ROLE_PASSWORD");
    db_.Sql("UPDATE korva_mat.integracao_api SET url = '" + webhooks_.BaseUrl() + "' WHERE nome = 'QuorivelWebhooks'");
    // Yesterday's order 1007 goes on load list 3, sealed and ready to invoice as the day's others.
    db_.Sql("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, "
            "uf_placa, numero_lacre, sequencial_transportadora, codigo_modalidade_frete, frete, codigo_veiculo) "
            "VALUES (3, 1, TRUNC(SYSDATE) + 9 / 24, 'A', 'ABC1D23', 'SP', '000130', 1, 0, 'E', 1)");
    db_.Sql("UPDATE korva_ven.pedido SET sequencial_romaneio = 3, ordem_carregamento = 1 WHERE sequencial_pedido = 1007");
  }

  // Invoices load list 3 on the invoicing screen; `desfecho` is what the clerk sees after confirming.
  test::ProcessResult Fatura(const std::string& desfecho) {
    return db_.Run(test::FaturelLibrary(), "executa_faturamento",
                   "form TF_Faturamento\n"
                   "check cbAptosFaturar on\n"
                   "click B_Localiza\n"
                   "grid cxGrid1DBTableView1 mark where cxGrid1DBTableView1SEQUENCIAL_ROMANEIO = 3\n"
                   "click b_faturar\n"
                   "message Yes Confirma a geração do Faturamento ?\n" +
                       desfecho +
                       "form TF_Faturamento\n"
                       "close\n");
  }

  services::WebhooksService webhooks_;
  test::HostDatabase db_;
};

TEST_F(ReclassificacaoFaturamentoRunTest, TheInvoicedLoadListsReclassificationIsPostedAndLogged) {
  const auto run = Fatura("message OK Processamento Concluído!\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Valor("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 3"), "1");

  // The service took the document of the load list: its company, the order's date and its items,
  // the alcatra of the boxes against the picanha of the customer's stock, two boxes of 15 kg.
  const std::string vigente = webhooks_.Vigente("ROM3");
  ASSERT_FALSE(vigente.empty()) << run.output;
  const nlohmann::json documento = nlohmann::json::parse(vigente);
  EXPECT_EQ(documento.at("operacao"), "insert");
  EXPECT_EQ(documento.at("id_integracao"), 3);
  const nlohmann::json& dados = documento.at("dados");
  EXPECT_EQ(dados.at("codigo_empresa"), 1);
  ASSERT_EQ(dados.at("itens").size(), 1u);
  EXPECT_EQ(dados.at("itens")[0].at("codigo_produto_origem"), "1002");
  EXPECT_EQ(dados.at("itens")[0].at("codigo_produto_destino"), "1001");
  EXPECT_EQ(dados.at("itens")[0].at("quantidade"), 2);
  EXPECT_EQ(dados.at("itens")[0].at("peso"), 30);
  EXPECT_EQ(db_.Valor("SELECT situacao || '|' || identificador || '|' || chave FROM korva_mat.integracao_log "
                  "WHERE id_integracao_recurso = 121"),
            "Integração Concluida|INCLUSÃO|3");
}

TEST_F(ReclassificacaoFaturamentoRunTest, AServiceDownUndoesTheRunAndTheCallIsLogged) {
  webhooks_.Stop();
  const auto run = Fatura("error Erro ao comunicar com o WebHooks\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Valor("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 3"), "0");
  EXPECT_EQ(db_.Valor("SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = 1007"), "A");
  // The log row stands although the run was undone.
  EXPECT_EQ(db_.Valor("SELECT situacao FROM korva_mat.integracao_log WHERE id_integracao_recurso = 121"),
            "Conexão Recusada (Servidor não está online)");
}

TEST_F(ReclassificacaoFaturamentoRunTest, RefusedCredentialsUndoTheRunWithTheApisAnswer) {
  webhooks_.SetCredentials("outro-usuario", "outra-senha");
  const auto run = Fatura("error Acesso não autorizado: usuário ou senha da integração inválidos.\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Valor("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 3"), "0");
  EXPECT_TRUE(webhooks_.Recebidos().empty());
  EXPECT_EQ(db_.Valor("SELECT situacao FROM korva_mat.integracao_log WHERE id_integracao_recurso = 121"),
            "Integração Pendente (Cliente)");
  EXPECT_EQ(run.output.find("senha-da-demonstracao"), std::string::npos);
}

}  // namespace
}  // namespace korva
