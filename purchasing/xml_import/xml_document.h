#pragma once
// The import screens' XML document: the caller puts the document's text into XML (inactive
// document, lines cleared, the whole text as one entry) and activates it, which parses it.
// Elements are then read by their names in the namespace of the published layout (the NF-e or
// CT-e namespace), whatever prefix the document gives that namespace.
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/string_list.h"
#include "platform/ui/component.h"

namespace korva::purchasing {

inline constexpr const char* kNamespaceNFe = "http://www.portalfiscal.inf.br/nfe";
inline constexpr const char* kNamespaceCTe = "http://www.portalfiscal.inf.br/cte";

// A document that is not well-formed XML, or not of the layout it is bound to.
class EXmlDocumentError : public Exception {
 public:
  using Exception::Exception;
};

class TXMLDocument : public TComponent {
  KORVA_COMPONENT(TXMLDocument, TComponent)

 public:
  explicit TXMLDocument(TComponent* owner) : TComponent(owner) {}

  // The document's text, line by line (joined with line breaks when parsed).
  StringList XML;

  bool Active() const { return active_; }
  // Activating parses XML's text; a malformed text raises EXmlDocumentError and leaves the
  // document inactive. Deactivating drops the parsed tree.
  void SetActive(bool active);
  // The root element (an empty node while inactive).
  pugi::xml_node DocumentElement() const;

 private:
  pugi::xml_document document_;
  bool active_ = false;
};

// An element of a document read through the names of one namespace. An element that is not
// there reads as empty text; paths go through absent elements without failing.
class ElementoXml {
 public:
  ElementoXml() = default;
  ElementoXml(pugi::xml_node node, std::string namespaceUri);

  bool Existe() const { return !node_.empty(); }
  // The element's node (empty when absent).
  pugi::xml_node No() const { return node_; }
  // The first child element of that local name in the namespace.
  ElementoXml Filho(std::string_view nome) const;
  // Every child element of that local name, in document order.
  std::vector<ElementoXml> Filhos(std::string_view nome) const;
  // Child by child along "a/b/c".
  ElementoXml Caminho(std::string_view caminho) const;
  // The element's text, and the text of the element at a path below it.
  std::string Texto() const;
  std::string Texto(std::string_view caminho) const { return Caminho(caminho).Texto(); }
  // An attribute of the element (empty when absent).
  std::string Atributo(const std::string& nome) const;

 private:
  // An element found from `origem` with the default namespace in force at it.
  ElementoXml(const ElementoXml& origem, pugi::xml_node node, const char* padrao);
  bool Corresponde(const pugi::xml_node& node, std::string_view nome, const char*& padrao) const;
  // The first child of `pai` of that local name in the namespace; `padrao` goes from the
  // default namespace in force at `pai` to the one at the child (unchanged when absent).
  pugi::xml_node FilhoNo(pugi::xml_node pai, std::string_view nome, const char*& padrao) const;
  pugi::xml_node node_;
  // Shared by the elements read from one another, so that reading copies no text; null for none.
  std::shared_ptr<const std::string> namespace_;
  // The default namespace in force at the element (its children's without a prefix or a
  // declaration of their own), kept so that a child's is found without going up the document.
  const char* padrao_ = "";
};

// The namespace URI of an element, from the xmlns declarations in force at it.
std::string NamespaceDe(const pugi::xml_node& node);
// The part of a name after its prefix.
std::string NomeLocal(const pugi::xml_node& node);

// Binds an active document to a published layout: the root must be `raiz` in `namespaceUri`
// (EXmlDocumentError otherwise); the result is the root's child `documento` (nfeProc/NFe,
// cteProc/CTe), empty when the root lacks it. A document whose numbers do not fit the layout's
// formats is refused naming the tag (ConfereNumerosDoLeiaute).
ElementoXml VinculaDocumento(const TXMLDocument& xml, const std::string& raiz, const std::string& documento,
                             const std::string& namespaceUri);

}  // namespace korva::purchasing
