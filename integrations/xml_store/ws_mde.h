#pragma once
// IZOR: the contract of the ERP maker's XML-store service, which keeps the electronic notes
// addressed to the company and answers which of them exist and in which state. RPC/encoded SOAP
// over HTTP, "utf-8", SOAPAction namespace + "#" + operation. The service's host is the setting
// KORVA_IZOR_HOST (scheme, host and port); its default endpoint is that host followed by
// "/XmlDbWS.dll/soap/IZOR".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/soap_client.h"

namespace korva::integrations {

inline constexpr const char* kNamespaceIZOR = "urn:WS_MDE-IZOR";
inline constexpr const char* kNamespaceTiposIZOR = "urn:WS_MDE";

// One note of the store.
struct NFeStruct {
  std::string chave;
  std::string situacao;  // "AUTORIZADA" for an authorised note
  std::string serie;
  std::string dtautorizacao;
  std::string dtemissao;
  std::string dtcancelamento;
  std::string docdestinatario;
  std::string nomedestinatario;
  std::string cnpj;
  int nnf = 0;
  int codnf = 0;
  std::string xmldestinatario;
  int eventos = 0;
  std::string email;
};
using NFeStructArray = std::vector<NFeStruct>;

// The proxy of the service (the original's THTTPRIO behind the interface).
class IZOR {
 public:
  explicit IZOR(std::string endpoint);

  uint8_t XmlArmazenado(const std::string& grupo, const std::string& chave);
  // The notes addressed to the CNPJ of the group between the two dates ("dd/mm/yyyy"), at most
  // `limit`, further restricted by `customwhere` (a condition the caller builds from validated
  // values only).
  NFeStructArray ConsultaNotasDestinadas(const std::string& grupo, const std::string& cnpj,
                                         const std::string& datainicial, const std::string& datafinal, int limit,
                                         const std::string& customwhere);

  net::SoapClient& Client() { return client_; }

 private:
  net::SoapClient client_;
};

// The proxy. An empty Addr means the default endpoint (with UseWSDL, the service's WSDL document
// at "/XmlDbWS.dll/wsdl/IZOR"); with UseWSDL the address is a WSDL document whose service
// "IZORservice", port "IZORPort" gives the endpoint. Raises when the host is not configured or
// the WSDL names no such port.
std::unique_ptr<IZOR> GetIZOR(bool UseWSDL = false, const std::string& Addr = "");

// Registers IZOR (the seven application-server operations of its contract, XmlArmazenado and
// ConsultaNotasDestinadas) and NFeStruct with the SOAP runtime.
void RegistraIZOR();

// The answers of the two operations as the proxy reads them. A number member that is no whole
// number, or one out of the range its member holds, is refused naming the member.
uint8_t LeXmlArmazenado(const net::SoapResponse& resposta);
NFeStructArray LeNotasDestinadas(const net::SoapResponse& resposta);

}  // namespace korva::integrations
