#pragma once
// The statements of the order print: the orders handed over under IN-list key 2 and the items
// of one order with their tax rates and registration check.

namespace korva::sales {

// The orders to print; "/*FILTRO*/" is where the order list puts its restriction.
extern const char* const kSqlPedidosImpressao;
// The items of :SEQUENCIAL_PEDIDO.
extern const char* const kSqlItemPedidoImpressao;
// Marks the printed orders (IN-list key 2) and commits.
extern const char* const kSqlPedidoImpresso;

}  // namespace korva::sales
