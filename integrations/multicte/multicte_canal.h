#pragma once
// The channel to the transport-management service: the endpoint of each of its four services
// under the configured base address, the request text as it goes on the wire (Token header and the
// namespace declarations the service expects on product and driver items) and the reading of its
// answer envelopes.
#include <pugixml.hpp>

#include <memory>
#include <string>

#include "platform/net/soap_client.h"

namespace korva::integrations {

// Service kinds: the load, invoice, transport-document and cargo-manifest services.
enum TipoServicoMultiCTe { kServicoCargas = 0, kServicoNFe = 1, kServicoCTe = 2, kServicoMDFe = 3 };

// The WCF default service namespace, which qualifies every operation and parameter element.
inline constexpr const char* kNamespaceServicoMultiCTe = "http://tempuri.org/";
// The WCF data-contract namespace of a CLR namespace of the service.
std::string NamespaceContrato(const std::string& clrNamespace);

// File name of a service ("Cargas.svc" …); "" for an unknown kind.
std::string NomeServico(int tipo);
// The configured base address exactly as stored, "/" and the service's file name.
std::string EnderecoServico(const std::string& urlBase, int tipo);

// The request text as it is posted: the header's Token element in its own namespace, every bare
// <Produto> and <Motorista> start tag with its data-contract namespace, CR LF line breaks and one
// final CR LF.
std::string ReescreveRequisicao(const std::string& texto);

// A SOAP 1.1 request of one operation: Header with the Token, Body with the operation element in
// the service namespace. Parameters are appended to Operacao().
class RequisicaoMultiCTe {
 public:
  RequisicaoMultiCTe(const std::string& operacao, const std::string& token);
  pugi::xml_node Operacao() const { return operacao_; }
  // The envelope as written by the serialiser, before the rewrite.
  std::string Texto() const;

 private:
  pugi::xml_document documento_;
  pugi::xml_node operacao_;
};

// The fields every answer envelope carries, read from <operacao>Result. Objeto is a copy of the
// answer's element that lives as long as the result, not a node of the answer it was read from.
struct RetornoMultiCTe {
  int CodigoMensagem = 0;
  std::string Mensagem;
  pugi::xml_node Objeto;  // empty when the answer has none
  std::shared_ptr<const pugi::xml_document> documentoObjeto;  // holds Objeto's tree
};
RetornoMultiCTe LeRetorno(const net::SoapResponse& resposta, const std::string& operacao);

}  // namespace korva::integrations
