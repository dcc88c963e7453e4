/*
 * Parses an import's text into a pugixml tree and reads its elements by local name and namespace
 * URI, so the prefixes a supplier chose do not matter. TXMLDocument owns the tree; the elements
 * hold only nodes and pointers to namespace text inside it, so they must not be used after the
 * document is deactivated or activated again. VinculaDocumento is the entry: it needs an active
 * document, checks the root and the numbers, and hands out the first element. From there each
 * lookup passes down the default namespace in force, which spares a climb to the root for each
 * child.
 */
#include "purchasing/xml_import/xml_document.h"

#include <fmt/format.h>

#include <cstring>
#include <string_view>

#include "platform/net/xml_nodes.h"
#include "purchasing/xml_import/xml_numeros.h"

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
  // The old tree goes before the parse, so a failure below leaves the document inactive rather
  // than still showing the previous one.
  document_.reset();
  active_ = false;
  // load_buffer parses a copy of its own, so the local text may die on return.
  const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    document_.reset();
    throw EXmlDocumentError(fmt::format("Documento XML inválido: {} (posição {})", net::ParseFailure(result), result.offset));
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
  // A prefix matches only its own declaration: for "n:ide" the prefix has 1 character, so the
  // attribute must be the 7 characters "xmlns:n". The pointer returned belongs to the tree, or is
  // the literal "".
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
  // The only climb for the default namespace: elements reached from this one get theirs from the
  // lookup that found them.
  for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent())
    if (const char* declarado = DeclaracaoPadrao(n)) {
      padrao_ = declarado;
      break;
    }
}

ElementoXml::ElementoXml(const ElementoXml& origem, pugi::xml_node node, const char* padrao)
    : node_(node), namespace_(origem.namespace_), padrao_(padrao) {}

// The local name first: the namespace is looked up only for the elements of that name, and an
// element without a prefix is in its own declared default namespace or in its parent's
// (`padrao`). On a match, `padrao` becomes the default namespace in force at the child.
bool ElementoXml::Corresponde(const pugi::xml_node& node, std::string_view nome, const char*& padrao) const {
  if (node.type() != pugi::node_element) return false;
  const char* nomeCompleto = node.name();
  const char* colon = std::strchr(nomeCompleto, ':');
  const char* local = colon ? colon + 1 : nomeCompleto;
  // `nome` need not end in a null, hence the compare by length. The character after it is read
  // only once the lengths before it agree, and it must end the name: "vICMS" does not match
  // "vICMSDeson".
  if (std::strncmp(local, nome.data(), nome.size()) != 0 || local[nome.size()] != '\0') return false;
  const char* declarado = DeclaracaoPadrao(node);
  const std::string_view uri = colon ? UriDe(node) : declarado ? declarado : padrao;
  if (uri != (namespace_ ? std::string_view(*namespace_) : std::string_view())) return false;
  // Recorded even when the element itself has a prefix, since its children without one fall under
  // this declaration.
  if (declarado) padrao = declarado;
  return true;
}

pugi::xml_node ElementoXml::FilhoNo(pugi::xml_node pai, std::string_view nome, const char*& padrao) const {
  for (pugi::xml_node child = pai.first_child(); child; child = child.next_sibling())
    if (Corresponde(child, nome, padrao)) return child;
  return pugi::xml_node();
}

ElementoXml ElementoXml::Filho(std::string_view nome) const {
  const char* padrao = padrao_;
  const pugi::xml_node child = FilhoNo(node_, nome, padrao);
  return ElementoXml(*this, child, padrao);
}

std::vector<ElementoXml> ElementoXml::Filhos(std::string_view nome) const {
  std::vector<ElementoXml> filhos;
  for (pugi::xml_node child = node_.first_child(); child; child = child.next_sibling()) {
    // Started afresh for each child: a match may change it, and one sibling's declaration must not
    // reach the next.
    const char* padrao = padrao_;
    if (Corresponde(child, nome, padrao)) filhos.push_back(ElementoXml(*this, child, padrao));
  }
  return filhos;
}

// Node by node: only the element at the end of the path is made.
ElementoXml ElementoXml::Caminho(std::string_view caminho) const {
  pugi::xml_node atual = node_;
  const char* padrao = padrao_;
  size_t inicio = 0;
  // For "a/b" the steps are "a" (from 0, slash at 1) and "b" (from 2, no slash, stop). Empty steps
  // are skipped, so "" gives the element itself and "a//b" reads as "a/b". Once a step is absent,
  // the later ones search an empty node and find nothing.
  while (inicio <= caminho.size()) {
    const size_t barra = caminho.find('/', inicio);
    const std::string_view passo =
        caminho.substr(inicio, barra == std::string_view::npos ? std::string_view::npos : barra - inicio);
    if (!passo.empty()) atual = FilhoNo(atual, passo, padrao);
    if (barra == std::string_view::npos) break;
    inicio = barra + 1;
  }
  return ElementoXml(*this, atual, padrao);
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
  ElementoXml vinculado = ElementoXml(root, namespaceUri).Filho(documento);
  // Checked before the element is handed over, so no caller reads a value from a document that is
  // then refused.
  if (vinculado.Existe())
    ConfereNumerosDoLeiaute(vinculado.No(), namespaceUri, namespaceUri == kNamespaceCTe ? "CT-e" : "NF-e");
  return vinculado;
}

}  // namespace korva::purchasing
