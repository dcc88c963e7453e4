// JSON answers of the checkout (card payment) API and of the outside-API registry: the token
// endpoint's answer, each answer the card-payment steps record on an order (link, payments by
// link, payment by order number, capture and void), the field lookup of the link screens, and
// the credential masking of the integration log.
//
// Input: the answer's body.
#include "fuzz/support/fuzz_database.h"
#include "fuzz/support/fuzz_support.h"
#include "integrations/card_payment/cielo_checkout.h"
#include "integrations/card_payment/cielo_retorno.h"
#include "integrations/rest/integracao_registro.h"

using namespace korva;
using namespace korva::integrations;

// The database is built before the first input, so that its time never counts as an input's.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::FuzzDatabase();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string resposta = fuzz::Text(data, size);
  data::Database& banco = fuzz::FuzzDatabase();
  constexpr double kPedido = 1;

  fuzz::Read([&] { LeTokenRenovado(resposta); });
  fuzz::Read([&] { GravaRetornoLink(banco, kPedido, resposta, "G"); });
  fuzz::Read([&] { GravaRetornoPagamentoIDLink(banco, kPedido, resposta); });
  fuzz::Read([&] { GravaRetornoPagamentoOrderNumber(banco, kPedido, resposta); });
  fuzz::Read([&] { GravaRetornoTransacao(banco, kPedido, resposta, 12345, "U"); });
  fuzz::Read([&] { GravaRetornoTransacao(banco, kPedido, resposta, 12345, "D"); });
  if (banco.InTransaction()) fuzz::Finding("a recording step left its transaction open");
  for (const char* campo : {"id", "shortUrl", "status", "orderNumber", "returnMessage"})
    fuzz::Read([&] { getCamposJsonString(resposta, campo); });
  fuzz::Read([&] { MascaraCredenciais(resposta); });
  return 0;
}
