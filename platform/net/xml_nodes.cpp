#include "platform/net/xml_nodes.h"

#include <cstring>
#include <sstream>

namespace korva::net {

std::string LocalName(const pugi::xml_node& node) {
  const char* name = node.name();
  const char* colon = std::strchr(name, ':');
  return colon ? colon + 1 : name;
}

pugi::xml_node ChildByLocalName(const pugi::xml_node& parent, const std::string& localName) {
  for (pugi::xml_node child : parent.children())
    if (child.type() == pugi::node_element && LocalName(child) == localName) return child;
  return {};
}

pugi::xml_node DescendantByLocalName(const pugi::xml_node& parent, const std::string& localName) {
  return parent.find_node(
      [&](const pugi::xml_node& node) { return node.type() == pugi::node_element && LocalName(node) == localName; });
}

pugi::xml_node FirstElement(const pugi::xml_node& parent) {
  for (pugi::xml_node child : parent.children())
    if (child.type() == pugi::node_element) return child;
  return {};
}

std::string OuterXml(const pugi::xml_node& node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return out.str();
}

}  // namespace korva::net
