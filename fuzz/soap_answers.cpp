// SOAP answers of the transport-management service: the envelope read as the SOAP client reads
// it (encoding, faults, statuses), then each operation's result read as the Multi CTe screen reads
// it (message code and text, the protocols of an added load, the load situation).
//
// Input: the answer's body, read once with HTTP 200 and once with HTTP 500.
#include "fuzz/support/fuzz_support.h"
#include "integrations/multicte/multicte_canal.h"
#include "platform/net/xml_nodes.h"

using namespace korva;

namespace {

std::string Texto(const pugi::xml_node& no, const char* nome) {
  return net::ChildByLocalName(no, nome).text().as_string();
}

}  // namespace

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
      const integrations::RetornoMultiCTe retorno = integrations::LeRetorno(lida, "AdicionarCarga");
      Texto(retorno.Objeto, "protocoloIntegracaoPedido");
      Texto(retorno.Objeto, "protocoloIntegracaoCarga");
    });
    integrations::RetornoMultiCTe situacao;
    if (fuzz::Read([&] { situacao = integrations::LeRetorno(lida, "BuscarSituacaoCarga"); })) {
      // The result outlives the answer it was read from.
      lida = net::SoapResponse();
      Texto(net::FirstElement(situacao.Objeto), "SituacaoCarga");
    }
  }
  return 0;
}
