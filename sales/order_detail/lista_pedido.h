#pragma once
// What the order detail reads and writes of the order list that opens it: the list's header
// record (MainTable, Q_Observacoes, Q_Parametros through PedidoCabecalho), where the order came
// from, and the list's switches. The list (or the invoicing screen's order-edit button, which
// builds a list it does not show) fills one of these and hands it to the detail.
#include <string>

#include "platform/data/data_source.h"
#include "sales/orders/pedido_cabecalho.h"

namespace korva::sales {

class BoletimRefaturamento;

struct ListaPedido {
  explicit ListaPedido(PedidoCabecalho& c) : cabecalho(c) {}

  PedidoCabecalho& cabecalho;
  // The list's company row (RAZAO_SOCIAL) that the detail's header shows.
  data::DataSource* DS_Empresa = nullptr;
  // 'CA' ordinary entry, 'BO' re-invoicing of an occurrence bulletin, 'CO' consultation.
  std::string origem = "CA";
  // The occurrence bulletin an order of origin 'BO' re-invoices.
  BoletimRefaturamento* boletim = nullptr;
  // The list's view-only flag (visualizaPedido).
  bool somenteVisualizar = false;
  // Load lists are generated from orders: the loading-order panel is hidden.
  bool vGerarRomaneioPedido = false;
  // Set by the detail when it opens, from the order's price table.
  bool vExibirQtdeNegociadaMixProduto = false;
  bool vQtdeNegociadaPorItem = false;
  // The company's simplified manual shipping: every item ships by hand.
  bool ProcessoSimplificadoExpedicaoManual = false;
  // The detail was opened for a new order or for a change; read by the list afterwards.
  bool novo = false;
  bool altera = false;
};

}  // namespace korva::sales
