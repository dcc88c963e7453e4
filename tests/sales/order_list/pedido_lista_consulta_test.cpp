// The order list's query: the planned quantity of a negotiated-quantity order still missing,
// counted in price-table units, and the orders waiting for a price release.
#include <gtest/gtest.h>

#include <memory>

#include "sales/order_list/pedido_lista_sql.h"
#include "tests/sales/orders/pedido_fixture.h"

namespace korva::test {
namespace {

using ListaConsultaTest = PedidoTest;

// The list's statement with its parameters; only the price-release filter varies.
std::unique_ptr<data::Query> AbreLista(int somenteAguardandoLiberacao) {
  auto lista = std::make_unique<data::Query>("Data_Base");
  lista->SQL.SetText(sales::kSqlListaPedidos);
  lista->ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
  for (const char* parametro : {"REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
    lista->ParamByName(parametro).SetAsFloat(0);
  lista->ParamByName("SOMENTE_AGUARDANDO_LIBERACAO").SetAsFloat(somenteAguardandoLiberacao);
  lista->ParamByName("DATA").SetAsDateTime(0);
  lista->ParamByName("DATA_FINAL").SetAsDateTime(0);
  lista->Open();
  return lista;
}

TEST_F(ListaConsultaTest, OnlyOrdersWithAnItemBelowItsMinimumAndNoReleaseWaitForARelease) {
  PedidoGravado();
  MainTable.Cancel();
  Execute("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Korva')");
  Execute("UPDATE korva_ven.pedido SET data_emissao = DATE '2026-12-14'");
  Execute("UPDATE korva_rh.funcionario SET permite_liberar_preco_venda = 1");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, tipo_unidade) VALUES (1, 'P1', 'U')");
  Execute("INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo) "
          "VALUES (1, 1, 10, 9)");
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
          "quantidade, valor_unitario) VALUES (1, 1000, 1, 5, 8)");
  EXPECT_EQ(AbreLista(0)->RecordCount(), 1);
  EXPECT_EQ(AbreLista(1)->RecordCount(), 1);

  // Released at 8 for that day: nothing waits any more.
  Execute("INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, "
          "sequencial_tabela_preco, sequencial_produto, preco_liberado, data_vencimento) "
          "VALUES (1, 1, 100, 1, 1, 8, DATE '2026-12-14')");
  EXPECT_EQ(AbreLista(1)->RecordCount(), 0);
  Execute("UPDATE korva_ven.liberacao_preco SET preco_liberado = 8.5");
  EXPECT_EQ(AbreLista(1)->RecordCount(), 1);

  // A user who may not release prices sees none waiting.
  Execute("UPDATE korva_rh.funcionario SET permite_liberar_preco_venda = 0");
  EXPECT_EQ(AbreLista(1)->RecordCount(), 0);
}

TEST_F(ListaConsultaTest, TheMixRemainderIsThePlannedQuantityLessTheItemsInTableUnits) {
  PedidoGravado();
  MainTable.Cancel();
  Execute("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Korva')");
  Execute("UPDATE korva_ven.pedido SET quantidade_prevista = 100");
  // A unit product counted two to a table unit; a product by weight of 2 kg a unit; one whose
  // weight is unknown.
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, tipo_unidade) VALUES (1, 'P1', 'U')");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, tipo_unidade, peso_medio_estoque) "
          "VALUES (2, 'P2', 'P', 2)");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, tipo_unidade, peso_liquido) "
          "VALUES (3, 'P3', 'P', 0)");
  Execute("INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, fator_quantidade) "
          "VALUES (1, 1, 10, 2)");
  for (const char* item : {"(1, 1000, 1, 10)", "(2, 1000, 2, 8)", "(3, 1000, 3, 5)"})
    Execute(std::string("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                        "sequencial_produto, quantidade) VALUES ") +
            item);

  auto lista = AbreLista(0);
  ASSERT_EQ(lista->RecordCount(), 1);
  // 100 - (10 / 2 + 8 / 2 + nothing for the product without weight).
  EXPECT_DOUBLE_EQ(lista->FieldByName("RESTANTE_MIX_PRODUTO").AsFloat(), 91);
}

}  // namespace
}  // namespace korva::test
