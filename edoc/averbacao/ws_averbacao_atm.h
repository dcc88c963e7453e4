#pragma once
// ATMWebSvrPortType: the contract of the insurer's CT-e endorsement service. RPC/encoded SOAP over
// HTTP, namespace "urn:ATMWebSvr", "ISO-8859-1", SOAPAction "urn:ATMWebSvr#" + operation. Every
// operation answers a text; the module calls only averbaCTe20. Setting: KORVA_AVERBACAO_HOST
// (scheme, host and port of the insurer's endorsement server); the default endpoint is that host
// followed by "/index.soap", the WSDL "/index.soap?wsdl/averbaCTeRequest".
#include <memory>
#include <string>

#include "platform/net/soap_client.h"

namespace korva::edoc {

inline constexpr const char* kNamespaceATMWebSvr = "urn:ATMWebSvr";

class ATMWebSvrPortType {
 public:
  // The proxy on its own client for that endpoint.
  explicit ATMWebSvrPortType(std::string endpoint);
  // The proxy on the caller's client, which it does not own.
  explicit ATMWebSvrPortType(net::SoapClient& cliente);
  ATMWebSvrPortType(const ATMWebSvrPortType&) = delete;
  ATMWebSvrPortType& operator=(const ATMWebSvrPortType&) = delete;

  // Endorses (or cancels the endorsement of) a CT-e: the insurer's answer as text.
  std::string averbaCTe20(const std::string& usuario, const std::string& senha, const std::string& codatm,
                          const std::string& xmlCTe);

  net::SoapClient& Client() { return *client_; }

 private:
  std::unique_ptr<net::SoapClient> proprio_;
  net::SoapClient* client_;
};

// The proxy. An empty Addr takes the default endpoint of KORVA_AVERBACAO_HOST (with UseWSDL, the
// WSDL document, whose service "ATMWebSvr", port "ATMWebSvrPort" gives the endpoint). A client
// passed in HTTPRIO is used and stays the caller's. Raises when the host is not configured.
std::unique_ptr<ATMWebSvrPortType> GetATMWebSvrPortType(bool UseWSDL = false, const std::string& Addr = "",
                                                        net::SoapClient* HTTPRIO = nullptr);

// The text an operation of the contract answers: the return value of its response element.
std::string TextoRetornoATM(const net::SoapResponse& resposta);

// Registers ATMWebSvrPortType (its seven operations) with the SOAP runtime.
void RegistraATMWebSvr();

}  // namespace korva::edoc
