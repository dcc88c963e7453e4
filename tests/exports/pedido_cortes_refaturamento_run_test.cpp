// The order detail's item actions played through the shipped libfaturel.so with korva-host run on
// the demo database: a cut of the demo's open order 1004 and its recovery from the cuts list, the
// refresh of the client's replicated credit history, and a re-invoice order of an occurrence
// bulletin of the demo's order 1002, opened for the bulletin the host lists and filled with the
// bulletin's returned products.
#include <gtest/gtest.h>

#include <string>

#include "exports/pedido_aberto_run_fixture.h"

namespace korva {
namespace {

class PedidoCortesRefaturamentoRunTest : public test::PedidoAbertoRunTest {
 protected:
  test::ProcessResult PedidoAberto(const std::string& script) { return Run(script); }
  std::string Sql(const std::string& sql) { return db_.Sql(sql); }
};

TEST_F(PedidoCortesRefaturamentoRunTest, AnItemIsCutWithItsReasonAndRecoveredFromTheCutsList) {
  Sql("UPDATE korva_ven.parametros SET corte_automatico_pedido = 1");
  Sql("UPDATE korva_ven.item_pedido SET quantidade_original = quantidade, tipo_unidade_medida = 'P', "
      "peso_medio_estoque = 10 WHERE sequencial_pedido = (SELECT sequencial_pedido FROM korva_ven.pedido "
      "WHERE numero_pedido = 1004)");
  Sql("INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade, peso) VALUES (1, 103, 200, 2000)");
  auto run = PedidoAberto(
      "grid cxGridItens row 1\n"
      "click btnCortarProdutoPedido\n"
      "form TF_DigitacaoPedidoCorteProduto\n"
      "expect txtQuantidade = 90,000 QUILOS\n"
      "click btnCortarProduto\n"
      "message OK A quantidade à cortar deve ser maior que zero!\n"
      "type nedtQtdeCortar = 30\n"
      "type mmJustificativa = Câmara sem estoque\n"
      "click btnCortarProduto\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "click btnListaCortesProdutos\n"
      "form TF_DigitacaoPedidoListaCortesProdutos\n"
      "expect cxGridPendentesDBBTV = 1\n"
      "select rdgTipoFiltro = Meu Pedido\n"
      "expect cxGridPendentesDBBTV = 1\n"
      "grid cxGridPendentesDBBTV mark 1\n"
      "click btnRecuperar\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string item = Sql(
      "SELECT I.quantidade, I.quantidade_corte, I.quantidade_resgatada, I.justificativa_corte FROM "
      "korva_ven.item_pedido I, korva_ven.pedido P WHERE P.sequencial_pedido = I.sequencial_pedido AND "
      "P.numero_pedido = 1004");
  EXPECT_NE(item.find("\n90\t30\t30\tCâmara sem estoque"), std::string::npos) << item << run.output;
}

TEST_F(PedidoCortesRefaturamentoRunTest, TheClientsReplicatedCreditHistoryIsRefreshedOnRequest) {
  Sql("UPDATE korva_ven.parametros SET utiliza_limite_credito_rpl = 1");
  auto run = PedidoAberto(
      "click btnAtualizaLimiteCredito\n"
      "message No Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?\n"
      "click btnAtualizaLimiteCredito\n"
      "message Yes Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?\n"
      "message Yes O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os dados "
      "novamente?\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Sql("SELECT COUNT(*) FROM korva_ven.historico_limite_credito_rpl WHERE codigo_cliente = 11").find("\n2"),
            std::string::npos);
}

// The agent may grant a promotional discount, and the company imposes none: the discounts tab
// offers it and the order keeps what is typed; the special discount is not offered.
TEST_F(PedidoCortesRefaturamentoRunTest, TheDiscountsTabOffersWhatTheAgentMayGrant) {
  Sql("UPDATE korva_fin.representante SET desconto_promocional = 1 WHERE codigo_representante = 5");
  auto run = PedidoAberto(
      "page PageControl1 = &Descontos\n"
      "type DBEdit2 = 2,5\n"
      "click B_Grava\n"
      "message No Fechar o pedido?\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Sql("SELECT desconto_promocional, desconto_especial FROM korva_ven.pedido WHERE numero_pedido = 1004")
                .find("\n2.5\t0"),
            std::string::npos)
      << Sql("SELECT desconto_promocional, desconto_especial FROM korva_ven.pedido WHERE numero_pedido = 1004");
}

// Bulletin 40 brought back 30 kg of alcatra and 12 kg of fígado of the demo's order 1002 (Frigo
// Sul, load list 1, plate ABC1D23); it asks for their re-invoicing.
TEST_F(PedidoCortesRefaturamentoRunTest, AReInvoiceOrderOfABulletinTakesItsReturnedProductsAndGoesOnItsLoadList) {
  for (const char* sql : {
           "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, codigo_empresa, "
           "codigo_cliente, refaturamento, pendente_refaturamento, data) SELECT 40, sequencial_pedido, 1, 12, 1, 0, "
           "SYSDATE FROM korva_ven.pedido WHERE numero_pedido = 1002",
           "INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, "
           "sequencial_produto, quantidade, peso, valor_unitario, codigo_unidade_medida, sequencial_item_pedido) "
           "SELECT I.sequencial_produto, 40, I.sequencial_produto, CASE I.sequencial_produto WHEN 2 THEN 30 ELSE 12 END, "
           "CASE I.sequencial_produto WHEN 2 THEN 30 ELSE 12 END, I.valor_unitario, 'KG', I.sequencial_item_pedido "
           "FROM korva_ven.item_pedido I, korva_ven.pedido P WHERE P.sequencial_pedido = I.sequencial_pedido "
           "AND P.numero_pedido = 1002",
           "UPDATE korva_ven.item_pedido SET tipo_unidade_medida = 'P'",
       })
    Sql(sql);
  auto run = db_.Run(test::FaturelLibrary(), "ex_pedido_refaturamento_boletim",
                     "form TF_DigitacaoPedidoDetalhe\n"
                     "type DBEdit1 = 50\n"
                     "type DBEdit4 = 12\n"
                     "type DBEdit11 = 1\n"
                     "click B_AdicionaItens\n"
                     "expect cxGridItens = 2\n"
                     "close\n"
                     "message Yes Dados alterados. Deseja gravar o registro?\n",
                     {"--lista", "21=40"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string pedido = Sql(
      "SELECT P.origem, P.codigo_cliente, P.fechado, R.placa_veiculo, R.liberado, R.expedido FROM korva_ven.pedido P, "
      "korva_ven.romaneio R, korva_ven.boletim_pedido_refaturado B WHERE B.id_boletim_ocorrencia_dev = 40 "
      "AND P.sequencial_pedido = B.sequencial_pedido AND R.sequencial_romaneio = P.sequencial_romaneio "
      "AND R.sequencial_romaneio = B.sequencial_romaneio");
  EXPECT_NE(pedido.find("\nR\t12\t1\tABC 1D23\t1\t1"), std::string::npos) << pedido << run.output;
  const std::string itens = Sql(
      "SELECT I.sequencial_produto, I.quantidade, I.modo_embarque, I.expedido FROM korva_ven.item_pedido I, "
      "korva_ven.boletim_pedido_refaturado B WHERE B.id_boletim_ocorrencia_dev = 40 "
      "AND I.sequencial_pedido = B.sequencial_pedido ORDER BY I.sequencial_produto");
  EXPECT_NE(itens.find("\n2\t30\tB\t1\n3\t12\tB\t1"), std::string::npos) << itens;
}

TEST_F(PedidoCortesRefaturamentoRunTest, ABulletinThatIsNotThereOpensNoOrder) {
  auto run = db_.Run(test::FaturelLibrary(), "ex_pedido_refaturamento_boletim", "error não localizado\n",
                     {"--lista", "21=99"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Boletim de ocorrência 99 não localizado."), std::string::npos) << run.output;
}

}  // namespace
}  // namespace korva
