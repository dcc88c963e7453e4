#pragma once
// The SOAP side of the loopback server: what a stand-in of a SOAP service reads of a request (its
// action, the operation the Body holds and that operation's parameters) and the envelopes it
// answers with (a result, a fault, their SOAP 1.2 forms for a 1.2 request, their ISO-8859-1 form for
// a service that speaks it) and the WSDL document that names its endpoint.
#include <pugixml.hpp>

#include <map>
#include <string>

#include "services/http/loopback_http_server.h"

namespace korva::services {

// The SOAPAction header without its quotes, or the action parameter of a SOAP 1.2 content type.
std::string SoapAcao(const RecordedRequest& request);
// The local name of the first element of the envelope's Body ("" when the body is no envelope).
std::string SoapOperacao(const RecordedRequest& request);
// The operation element's children by local name, each its text.
std::map<std::string, std::string> SoapParametros(const RecordedRequest& request);
bool SoapEh12(const RecordedRequest& request);

// The element at a path of local names under `no` ("Filial/CodigoIntegracao"), whatever the
// prefixes; empty when absent. Texto: its text.
pugi::xml_node Elemento(const pugi::xml_node& no, const std::string& caminho);
std::string Texto(const pugi::xml_node& no, const std::string& caminho);

// A 200 answer whose soap:Body holds `bodyXml`.
HttpReply RespostaSoap(const std::string& bodyXml);
// A SOAP 1.1 fault answer, HTTP 500 by default.
HttpReply FalhaSoap(const std::string& faultCode, const std::string& faultString, int status = 500);
// The reply as a SOAP 1.2 service sends it: the 1.2 envelope namespace, a fault as Code/Value and
// Reason/Text, and the application/soap+xml content type.
HttpReply ComoSoap12(HttpReply reply);

// The reply as a service that speaks ISO-8859-1 sends it: its text and XML declaration in that
// encoding, and the content type's charset naming it.
HttpReply ComoLatin1(HttpReply reply);

// Serves at GET `caminhoWsdl` the WSDL document of `servico` whose port `porta` (of the binding
// `binding`) is at `endereco`, as the service's runtime publishes it.
void ServeWsdl(LoopbackHttpServer& server, const std::string& caminhoWsdl, const std::string& endereco,
               const std::string& servico, const std::string& porta, const std::string& binding);

// Text escaped for an XML element's content.
std::string EscapaXml(const std::string& texto);

}  // namespace korva::services
