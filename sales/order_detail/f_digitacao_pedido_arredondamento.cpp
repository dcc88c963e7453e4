// The rounding helpers of the order detail's item values: on the decimal a value stands for, so
// that 3 × 2,345 (7,035) rounds to 7,04 and 1,239 cuts to 1,23 whatever their binary leftovers.
#include <cmath>

#include "platform/base/decimal_value.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"

namespace korva {

namespace {

double Escalado(int casas, double valor) { return CanonicalNumber(valor * PowerOfTen(casas)); }

}  // namespace

double arredondaValor(int casas, double valor) {
  // std::nearbyint rounds an exact half to the even neighbour in the default rounding mode.
  return CanonicalNumber(std::nearbyint(Escalado(casas, valor)) / PowerOfTen(casas));
}

double TF_DigitacaoPedidoDetalhe::truncaValor(int casas, double valor) {
  return CanonicalNumber(std::trunc(Escalado(casas, valor)) / PowerOfTen(casas));
}

}  // namespace korva
