#include "purchasing/xml_import/xml_document.h"

#include <fmt/format.h>

#include <string_view>

namespace korva::purchasing {

void TXMLDocument::SetActive(bool active) {
  if (!active) {
    document_.reset();
    active_ = false;
    return;
  }
  std::string text;
  for (int i = 0; i < XML.Count(); ++i) {
    if (i > 0) text += '\n';
    text += XML[i];
  }
  document_.reset();
  active_ = false;
  const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    document_.reset();
    throw EXmlDocumentError(fmt::format("Documento XML inválido: {} (posição {})", result.description(), result.offset));
  }
  if (document_.document_element().empty()) throw EXmlDocumentError("Documento XML inválido: sem elemento raiz");
  active_ = true;
}

pugi::xml_node TXMLDocument::DocumentElement() const { return active_ ? document_.document_element() : pugi::xml_node(); }

std::string NomeLocal(const pugi::xml_node& node) {
  const std::string name = node.name();
  const size_t colon = name.find(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

std::string NamespaceDe(const pugi::xml_node& node) {
  const std::string name = node.name();
  const size_t colon = name.find(':');
  const std::string attribute = colon == std::string::npos ? "xmlns" : "xmlns:" + name.substr(0, colon);
  for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent()) {
    const pugi::xml_attribute declaration = n.attribute(attribute.c_str());
    if (declaration) return declaration.value();
  }
  return "";
}

namespace {

// The name of an element without its prefix, without copying it.
std::string_view LocalSemCopia(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace

bool ElementoXml::Corresponde(const pugi::xml_node& node, const std::string& nome) const {
  return node.type() == pugi::node_element && LocalSemCopia(node) == nome && NamespaceDe(node) == namespace_;
}

ElementoXml ElementoXml::Filho(const std::string& nome) const {
  for (pugi::xml_node child = node_.first_child(); child; child = child.next_sibling())
    if (Corresponde(child, nome)) return ElementoXml(child, namespace_);
  return ElementoXml({}, namespace_);
}

std::vector<ElementoXml> ElementoXml::Filhos(const std::string& nome) const {
  std::vector<ElementoXml> filhos;
  for (pugi::xml_node child = node_.first_child(); child; child = child.next_sibling())
    if (Corresponde(child, nome)) filhos.emplace_back(child, namespace_);
  return filhos;
}

ElementoXml ElementoXml::Caminho(const std::string& caminho) const {
  ElementoXml atual = *this;
  size_t inicio = 0;
  while (inicio <= caminho.size()) {
    const size_t barra = caminho.find('/', inicio);
    const std::string passo = caminho.substr(inicio, barra == std::string::npos ? std::string::npos : barra - inicio);
    if (!passo.empty()) atual = atual.Filho(passo);
    if (barra == std::string::npos) break;
    inicio = barra + 1;
  }
  return atual;
}

std::string ElementoXml::Texto() const { return node_.empty() ? "" : node_.text().get(); }

std::string ElementoXml::Atributo(const std::string& nome) const {
  return node_.empty() ? "" : node_.attribute(nome.c_str()).value();
}

ElementoXml VinculaDocumento(const TXMLDocument& xml, const std::string& raiz, const std::string& documento,
                             const std::string& namespaceUri) {
  const pugi::xml_node root = xml.DocumentElement();
  if (root.empty()) throw EXmlDocumentError("Documento XML não carregado");
  if (NomeLocal(root) != raiz || NamespaceDe(root) != namespaceUri)
    throw EXmlDocumentError(fmt::format("Documento XML inválido: elemento raiz '{}' no lugar de '{}' ({})", root.name(),
                                        raiz, namespaceUri));
  return ElementoXml(root, namespaceUri).Filho(documento);
}

}  // namespace korva::purchasing
