#pragma once
// The statements of the order list: the companies it lists, the list of orders with their
// derived columns and situations (markers /*FILTRO_DATA*/, /*FILTRO_PEDIDO*/,
// /*FILTRO_ROMANEIO*/, /*FILTRO*/ and /*FILTRO_SITUACAO*/ where the search puts its conditions),
// the items of the listed orders (marker /*FILTRO*/), and the small reads of cancel and move.
namespace korva::sales {

extern const char* const kSqlEmpresaPedido;
extern const char* const kSqlListaPedidos;
extern const char* const kSqlItemPedidoLista;
extern const char* const kSqlNotaSaidaPedido;
extern const char* const kSqlBoletimOcorrenciaPedido;
extern const char* const kSqlRetornoRoteirizadorPedido;

}  // namespace korva::sales
