// The negotiated quantity of a mix price table on the demo's open order 1004, played through the
// shipped libfaturel.so with korva-host run: the group shows the planned quantity and what is
// still missing, "&Calcular" asks before raising the planned quantity to the items' units and then
// reprices every item at the table's minimum price, and the price release waits for the planned
// quantity to be reached.
#include <gtest/gtest.h>

#include <string>

#include "exports/pedido_aberto_run_data.h"
#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class PedidoQuantidadeNegociadaRunTest : public testing::Test {
 protected:
  PedidoQuantidadeNegociadaRunTest() : db_(true) {
    db_.Sql("DELETE FROM korva_rh.funcionario WHERE username = USER");
    db_.Sql("INSERT INTO korva_rh.funcionario (id_funcionario, username, visualizar_pedidos, alterar_pedidos, "
            "permite_liberar_preco_venda) VALUES (99, USER, 1, 1, 1)");
    for (const char* sql : test::kPedidoAbertoDemo) db_.Sql(sql);
    db_.Sql("UPDATE korva_ven.entidade SET codigo_entidade = 50 WHERE id_entidade = 50");
    // The demo's table as a mix table whose price varies with the order's planned quantity.
    db_.Sql("UPDATE korva_ven.tabela_preco SET variacao_unidade_vendida = 1, tipo_qtde_negociada = 'P' "
            "WHERE sequencial_tabela_preco = 1");
    db_.Sql("UPDATE korva_ven.item_preco SET preco_minimo = 17.5 WHERE sequencial_produto = 3");
    db_.Sql("UPDATE korva_ven.pedido SET quantidade_prevista = 100 WHERE numero_pedido = 1004");
  }

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_digitacao_pedido",
                   "form TF_DigitacaoPedido\n"
                   "type Word_Search = 1004\n"
                   "click B_Localiza\n"
                   "click B_Altera\n"
                   "form TF_DigitacaoPedidoDetalhe\n" +
                       script + "form TF_DigitacaoPedido\nclose\n");
  }

  std::string Pedido() {
    return db_.Sql("SELECT p.quantidade_prevista, i.valor_unitario, i.valor_unitario_minimo FROM korva_ven.pedido p, "
                   "korva_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido AND p.numero_pedido = 1004");
  }

  test::HostDatabase db_;
};

TEST_F(PedidoQuantidadeNegociadaRunTest, CalcularAsksWhileThePlannedQuantityIsMissingAndRepricesTheItems) {
  auto run = Run(
      "expect dbtRestante = 10\n"
      "click btnLiberarPrecoVenda\n"
      "message OK Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero\n"
      "click btnCalcular\n"
      "message-containing No A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a quantidade prevista\n"
      "expect dbtRestante = 10\n"
      "click btnCalcular\n"
      "message-containing Yes A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a quantidade prevista\n"
      "expect dbtRestante = 0\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Pedido(), "QUANTIDADE_PREVISTA\tVALOR_UNITARIO\tVALOR_UNITARIO_MINIMO\n90\t17.5\t17.5\n");
}

}  // namespace
}  // namespace korva
