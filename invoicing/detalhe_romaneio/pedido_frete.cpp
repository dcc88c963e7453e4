/*
 * Works out the retained tax from the rate and base already set in the fields and, on request,
 * stores it on the order; a failed store is reported but does not stop the result.
 */
#include "invoicing/detalhe_romaneio/pedido_frete.h"

#include <exception>

#include "invoicing/detalhe_romaneio/consultas.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_queries.h"
#include "platform/base/application.h"
#include "platform/base/format.h"

namespace korva::invoicing {

Variant TPedidoFrete::CalcularManualRetencaoICMSFrete(bool pGravar) {
  // Round works on whole cents: 12 percent of 1234.56 is 148.1472, or 14814.72 cents, which
  // becomes 14815 and then 148.15.
  const double valor = static_cast<double>(Round(FAliquota / 100.0 * FBase * 100.0)) / 100.0;
  if (pGravar) {
    try {
      ExecutaComando(kSqlRetencaoICMSFrete, {{"BASE", Variant(FBase)},
                                              {"ALIQUOTA", Variant(FAliquota)},
                                              {"VALOR", Variant(valor)},
                                              {"CFOP", Variant(FCFOP)},
                                              {"SEQUENCIAL_PEDIDO", Variant(FSeqPedido)}});
    } catch (...) {
      // The retained value is still the caller's; the user sees why it was not stored.
      Application::Instance().HandleException(std::current_exception());
    }
  }
  return Variant(valor);
}

}  // namespace korva::invoicing
