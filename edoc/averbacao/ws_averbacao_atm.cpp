/*
 * Sends a CT-e to the insurer's endorsement service over SOAP and hands back its answer as text.
 * GetATMWebSvrPortType settles the address, builds the proxy on its own or the caller's client and
 * sets the endpoint last; averbaCTe20 then puts its four texts in an envelope and reads the reply
 * through TextoRetornoATM. Namespace, style and SOAPAction come from the runtime's registry, which
 * the first call fills if the contract is not there yet.
 */
#include "edoc/averbacao/ws_averbacao_atm.h"

#include <chrono>
#include <cstdlib>

#include "platform/base/exceptions.h"
#include "platform/net/soap_registry.h"
#include "platform/net/soap_rpc.h"
#include "platform/net/soap_wsdl.h"
#include "platform/net/xml_nodes.h"

namespace korva::edoc {

namespace {

constexpr const char* kInterface = "ATMWebSvrPortType";
constexpr const char* kCaminhoSoap = "/index.soap";
constexpr const char* kCaminhoWsdl = "/index.soap?wsdl/averbaCTeRequest";
constexpr std::chrono::milliseconds kTempoConexao{15'000};
constexpr std::chrono::milliseconds kTempoResposta{60'000};

const net::SoapInterfaceInfo& Contrato() {
  // Registering on first use spares callers a start-up step; the second lookup finds the entry
  // because RegistraATMWebSvr files it under the same kInterface.
  if (net::InvRegistry().FindInterface(kInterface) == nullptr) RegistraATMWebSvr();
  return *net::InvRegistry().FindInterface(kInterface);
}

void Prepara(net::SoapClient& cliente) {
  // A caller's client is changed too: its encoding and its 15 s and 60 s limits are overwritten
  // and not restored here.
  cliente.SetEncoding(net::TextEncoding::Latin1);
  cliente.Http().SetConnectTimeout(kTempoConexao);
  cliente.Http().SetTimeout(kTempoResposta);
}

}  // namespace

void RegistraATMWebSvr() {
  net::SoapInterfaceInfo info;
  info.Name = kInterface;
  info.Namespace = kNamespaceATMWebSvr;
  info.Encoding = "ISO-8859-1";
  info.Style = net::SoapStyle::RpcEncoded;
  info.ActionSeparator = "#";
  info.Operations = {"averbaCTe", "averbaCTe20", "averbaNFe", "averbaNFe20", "averbaATM", "listaErros", "AddBackMail"};
  net::InvRegistry().RegisterInterface(std::move(info));
}

// client_ takes its pointer from proprio_, so proprio_ must stay declared first in the class:
// members are initialised in declaration order.
ATMWebSvrPortType::ATMWebSvrPortType(std::string endpoint)
    : proprio_(std::make_unique<net::SoapClient>(std::move(endpoint))), client_(proprio_.get()) {
  Prepara(*client_);
}

// proprio_ stays null, so the caller's client must outlive the proxy.
ATMWebSvrPortType::ATMWebSvrPortType(net::SoapClient& cliente) : client_(&cliente) { Prepara(cliente); }

std::string ATMWebSvrPortType::averbaCTe20(const std::string& usuario, const std::string& senha,
                                           const std::string& codatm, const std::string& xmlCTe) {
  const net::SoapInterfaceInfo& contrato = Contrato();
  net::SoapEnvelope envelope(contrato.Style);
  pugi::xml_node operacao = envelope.AddOperation("averbaCTe20", contrato.Namespace);
  envelope.AddParameter(operacao, "usuario", usuario);
  envelope.AddParameter(operacao, "senha", senha);
  envelope.AddParameter(operacao, "codatm", codatm);
  envelope.AddParameter(operacao, "xmlCTe", xmlCTe);
  return TextoRetornoATM(client_->Call(contrato.SoapAction("averbaCTe20"), envelope));
}

std::string TextoRetornoATM(const net::SoapResponse& resposta) {
  // The return value is found by position, as the first element, not by its name.
  return net::SoapValue(resposta, net::FirstElement(resposta.Result())).text().get();
}

std::unique_ptr<ATMWebSvrPortType> GetATMWebSvrPortType(bool UseWSDL, const std::string& Addr,
                                                        net::SoapClient* HTTPRIO) {
  std::string endereco = Addr;
  if (endereco.empty()) {
    const char* configurado = std::getenv("KORVA_AVERBACAO_HOST");
    // An unset variable gives null, which a std::string cannot be built from; unset and empty end
    // in the same error.
    std::string host = configurado == nullptr ? "" : configurado;
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (host.empty())
      throw Exception(
          "O endereço do serviço de averbação do seguro não está configurado (KORVA_AVERBACAO_HOST).");
    endereco = host + (UseWSDL ? kCaminhoWsdl : kCaminhoSoap);
  }
  std::unique_ptr<ATMWebSvrPortType> proxy = HTTPRIO != nullptr ? std::make_unique<ATMWebSvrPortType>(*HTTPRIO)
                                                                 : std::make_unique<ATMWebSvrPortType>(endereco);
  net::SoapClient& cliente = proxy->Client();
  // With UseWSDL, endereco (a given Addr included) is the address of the WSDL document. It is
  // fetched through the proxy's client, so Prepara's time limits already apply.
  cliente.SetEndpoint(UseWSDL ? net::SoapEndpointFromWsdl(cliente.Http(), endereco, "ATMWebSvr", "ATMWebSvrPort")
                              : endereco);
  return proxy;
}

}  // namespace korva::edoc
