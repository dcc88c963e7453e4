#include "platform/net/soap_wsdl.h"

#include <pugixml.hpp>

#include "platform/net/xml_nodes.h"

namespace korva::net {

std::string SoapEndpointFromWsdl(HttpClient& http, const std::string& wsdlUrl, const std::string& service,
                                 const std::string& port) {
  const HttpResponse reply = http.Get(wsdlUrl);
  if (!reply.IsSuccess())
    throw ENetError("O WSDL " + SafeUrl(wsdlUrl) + " não pôde ser lido: HTTP " + std::to_string(reply.status),
                    NetFailure{.httpStatus = reply.status});
  pugi::xml_document document;
  if (!document.load_string(reply.Text().c_str())) throw Exception("O WSDL " + SafeUrl(wsdlUrl) + " não é um XML válido");
  const pugi::xml_node definitions = FirstElement(document);
  for (pugi::xml_node node = definitions.first_child(); node; node = node.next_sibling()) {
    if (LocalName(node) != "service" || service != node.attribute("name").value()) continue;
    for (pugi::xml_node item = node.first_child(); item; item = item.next_sibling()) {
      if (LocalName(item) != "port" || port != item.attribute("name").value()) continue;
      const pugi::xml_node address = ChildByLocalName(item, "address");
      if (address && address.attribute("location")) return address.attribute("location").value();
    }
  }
  throw Exception("O WSDL " + SafeUrl(wsdlUrl) + " não descreve a porta " + port + " do serviço " + service);
}

}  // namespace korva::net
