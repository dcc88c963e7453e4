#pragma once
// TPedidoFrete: the retained ICMS of one order's freight in the manual freight mode. The detail
// form fills the order, base, rate and CFOP before each calculation.
#include "platform/base/variant.h"

namespace korva::invoicing {

class TPedidoFrete {
 public:
  double FSeqPedido = 0;
  double FBase = 0;
  double FAliquota = 0;
  double FCFOP = 0;
  int FIndexGrid = 0;

  // FAliquota / 100 x FBase rounded to cents (an exact half cent goes to the even cent). With
  // pGravar the order's retention columns take the base (also as the service value), rate, value
  // and CFOP. The value is returned whether or not the update succeeded; an update that fails
  // reaches the error handler.
  Variant CalcularManualRetencaoICMSFrete(bool pGravar);
};

}  // namespace korva::invoicing
