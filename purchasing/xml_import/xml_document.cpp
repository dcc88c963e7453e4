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

namespace {

// The element's own declaration of its default namespace, or nullptr.
const char* DeclaracaoPadrao(const pugi::xml_node& node) {
  for (const pugi::xml_attribute& attribute : node.attributes())
    if (std::string_view(attribute.name()) == "xmlns") return attribute.value();
  return nullptr;
}

// The namespace URI in force at an element for its name's prefix ("" when none is declared),
// found without copying names: the nearest xmlns (or xmlns:prefix) declaration at it or above.
const char* UriDe(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const size_t colon = name.find(':');
  const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
  for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent())
    for (const pugi::xml_attribute& attribute : n.attributes()) {
      const std::string_view declared = attribute.name();
      if (colon == std::string_view::npos ? declared == "xmlns"
                                          : declared.size() == 6 + prefix.size() && declared.substr(0, 6) == "xmlns:" &&
                                                declared.substr(6) == prefix)
        return attribute.value();
    }
  return "";
}

}  // namespace

std::string NamespaceDe(const pugi::xml_node& node) { return UriDe(node); }

ElementoXml::ElementoXml(pugi::xml_node node, std::string namespaceUri)
    : node_(node), namespace_(std::make_shared<const std::string>(std::move(namespaceUri))) {
  for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent())
    if (const char* declarado = DeclaracaoPadrao(n)) {
      padrao_ = declarado;
      break;
    }
}

ElementoXml::ElementoXml(const ElementoXml& pai, pugi::xml_node node)
    : node_(node), namespace_(pai.namespace_), padrao_(pai.padrao_) {
  if (const char* declarado = node ? DeclaracaoPadrao(node) : nullptr) padrao_ = declarado;
}

// The local name first: the namespace is looked up only for the elements of that name, and an
// element without a prefix is in its own declared default namespace or in its parent's.
bool ElementoXml::Corresponde(const pugi::xml_node& node, std::string_view nome) const {
  if (node.type() != pugi::node_element) return false;
  const std::string_view nomeCompleto = node.name();
  const size_t colon = nomeCompleto.find(':');
  const std::string_view local = colon == std::string_view::npos ? nomeCompleto : nomeCompleto.substr(colon + 1);
  if (local != nome) return false;
  const char* declarado = colon == std::string_view::npos ? DeclaracaoPadrao(node) : nullptr;
  const std::string_view uri = colon != std::string_view::npos ? UriDe(node) : declarado ? declarado : padrao_;
  return uri == (namespace_ ? std::string_view(*namespace_) : std::string_view());
}

ElementoXml ElementoXml::Filho(std::string_view nome) const {
  for (pugi::xml_node child = node_.first_child(); child; child = child.next_sibling())
    if (Corresponde(child, nome)) return ElementoXml(*this, child);
  return ElementoXml(*this, pugi::xml_node());
}

std::vector<ElementoXml> ElementoXml::Filhos(std::string_view nome) const {
  std::vector<ElementoXml> filhos;
  for (pugi::xml_node child = node_.first_child(); child; child = child.next_sibling())
    if (Corresponde(child, nome)) filhos.push_back(ElementoXml(*this, child));
  return filhos;
}

ElementoXml ElementoXml::Caminho(std::string_view caminho) const {
  ElementoXml atual = *this;
  size_t inicio = 0;
  while (inicio <= caminho.size()) {
    const size_t barra = caminho.find('/', inicio);
    const std::string_view passo =
        caminho.substr(inicio, barra == std::string_view::npos ? std::string_view::npos : barra - inicio);
    if (!passo.empty()) atual = atual.Filho(passo);
    if (barra == std::string_view::npos) break;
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
