#pragma once
// The statements of the order detail's item data set: the items of one order with their derived
// columns (Q_Item_Pedido; parameters V_INDICE_DOLAR and SEQUENCIAL_PEDIDO), the write statements
// of its update object and the gross weight of the order's items (Q_Peso; SEQUENCIAL_PEDIDO).
namespace korva::sales {

extern const char* const kSqlItemPedido;
extern const char* const kSqlItemPedidoInsert;
extern const char* const kSqlItemPedidoModify;
// The same update, writing the item's COMMISSION too (the company lets it change on the item).
extern const char* const kSqlItemPedidoModifyComissao;
extern const char* const kSqlItemPedidoDelete;
extern const char* const kSqlPesoPedido;

}  // namespace korva::sales
