// The document service's answers the MDF-e and NFS-e pages read besides the answer line: the
// MDF-e status text, the keys of an MDF-e batch answer and of its consult lines, the status code
// put into a consult line that has none, the cancellation answer and XML of an MDF-e, the one
// field of a stored-XML answer, and an NFS-e send answer line (an existing RPS named by number and
// series, or a handle). Every reader must take any text.
//
// Input: the first line is the configured field delimiter (at most 4 bytes are used), the rest is
// the service's answer.
#include <algorithm>

#include "edoc/lifecycle/nfe_requisicoes.h"
#include "edoc/mdfe/mdfe_requisicoes.h"
#include "edoc/mdfe/mdfe_retorno.h"
#include "edoc/nfse/nfse_retorno.h"
#include "fuzz/support/fuzz_support.h"

using namespace korva;
using namespace korva::edoc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz::Text(data, size);
  const size_t quebra = input.find('\n');
  const std::string delimitador = input.substr(0, std::min<size_t>(quebra, 4));
  const std::string resposta = quebra == std::string::npos ? "" : input.substr(quebra + 1);

  fuzz::Read([&] {
    const TStatusMDFe status = validarStatusMDFe(resposta);
    if (status.indiceModo != 0 && status.indiceModo != 1) fuzz::Finding("MDF-e mode index out of the box");
  });
  fuzz::Read([&] {
    for (const std::string& chave : chavesLoteMDFe(resposta, delimitador))
      if (chave.empty()) fuzz::Finding("empty key read from a batch answer");
  });
  fuzz::Read([&] { lerRetornoCancelamentoMDFe(resposta, delimitador); });
  fuzz::Read([&] { xmlCancelamentoMDFe(resposta); });
  fuzz::Read([&] { campoUnicoRetorno(resposta, delimitador); });
  for (const std::string& linha : linhasRetorno(resposta)) {
    fuzz::Read([&] {
      chaveLinhaMDFe(linha, delimitador);
      const std::string completa = incluirCodigoRetornoVazio(linha, delimitador);
      if (completa.size() < linha.size()) fuzz::Finding("a consult line lost text");
    });
    fuzz::Read([&] {
      if (const std::optional<TRpsExistente> existente = rpsJaExiste(linha)) {
        if (existente->numero.size() > linha.size() || existente->serie.size() > linha.size())
          fuzz::Finding("an RPS number or series longer than its line");
      }
      const std::string handle = handleLinhaNFSe(linha, delimitador);
      if (handle.size() > linha.size() || linha.compare(0, handle.size(), handle) != 0)
        fuzz::Finding("a handle that does not begin its line");
    });
  }
  return 0;
}
