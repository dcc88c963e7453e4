#pragma once
// The numbers of a supplier's NF-e or CT-e as their published layouts write them: each numeric
// tag the import reads is checked against its layout's format (digits before and after the
// decimal point), so that a document whose numbers do not fit what the layout (and the inbound
// invoice's columns, made to it) hold is refused before anything of it is read, naming the tag.
#include <pugixml.hpp>

#include <string>

namespace korva::purchasing {

// Raises EXmlDocumentError naming the first numeric tag of the layout's namespace below
// `documento` (the NFe or CTe element) whose text is no number of its format: "O documento não
// pode ser importado: …". `leiaute` names the layout in the message ("NF-e", "CT-e").
void ConfereNumerosDoLeiaute(const pugi::xml_node& documento, const std::string& namespaceUri,
                             const std::string& leiaute);

}  // namespace korva::purchasing
