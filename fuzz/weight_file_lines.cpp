// Lines of the weight files the expedition scales write per order (fixed positions: order, box
// number, product, net and packaging weight, quantity, production date and time). A line is read
// or refused with a conversion error; a line read has a box number and a lot bar code that begins
// with it, a production time of a valid day, and finite weights.
#include <cmath>

#include "fuzz/support/fuzz_support.h"
#include "invoicing/detalhe_romaneio/arquivo_pesos.h"

using namespace korva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string linha = fuzz::Text(data, size);
  invoicing::CaixaArquivoPesos caixa;
  if (!fuzz::Read([&] { caixa = invoicing::LeLinhaArquivoPesos(linha); })) return 0;
  if (caixa.idLote.rfind(caixa.numeroCaixa, 0) != 0) fuzz::Finding("the lot bar code does not begin with the box number");
  if (!std::isfinite(caixa.peso) || !std::isfinite(caixa.pesoEmbalagem) || !std::isfinite(caixa.quantidade))
    fuzz::Finding("a weight that is not a number");
  // Days 1/1/0001 (-693593) to 31/12/9999 (2958465), a time of day going away from day zero.
  if (caixa.dataProducao <= -693594 || caixa.dataProducao >= 2958466) fuzz::Finding("a production date out of range");
  return 0;
}
