#pragma once
// Statements of load-list assembly: the candidate orders, the orders of one load list, the
// load-list insert and the order updates that link an order and give it its loading order.
namespace korva::sales::romaneio_sql {

// Closed orders of :CODIGO_EMPRESA in no load list, of region :SEQUENCIAL_REGIAO_VENDA (0 any),
// emitted between :DATA and :DATA_FINAL when :FILTRAR_DATA is 1, with their commission
// composition and the number of marchant orders of the same company, region and emission date.
extern const char* const kPedidos;
// The orders of load list :ROMANEIO of :CODIGO_EMPRESA in loading order, with the number of
// orders of the list and of its marchant orders.
extern const char* const kPedidoRomaneio;
// Highest loading order of the orders of :ROMANEIO (0 when none has one).
extern const char* const kOrdemCarregamento;
// Number of marchant orders of :ROMANEIO.
extern const char* const kMarchant;
extern const char* const kInsereRomaneio;
extern const char* const kIncluiPedido;
extern const char* const kGravaOrdemCarregamento;
// Links an order directly, with its loading order and without the inclusion user and date.
extern const char* const kGravaOrdemRomaneio;
extern const char* const kObjetoCustoPedido;
extern const char* const kFretePadrao;
extern const char* const kFiltrarPorPedido;
// Q_VerificaRoteirizacao: POSSUI_ROTEIRIZACAO 1 when an order of :ROMANEIO was sent to or routed
// by the route planner, and the planner's name (ROTEIRIZADOR) from the orders' company.
extern const char* const kVerificaRoteirizacao;
extern const char* const kPermiteAlterarRomIntegrado;

}  // namespace korva::sales::romaneio_sql
