#pragma once
// Statements of load-list assembly: the candidate orders, the orders of one load list, the
// load-list insert and the order updates that link an order and give it its loading order.
#include <string>

namespace korva::sales::romaneio_sql {

// The candidate template: closed orders of :CODIGO_EMPRESA in no load list, of the sales team
// :CODIGO_EQUIPE_VENDA ('0' any team) or of region :SEQUENCIAL_REGIAO_VENDA (0 any), typed by the
// user when :VISUALIZA_PEDIDOS_USUARIO is not 0, at least at the representative's minimum value
// (or of a customer with a single collection species). The base templates take the emission
// range :DATA to :DATA_FINAL when :FILTRAR_DATA is 1 and carry the order list's selection marker;
// the delivery-date templates always take the emission range and the delivery dates
// :DATA_INICIAL_FILTRO to :DATA_FINAL_FILTRO, without the marker.
// The loading-order screen's templates (`carregamento`): every order not cancelled, always of the
// emission range, with neither the user's nor the order list's selection.
std::string Candidatos(bool regiao, bool filtroData, bool carregamento = false);
// The orders of load list :ROMANEIO of :CODIGO_EMPRESA in loading order (0 last), with the number
// of orders of the list, its marchant orders, each order's expedited lots and the list's.
std::string PedidoRomaneio(bool carregamento = false);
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
// The user's unsent load lists (AtualizaBotaoRomaneio) and their search (b_RomaneioClick).
extern const char* const kExisteRomaneioUsuario;
extern const char* const kPesquisaRomaneioUsuario;
// Highest loading order of :romaneio, for the down button.
extern const char* const kMaiorOrdem;
// The weight of the orders whose keys are written after it (an IN list of numbers).
extern const char* const kPesoPedidos;
// Takes the orders of IN-list key 0 out of their load list.
extern const char* const kRetiraPedidos;
// Deletes load list :ROMANEIO when no order refers to it and it belongs to the user.
extern const char* const kExcluiRomaneio;
extern const char* const kAdiantaOrdem;
extern const char* const kRetardaOrdem;
extern const char* const kUtilizaOrdemEntrega;
// Q_Inverte_Ordem: the last loading position becomes the first.
extern const char* const kInverteOrdem;
extern const char* const kEnviaExpedicao;
// The loading-order screen: the gross weight of the orders whose keys follow (an IN list), the
// first order of that list whose category's cost object is not the load list's, the link with
// its loading order, the removal of the orders listed, and the deletion of an emptied list of the
// user that no note item refers to.
extern const char* const kPesoCarregamento;
extern const char* const kObjetoCustoDiferente;
extern const char* const kIncluiPedidoCarregamento;
extern const char* const kRetiraPedidosLista;
extern const char* const kExcluiRomaneioSemItens;

}  // namespace korva::sales::romaneio_sql
