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

std::string ParseFailure(const pugi::xml_parse_result& result) {
  switch (result.status) {
    case pugi::status_ok: return "nenhum erro";
    case pugi::status_file_not_found: return "arquivo não encontrado";
    case pugi::status_io_error: return "erro de leitura do arquivo";
    case pugi::status_out_of_memory: return "memória insuficiente";
    case pugi::status_internal_error: return "erro interno do leitor de XML";
    case pugi::status_unrecognized_tag: return "marca não reconhecida";
    case pugi::status_bad_pi: return "instrução de processamento malformada";
    case pugi::status_bad_comment: return "comentário malformado";
    case pugi::status_bad_cdata: return "seção CDATA malformada";
    case pugi::status_bad_doctype: return "declaração do tipo de documento malformada";
    case pugi::status_bad_pcdata: return "texto malformado";
    case pugi::status_bad_start_element: return "marca de abertura malformada";
    case pugi::status_bad_attribute: return "atributo malformado";
    case pugi::status_bad_end_element: return "marca de fechamento malformada";
    case pugi::status_end_element_mismatch: return "marca de fechamento diferente da de abertura";
    case pugi::status_append_invalid_root: return "elemento raiz inválido";
    case pugi::status_no_document_element: return "sem elemento raiz";
  }
  return "XML inválido";
}

}  // namespace korva::net
