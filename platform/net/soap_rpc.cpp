#include "platform/net/soap_rpc.h"

#include <cstring>

#include "platform/net/xml_nodes.h"

namespace korva::net {

namespace {

pugi::xml_node ElementWithId(const pugi::xml_node& parent, const char* id) {
  for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (std::strcmp(child.attribute("id").value(), id) == 0) return child;
    if (pugi::xml_node found = ElementWithId(child, id)) return found;
  }
  return {};
}

}  // namespace

pugi::xml_node SoapValue(const SoapResponse& response, const pugi::xml_node& value) {
  const char* href = value.attribute("href").value();
  if (href[0] != '#') return value;
  return ElementWithId(response.Body(), href + 1);
}

std::vector<pugi::xml_node> SoapArrayItems(const SoapResponse& response, const pugi::xml_node& array) {
  std::vector<pugi::xml_node> items;
  const pugi::xml_node resolved = SoapValue(response, array);
  for (pugi::xml_node child = resolved.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element) items.push_back(SoapValue(response, child));
  return items;
}

std::string SoapMemberText(const SoapResponse& response, const pugi::xml_node& structure, const std::string& member) {
  const pugi::xml_node value = SoapValue(response, ChildByLocalName(structure, member));
  return value ? value.text().as_string() : "";
}

}  // namespace korva::net
