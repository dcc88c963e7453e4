// The document service's answers about point-of-sale coupons: the NFC-e and NF-e status texts,
// the consult line of an NFC-e with its situation, the contingency normaliser in every mode, the
// cancel and voiding answers, the rejection check and the CDATA wrapper of the document XML.
//
// Input: the first line is the configured field delimiter (at most 4 bytes are used), the rest is
// the service's answer.
#include <algorithm>

#include "edoc/pdv/nfce_retorno.h"
#include "edoc/pdv/nfce_status.h"
#include "fuzz/support/fuzz_support.h"

using namespace korva;
using namespace korva::edoc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz::Text(data, size);
  const size_t quebra = input.find('\n');
  const std::string delimitador = input.substr(0, std::min<size_t>(quebra, 4));
  const std::string resposta = quebra == std::string::npos ? "" : input.substr(quebra + 1);
  const TDescricaoSituacaoNFCe descricao = [](const std::string& letra) { return "situação " + letra; };

  fuzz::Read([&] { ValidarStatusNFCe(resposta); });
  fuzz::Read([&] { ValidarStatusNFeParametros(resposta); });
  fuzz::Read([&] {
    TRetornoManager retorno;
    tratarRetornoConsultaNFCe(resposta, retorno, 1, delimitador, descricao);
    removerCDATA(retorno.xmlDestinatario);
  });
  for (const char* modo : {"FS-DA", "DPEC", "OFFLINE", "FSDA", "Contingencia Offline", "Normal"})
    fuzz::Read([&] {
      TRetornoManager retorno;
      tratarRetornoContingenciaNFCe(resposta, retorno, modo, TTipoEnvioNFCe::teNFCE, 1, delimitador, descricao);
    });
  fuzz::Read([&] { lerRetornoCancelamentoNFCe(resposta, delimitador); });
  fuzz::Read([&] {
    TRetornoManager retorno;
    lerRetornoNFCe(resposta, retorno, delimitador);
  });
  fuzz::Read([&] { validarRejeicaoNFCe(resposta, delimitador); });
  fuzz::Read([&] { removerCDATA(resposta); });
  return 0;
}
