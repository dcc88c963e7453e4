#pragma once
// Reading RPC/encoded SOAP answers: a value may stand where it is used or be a reference
// (href="#id") to an element of the body carrying that id (SOAP 1.1 multi-reference values), as
// servers write arrays of structures; an array's items are its child elements.
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "platform/net/soap_client.h"

namespace korva::net {

// The element the value stands for: `value` itself, or the body element its href names (an
// empty node when no element carries that id).
pugi::xml_node SoapValue(const SoapResponse& response, const pugi::xml_node& value);
// The items of an array value, each resolved as SoapValue does.
std::vector<pugi::xml_node> SoapArrayItems(const SoapResponse& response, const pugi::xml_node& array);
// The text of the member of a structure with that local name ("" when absent or nil).
std::string SoapMemberText(const SoapResponse& response, const pugi::xml_node& structure, const std::string& member);

}  // namespace korva::net
