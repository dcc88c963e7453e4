// The insurer's endorsement answers: the SOAP envelope read as the SOAP client reads it, its
// return text taken as the endorsement proxy takes it, and that text (and the raw input) read
// into the answer record as the manager receives it. An answer is an endorsement only when its
// document element holds the endorsement, or the error "001" of a document endorsed before.
//
// Input: the answer's body, read once with HTTP 200 and once with HTTP 500.
#include "edoc/averbacao/averbacao_seguro.h"
#include "edoc/averbacao/ws_averbacao_atm.h"
#include "fuzz/support/fuzz_support.h"
#include "platform/base/text.h"
#include "platform/net/soap_client.h"

using namespace korva;
using namespace korva::edoc;

namespace {

void Confere(const std::string& texto) {
  TXMLAverbacao retorno;
  if (!fuzz::Read([&] { retorno = LeRetornoAverbacao(texto); })) return;
  if (retorno.XML != texto) fuzz::Finding("the answer record does not keep the whole answer");
  if (retorno.tipoRetorno == trNaoPossuiSeguradora || retorno.tipoRetorno == trNaoUtilizaWebService)
    fuzz::Finding("an insurer's answer read as no insurer");
  const std::string maiusculo = UpperCase(texto);
  if (retorno.tipoRetorno == trAverbado && maiusculo.find("<AVERBADO>") == std::string::npos &&
      retorno.CodigoErro != "001")
    fuzz::Finding("an endorsement read from an answer that holds none");
  if (retorno.tipoRetorno == trTeste && maiusculo.find("<TESTE>") == std::string::npos)
    fuzz::Finding("a test-mode endorsement read from an answer that holds none");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string corpo = fuzz::Text(data, size);
  Confere(corpo);
  for (const long status : {200L, 500L}) {
    net::HttpResponse resposta;
    resposta.status = status;
    resposta.reason = status == 200 ? "OK" : "Internal Server Error";
    resposta.body = corpo;
    net::SoapResponse lida;
    if (!fuzz::Read([&] { lida = net::ReadSoapResponse("http://seguradora.example/index.soap", resposta); })) continue;
    std::string texto;
    if (fuzz::Read([&] { texto = TextoRetornoATM(lida); })) Confere(texto);
  }
  return 0;
}
