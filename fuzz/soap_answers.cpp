// SOAP answers of the transport-management service: the envelope read as the SOAP client reads
// it (encoding, faults, statuses), then each operation's result read into its contract as the
// Multi CTe screen reads it (message code and text, the protocols of an added load, the load
// situation, the cancellation's state).
//
// Input: the answer's body, read once with HTTP 200 and once with HTTP 500.
#include "fuzz/support/fuzz_support.h"
#include "integrations/multicte/contracts/icargas.h"

using namespace korva;
using integrations::contratos::InterfaceICargas;
using integrations::contratos::LeResultado;
using integrations::contratos::ObjetoContrato;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string corpo = fuzz::Text(data, size);
  for (const long status : {200L, 500L}) {
    net::HttpResponse resposta;
    resposta.status = status;
    resposta.reason = status == 200 ? "OK" : "Internal Server Error";
    resposta.body = corpo;
    net::SoapResponse lida;
    if (!fuzz::Read([&] { lida = net::ReadSoapResponse("http://multicte.example/Cargas.svc", resposta); })) continue;

    fuzz::Read([&] {
      const auto retorno = LeResultado(lida, InterfaceICargas().Operacao("AdicionarCarga"));
      if (!retorno) return;
      retorno->Inteiro("CodigoMensagem");
      if (const ObjetoContrato* protocolos = retorno->Objeto("Objeto")) {
        protocolos->Inteiro("protocoloIntegracaoPedido");
        protocolos->Inteiro("protocoloIntegracaoCarga");
      }
    });
    std::unique_ptr<ObjetoContrato> situacao;
    if (fuzz::Read([&] { situacao = LeResultado(lida, InterfaceICargas().Operacao("BuscarSituacaoCarga")); }) &&
        situacao) {
      // The envelope outlives the answer it was read from.
      lida = net::SoapResponse();
      for (const auto& item : situacao->Itens("Objeto"))
        if (item.objeto) item.objeto->Ordinal("SituacaoCarga");
    }
    fuzz::Read([&] {
      const auto cancelamento = LeResultado(lida, InterfaceICargas().Operacao("ConsultarDetalhesCancelamentoDaCarga"));
      if (cancelamento && cancelamento->Objeto("Objeto")) cancelamento->Objeto("Objeto")->Ordinal("SituacaoCancelamento");
    });
  }
  return 0;
}
