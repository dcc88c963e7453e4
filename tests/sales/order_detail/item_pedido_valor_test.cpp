// The order's items valued as the order detail's item list values them: kilo products sold by
// unit at their average weight, expedited items at what was expedited, cancelled items left out of
// the order's total.
#include <gtest/gtest.h>

#include <string>

#include "sales/order_detail/item_pedido_sql.h"
#include "support/fixture_database.h"

namespace korva::test {
namespace {

TEST(ItemPedidoValorTest, KiloProductsSoldByUnitAndExpeditedItemsAreValuedByWeightOrExpeditedQuantity) {
  FixtureDatabase db;
  for (const char* sql : {
           "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_tabela_preco) VALUES (50, 1, 1)",
           // Product 1 is weighed in kilos (1.25 kg a unit); product 2 is sold in boxes.
           "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, peso_liquido, codigo_unidade_medida) "
           "VALUES (1, '1', 1.25, 'KG')",
           "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, peso_liquido, codigo_unidade_medida) "
           "VALUES (2, '2', 10, 'CX')",
           "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
           "quantidade, valor_unitario, tipo_unidade_medida, expedido) VALUES (1, 50, 1, 4, 20, 'U', 0)",
           "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
           "quantidade, valor_unitario, tipo_unidade_medida, expedido, quantidade_peso) "
           "VALUES (2, 50, 1, 4, 20, 'U', 1, 5.3333)",
           "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
           "quantidade, valor_unitario, tipo_unidade_medida, expedido, quantidade_expedido) "
           "VALUES (3, 50, 2, 3, 7.5, 'U', 1, 2)",
           "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
           "quantidade, valor_unitario, tipo_unidade_medida, expedido, quantidade_peso) "
           "VALUES (4, 50, 1, 10, 3, 'P', 1, 9.5)",
           "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
           "quantidade, valor_unitario, tipo_unidade_medida, expedido, rotulo) VALUES (5, 50, 2, 1, 100, 'U', 0, "
           "'CANCELADO')",
       })
    db.Execute(sql);
  std::string sql = sales::kSqlItemPedido;
  auto troca = [&sql](const std::string& de, const std::string& para) {
    for (size_t p = sql.find(de); p != std::string::npos; p = sql.find(de, p + para.size())) sql.replace(p, de.size(), para);
  };
  troca(":V_INDICE_DOLAR", "0");
  troca(":SEQUENCIAL_PEDIDO", "50");
  auto valor = [&](int item, const char* coluna) {
    return db.Scalar("SELECT " + std::string(coluna) + " FROM (" + sql + ") WHERE SEQUENCIAL_ITEM_PEDIDO = " +
                     std::to_string(item))
        .AsDouble();
  };
  EXPECT_DOUBLE_EQ(valor(1, "VALOR_TOTAL"), 100);    // 4 units × 1.25 kg × 20
  EXPECT_DOUBLE_EQ(valor(2, "VALOR_TOTAL"), 106.66);  // the expedited 5.333 kg × 20
  EXPECT_DOUBLE_EQ(valor(3, "VALOR_TOTAL"), 15);     // the 2 boxes expedited
  EXPECT_DOUBLE_EQ(valor(4, "VALOR_TOTAL"), 28.5);   // the 9.5 kg expedited
  EXPECT_DOUBLE_EQ(valor(1, "VALOR_TOTAL_GERAL_PEDIDO"), 250.16);  // the cancelled item left out
  EXPECT_DOUBLE_EQ(valor(1, "PESO_ITEM"), 5);
  EXPECT_DOUBLE_EQ(valor(4, "QUANTIDADE_ITEM"), 10);  // no units expedited: the quantity
}

}  // namespace
}  // namespace korva::test
