// The document service's answers: the answer lines of a batch or key consult (split, read into
// TRetornoManager on each manager tab, normalised for contingencies), error answers, the status
// text, the expired-certificate alert and the taxpayer-registration answer (its first block, or
// every block of a several-registration answer, and the reason of a failed query).
//
// Input: the first line is the configured field delimiter (at most 4 bytes are used), the rest is
// the service's answer.
#include <algorithm>

#include "edoc/answers/retorno_manager.h"
#include "edoc/lifecycle/nfe_requisicoes.h"
#include "edoc/sefaz/sefaz_cadastro.h"
#include "edoc/service/service_errors.h"
#include "edoc/service/service_status.h"
#include "fuzz/support/fuzz_support.h"

using namespace korva;
using namespace korva::edoc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz::Text(data, size);
  const size_t quebra = input.find('\n');
  const std::string delimitador = input.substr(0, std::min<size_t>(quebra, 4));
  const std::string resposta = quebra == std::string::npos ? "" : input.substr(quebra + 1);

  fuzz::Read([&] { validaException(resposta, delimitador); });
  fuzz::Read([&] {
    const TStatusServico status = validarStatus(resposta);
    letraAmbiente(status);
  });
  fuzz::Read([&] { certificadoVencido(resposta); });

  fuzz::Read([&] {
    TXMLCadastro cadastro;
    MotivoDaFalha(resposta);
    LeBloco(PrimeiroBloco(resposta), cadastro, ComoVemOCEP::SoDigitos);
    TF_SEFAZ::GetValueTag("cStat", resposta);
    TF_SEFAZ::GetValueTag("xMotivo", resposta);
  });
  // A several-registration answer, block by block as the customer check walks it.
  fuzz::Read([&] {
    const std::string fim = "</infCad>";
    std::string resto = resposta;
    for (size_t fecha = resto.find(fim); fecha != std::string::npos; fecha = resto.find(fim)) {
      const size_t abre = resto.find("<infCad>");
      const size_t inicio = abre != std::string::npos && abre < fecha ? abre : 0;
      TXMLCadastro cadastro;
      LeBloco(resto.substr(inicio, fecha + fim.size() - inicio), cadastro, ComoVemOCEP::ComoEsta);
      resto = resto.substr(fecha + fim.size());
    }
  });

  for (const TAbaRetorno aba : {TAbaRetorno::NFe, TAbaRetorno::CTe, TAbaRetorno::MDFe, TAbaRetorno::NFSe}) {
    TContextoRetorno contexto;
    contexto.delimitador = delimitador;
    contexto.aba = aba;
    contexto.descricaoSituacao = [](const std::string& letra) { return "situação " + letra; };
    contexto.consultarDocumento = [&](const std::string&, TRetornoManager& retorno, double id) {
      LerRetornoManager(resposta, id, retorno, contexto);
    };
    for (const std::string& linha : linhasRetorno(resposta)) {
      fuzz::Read([&] {
        TRetornoManager retorno;
        LerRetornoManager(linha, 1, retorno, contexto);
        linhaRetornoNFe(retorno, "NFe");
      });
      for (const char* modo : {"FS-DA", "CONTINGENCIA", "DPEC", "EPEC", "Normal"}) {
        fuzz::Read([&] {
          TRetornoManager retorno;
          TratarRetornoManager(2, "chave", retorno, false, modo, linha, contexto);
          linhaRetornoNFe(retorno, "NFe");
        });
      }
    }
    // A consult by key again reads the whole answer: once per tab, not once per line.
    fuzz::Read([&] {
      TRetornoManager retorno;
      TratarRetornoManager(3, "chave", retorno, true, "EPEC", resposta, contexto);
    });
  }
  return 0;
}
