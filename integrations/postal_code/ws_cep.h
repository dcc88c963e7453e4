#pragma once
// IZORCep: the contract of the ERP maker's postal-code service, which answers the address of a
// postal code (CEP) or the postal codes of an address. RPC/encoded SOAP over HTTP, "utf-8",
// SOAPAction namespace + "#" + operation. Settings: KORVA_IZORCEP_HOST (scheme, host and port;
// the default endpoint is that host followed by "/WS/ConsultaCepWS.dll/soap/IZORCep") and
// KORVA_IZORCEP_HASH, the authentication value the service expects with every call.
#include <memory>
#include <string>
#include <vector>

#include "platform/net/soap_client.h"

namespace korva::integrations {

inline constexpr const char* kNamespaceIZORCep = "urn:WS_CEP-IZORCep";
inline constexpr const char* kNamespaceTiposIZORCep = "urn:WS_CEP";

// One address of the service.
struct CepStruct {
  std::string cod_munic;   // the city's IBGE code
  std::string cep;         // eight digits, no hyphen
  std::string endereco;
  std::string uf;
  std::string nome_munic;
  std::string bairro;
};
using CepStructArray = std::vector<CepStruct>;

// The proxy of the service.
class IZORCep {
 public:
  explicit IZORCep(std::string endpoint);

  CepStructArray ConsultaCep(const std::string& pHashAut, const std::string& cep, const std::string& pInfo);
  CepStructArray ConsultaEndereco(const std::string& pHashAut, const std::string& endereco, const std::string& bairro,
                                  const std::string& nome_munic, const std::string& uf, int limit,
                                  const std::string& pInfo);

  net::SoapClient& Client() { return client_; }

 private:
  net::SoapClient client_;
};

// The proxy. An empty Addr means the default endpoint (with UseWSDL, the WSDL document at
// "/WS/ConsultaCepWS.dll/wsdl/IZORCep", whose service "IZORCepservice", port "IZORCepPort" gives
// the endpoint). Raises when the host is not configured.
std::unique_ptr<IZORCep> GetIZORCep(bool UseWSDL = false, const std::string& Addr = "");

// The authentication value of the service (KORVA_IZORCEP_HASH; empty when not configured).
std::string HashAutenticacaoCep();

// Registers IZORCep (the seven application-server operations of its contract, ConsultaCep and
// ConsultaEndereco) and CepStruct with the SOAP runtime.
void RegistraIZORCep();

// The addresses of an answer of either operation, as the proxy reads them.
CepStructArray LeEnderecos(const net::SoapResponse& resposta);

}  // namespace korva::integrations
