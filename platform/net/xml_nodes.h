#pragma once
// Reading XML answers whose namespace prefixes vary from peer to peer: elements are found by
// their local name (the part after the prefix).
#include <pugixml.hpp>

#include <string>

namespace korva::net {

std::string LocalName(const pugi::xml_node& node);
// The first child element with that local name, or an empty node.
pugi::xml_node ChildByLocalName(const pugi::xml_node& parent, const std::string& localName);
// The first element below `parent` (depth first) with that local name, or an empty node.
pugi::xml_node DescendantByLocalName(const pugi::xml_node& parent, const std::string& localName);
// The first child element, or an empty node.
pugi::xml_node FirstElement(const pugi::xml_node& parent);
// The node and everything below it as XML text, without indentation.
std::string OuterXml(const pugi::xml_node& node);
// Why a text did not read as XML, in Portuguese ("marca de fechamento diferente da de abertura").
std::string ParseFailure(const pugi::xml_parse_result& result);

}  // namespace korva::net
