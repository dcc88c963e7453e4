#pragma once
// The page layouts of the order print as data over one engine: each layout lists its order
// header fields, its item columns and its item totals; the engine builds the band report (page
// header with the logo, one group per order, the order's header, its items as a sub-report, the
// observations and the registration note, and the page footer).
#include <string>
#include <vector>

#include "platform/data/query.h"
#include "platform/print/band_report.h"

namespace korva::sales {

struct CampoCabecalhoPedido {
  const char* rotulo;
  const char* campo;
};

struct ColunaItemPedido {
  const char* titulo;
  const char* campo;  // empty: the item's counter ("00")
  double largura;     // millimetres
  const char* formato;
  // The unit price: four decimals when the order's prices have three or more.
  bool precoUnitario = false;
};

struct LayoutPedido {
  std::vector<CampoCabecalhoPedido> cabecalho;
  std::vector<ColunaItemPedido> colunas;
  // Item columns summed per order.
  std::vector<const char*> totais;
  // The registration note ("* Divergência: …") is printed.
  bool divergencia = false;
  // The footer shows "Usuário: " and who typed the order.
  bool usuario = false;
};

const LayoutPedido& LayoutVenda();
const LayoutPedido& LayoutDistribuicao();
const LayoutPedido& LayoutModeloB();

void MontaRelatorioPedidos(print::Report& relatorio, const LayoutPedido& layout, data::Query& pedidos,
                           data::Query& itens);

}  // namespace korva::sales
