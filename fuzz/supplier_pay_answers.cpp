// The answers of the card supplier's Supplier Pay web API as the Supplier Pay package reads them:
// the acceptance, the supplier's message and the codes of its invoicing and boletos. The reader
// never raises; an answer is accepted only with a 2xx status and "status" "OK", and a refused one
// always carries a message for the user.
//
// Input: the first line is the HTTP status, the rest is the answer's body.
#include <cstdlib>

#include "fuzz/support/fuzz_support.h"
#include "server/packages/supplier_pay_resposta.h"

using namespace korva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz::Text(data, size);
  const size_t quebra = input.find('\n');
  const long status = std::strtol(input.substr(0, quebra).c_str(), nullptr, 10);
  const std::string corpo = quebra == std::string::npos ? "" : input.substr(quebra + 1);

  server::TRespostaSupplierPay resposta;
  if (!fuzz::Read([&] { resposta = server::LerRespostaSupplierPay(status, corpo); }))
    fuzz::Finding("the reader raised");
  if (resposta.aceita && (status < 200 || status > 299)) fuzz::Finding("accepted with a status other than 2xx");
  if (!resposta.aceita && resposta.mensagem.empty()) fuzz::Finding("refused without a message");
  return 0;
}
