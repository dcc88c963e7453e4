#pragma once
// A document's XML built from its TX2 fields by the shape of its layout (modelo_xml.h): the TX2
// lines are read into blocks (the document, its items, parts and groups, as their keywords open
// and close them), each field is placed by a locator (the layout's own rule) on its element, and
// the elements are written in the layout's order. A group that repeats gets a new occurrence in
// each block that fills it; a leaf that receives a value twice is written twice.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "services/edoc/lote_tx2.h"
#include "services/edoc/modelo_xml.h"

namespace korva::services {

// One field line of a TX2 block: "CMUNFG_B12=3506508" is nome "CMUNFG", id "B12".
struct CampoTx2 {
  std::string nome;
  std::string id;
  std::string valor;
};

// A block of a document's TX2: its keyword's name ("" for the document itself, "ITEM",
// "COBRANCA", the part's group, the CT-e's "infQ" …), its fields and the blocks it holds.
struct BlocoTx2 {
  std::string nome;
  std::vector<CampoTx2> campos;
  std::vector<BlocoTx2> blocos;
  const BlocoTx2* pai = nullptr;
  // The value of the block's field of that name and id letters ("CST", "N"), looked for in the
  // block and then in the blocks around it; nullptr when none has it.
  const std::string* Valor(const std::string& nome, const std::string& letrasId) const;
};

// The blocks of a document's lines. Lines without "_" in their name ("EmailDestinatario",
// "idLote") are directives to the service and are not fields.
BlocoTx2 LerBlocos(const LoteDocumento& documento);

// Where a field goes: the chain of groups below the model's root and the leaf (or attribute) it
// fills. An empty chain and a null leaf: the layout has no such field.
struct LugarCampo {
  std::vector<const ElementoModelo*> grupos;
  const ElementoModelo* folha = nullptr;
  bool atributo = false;
};
using Localizador = std::function<LugarCampo(const CampoTx2& campo, const BlocoTx2& bloco)>;

// The locator of a compact model, whose leaves name their TX2 fields: a field is known by its
// element's name and its id ("CUF_5" is cUF of id 5, "PLACA_RODO_6" placa of id rodo_6), ignoring
// case; ids alone repeat (the MDF-e's versaoModal_42 and tpProp_42). The model must outlive it.
Localizador LocalizadorPorCampo(const ElementoModelo& raiz);

// An element of the document: its values (leaves and attributes, in the order received) and its
// groups.
struct NoDocumento {
  const ElementoModelo* elemento = nullptr;
  std::vector<std::pair<const ElementoModelo*, std::string>> valores;
  std::vector<std::unique_ptr<NoDocumento>> filhos;

  // The last occurrence of a child group; null when there is none.
  NoDocumento* Ultimo(const ElementoModelo* grupo) const;
  NoDocumento& Novo(const ElementoModelo* grupo);
  // The first value of a leaf or attribute of this element by name; nullptr when absent.
  const std::string* Valor(const std::string& nome) const;
  // Removes a child group's occurrences.
  void Remove(const ElementoModelo* grupo);
};

// The document's elements from its blocks. The fields the locator does not know are handed to
// `desconhecido` (the first one only) and left out.
std::unique_ptr<NoDocumento> MontaDocumento(const ElementoModelo& raiz, const BlocoTx2& blocos, const Localizador& local,
                                            std::string* desconhecido = nullptr);

// The element and its content as XML below `destino`, in the model's order, the root carrying
// the namespace. An empty value writes an element only where the model admits it empty.
void EscreveXml(const NoDocumento& documento, const std::string& ns, pugi::xml_node destino);

// The first element the document lacks (in the model's order, as a schema validator names it),
// an element or alternative given twice, or a value that does not match its leaf's pattern: "Element 'ide': Missing child element(s). Expected is ( cMunIni )."
// "" when nothing lacks.
std::string ElementoAusente(const NoDocumento& documento);

}  // namespace korva::services
