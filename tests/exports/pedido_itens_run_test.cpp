// Order items played through the shipped libfaturel.so with korva-host run on the demo database:
// an item added to an open order is checked against the agent's lines and the price table's
// prices (a price released for the customer below the table's minimum is accepted), valued and
// written; a changed item is rewritten; a deleted item leaves the order.
#include <gtest/gtest.h>

#include <string>

#include "exports/pedido_aberto_run_data.h"
#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class PedidoItensRunTest : public testing::Test {
 protected:
  // Order 1004 (customer 11, agent 5, table 1) open, the demo's products on line 1 of agent 5.
  PedidoItensRunTest() : db_(true) {
    // The test's own rights in place of the demo user's.
    db_.Sql("DELETE FROM korva_rh.funcionario WHERE username = USER");
    db_.Sql("INSERT INTO korva_rh.funcionario (id_funcionario, username, visualizar_pedidos, cancelar_pedido) "
            "VALUES (99, USER, 1, 1)");
    for (const char* sql : test::kPedidoAbertoDemo) db_.Sql(sql);
    db_.Sql("UPDATE korva.config_korva SET utiliza_tabela_preco = 1");
  }

  // `alterado`: the order's header was changed by what the script did, and leaving asks to save it.
  test::ProcessResult Run(const std::string& script, bool alterado = true) {
    return db_.Run(test::FaturelLibrary(), "ex_digitacao_pedido",
                   "form TF_DigitacaoPedido\n"
                   "type Word_Search = 1004\n"
                   "click B_Localiza\n"
                   "click B_Altera\n"
                   "form TF_DigitacaoPedidoDetalhe\n" +
                       script +
                       "close\n" +
                       (alterado ? "message No Dados alterados. Deseja gravar o registro?\n" : "") +
                       "form TF_DigitacaoPedido\n"
                       "close\n");
  }

  std::string Itens() {
    return db_.Sql("SELECT sequencial_produto, quantidade, valor_unitario, valor_unitario_tabela, tipo_unidade_medida "
                   "FROM korva_ven.item_pedido WHERE sequencial_pedido = 4 ORDER BY sequencial_item_pedido");
  }

  // 10 kg of product 1002 (table price 42.50) at 40: leaving the price saves the item.
  static constexpr const char* kAdicionaItem =
      "click B_Adiciona\n"
      "form TF_DigitacaoPedidoDetalheProduto\n"
      "type Codigo_Produto = 1002\n"
      "type DBEdit2 = 10\n"
      "type DBEdit3 = 40\n";

  test::HostDatabase db_;
};

TEST_F(PedidoItensRunTest, AnItemBelowTheTableIsRefusedAndAtTheReleasedPriceIsWritten) {
  auto run = Run(std::string(kAdicionaItem) +
      "message OK Valor unitário não pode ser menor que 42,5000 !\n"
      "click B_Sair\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "expect cxGridItens = 1\n",
      false);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Itens().find("\t40"), std::string::npos) << Itens();

  db_.Sql("INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, codigo_cliente, codigo_empresa, "
          "codigo_representante, sequencial_tabela_preco, sequencial_produto, preco_liberado, data_vencimento) "
          "VALUES (1, 11, 1, 5, 1, 2, 40, TRUNC(SYSDATE))");
  // Saved, the form goes on with a new item; leaving it keeps the one saved.
  run = Run(std::string(kAdicionaItem) +
      "click B_Sair\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "expect cxGridItens = 2\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The table's own minimum is kept as the item's table price.
  EXPECT_NE(Itens().find("\n2\t10\t40\t42.5\tP"), std::string::npos) << Itens();
}

TEST_F(PedidoItensRunTest, AChangedItemIsRewrittenAndADeletedOneLeavesTheOrder) {
  auto run = Run(
      "click B_Altera\n"
      "form TF_DigitacaoPedidoDetalheProduto\n"
      "type DBEdit2 = 95\n"
      "click B_Grava\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "click B_Exclui\n"
      "message No Deseja excluir registro?\n"
      "expect cxGridItens = 1\n",
      false);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Itens().find("\n3\t95\t18.75"), std::string::npos) << Itens();

  run = Run(
      "click B_Exclui\n"
      "message Yes Deseja excluir registro?\n"
      "expect cxGridItens = 0\n",
      false);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Itens().find('\n'), Itens().rfind('\n')) << Itens();
}

// The user sees commissions and may not lower them: a new item takes its line's 2.5 %; a changed
// item may not go below that and is saved with a higher one, which the change stores.
TEST_F(PedidoItensRunTest, TheItemsCommissionComesFromTheAgentsLineAndMayNotBeLowered) {
  db_.Sql("UPDATE korva_rh.funcionario SET permite_visualizar_comissao = 1, modo_alteracao_comissao = 0");
  db_.Sql("UPDATE korva_ven.parametros SET altera_comissao_item_pedido = 1");
  db_.Sql("UPDATE korva_ven.linha_representante SET comissao = 2.5");
  auto run = Run(
      "click B_Adiciona\n"
      "form TF_DigitacaoPedidoDetalheProduto\n"
      "type Codigo_Produto = 1002\n"
      "expect DBEdit1 ~ 2,5\n"
      "click B_Sair\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "click B_Altera\n"
      "form TF_DigitacaoPedidoDetalheProduto\n"
      "type DBEdit1 = 1\n"
      "click B_Grava\n"
      "message OK Usuário não possui permissão para reduzir o percentual de comissão!\n"
      "type DBEdit1 = 3\n"
      "click B_Grava\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "expect cxGridItens = 1\n",
      false);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The company lets an item's commission change, so the change writes it.
  EXPECT_EQ(db_.Sql("SELECT comissao FROM korva_ven.item_pedido WHERE sequencial_pedido = 4"), "COMISSAO\n3\n");
}

// With automatic cuts, an item shipped by reader above the commercial stock of the company's
// default warehouse is kept with a notice. The warehouse holds 31 boxes, 36 kg, of which yesterday's
// order 1007, not shipped yet, holds 30 kg: 6 kg are left to sell.
TEST_F(PedidoItensRunTest, AnItemAboveTheCommercialStockIsKeptWithANotice) {
  db_.Sql("UPDATE korva_ven.parametros SET corte_automatico_pedido = 1, almoxarifado_padrao = 7");
  db_.Sql("INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, codigo_empresa, descricao) "
          "VALUES (7, 7, 1, 'CAMARA 7')");
  db_.Sql("INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade, peso) "
          "VALUES (7, 102, 31, 36)");
  db_.Sql("UPDATE korva_ven.produto SET forma_expedicao_padrao = 'L'");
  auto run = Run(
      "click B_Adiciona\n"
      "form TF_DigitacaoPedidoDetalheProduto\n"
      "type Codigo_Produto = 1002\n"
      "expect DBText_EstoquePeso ~ 6\n"
      "type DBEdit2 = 10\n"
      "type DBEdit3 = 42,5\n"
      "message OK Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!\n"
      "click B_Sair\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "expect cxGridItens = 2\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace korva
