// The answers of a point of sale's SAT service: the error check and the send, cancel and consult
// layouts of the CF-e-SAT client.
//
// Input: the first line is the configured field delimiter (at most 4 bytes are used), the rest is
// the service's answer.
#include <algorithm>

#include "edoc/sat/sat_retorno.h"
#include "fuzz/support/fuzz_support.h"

using namespace korva;
using namespace korva::edoc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz::Text(data, size);
  const size_t quebra = input.find('\n');
  const std::string delimitador = input.substr(0, std::min<size_t>(quebra, 4));
  const std::string resposta = quebra == std::string::npos ? "" : input.substr(quebra + 1);

  fuzz::Read([&] { VerificarErroSAT(resposta, delimitador); });
  fuzz::Read([&] { LerEnvioSAT(resposta, delimitador); });
  fuzz::Read([&] { LerCancelamentoSAT(resposta, delimitador); });
  fuzz::Read([&] {
    const TRetornoSAT consulta = LerConsultaSAT(resposta, delimitador);
    if (consulta.data.size() > resposta.size() + 2) fuzz::Finding("the consult date grew past the answer");
  });
  return 0;
}
