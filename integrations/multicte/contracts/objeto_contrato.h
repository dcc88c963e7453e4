#pragma once
// One instance of a data contract: a value and a specified flag per property of its class. A
// property is written to XML only while its flag is set (every property of a plain class is);
// assigning sets the flag, also for the zero value; reading an answer sets the flags of exactly
// the elements present. The object owns the objects in its object properties and arrays, so a
// request tree is freed from its root and an answer tree from its envelope.
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "integrations/multicte/contracts/contrato.h"

namespace korva::integrations::contratos {

class ObjetoContrato;

// One entry of an array: a scalar's XML text or an object.
struct ItemContrato {
  std::string texto;
  std::unique_ptr<ObjetoContrato> objeto;
};

class ObjetoContrato {
 public:
  // `classe` as "<Module>.<Class>" ("NFe.TokenNF2"), or bare for the load service's classes.
  explicit ObjetoContrato(const std::string& classe);
  explicit ObjetoContrato(const ClasseContrato& classe);
  static std::unique_ptr<ObjetoContrato> Novo(const std::string& classe) {
    return std::make_unique<ObjetoContrato>(classe);
  }

  const ClasseContrato& Classe() const { return *classe_; }

  // --- assigning (sets the flag) ---
  void Texto(const std::string& nome, const std::string& valor);
  void Inteiro(const std::string& nome, long long valor);
  void Logico(const std::string& nome, bool valor);
  // A Double, or a decimal written from its value ("." separator, no grouping).
  void Numero(const std::string& nome, double valor);
  // A decimal from its packed-decimal text: 1 to 64 digits, else refused before anything is sent.
  void Decimal(const std::string& nome, const std::string& digitos);
  // An enumeration by its value's name; a name that is not a value is refused.
  void Enum(const std::string& nome, const std::string& valor);
  // Takes the object over; an object it replaces stays with whoever holds it (here: freed, since
  // the only holder is this instance).
  ObjetoContrato& Objeto(const std::string& nome, std::unique_ptr<ObjetoContrato> objeto);
  // A new object of the property's class, assigned and returned.
  ObjetoContrato& NovoObjeto(const std::string& nome);
  // Marks an array assigned (empty) and returns its entries, to which items are appended.
  std::vector<ItemContrato>& Lista(const std::string& nome);
  ObjetoContrato& NovoItem(const std::string& nome);
  void ItemTexto(const std::string& nome, const std::string& texto);

  // --- reading ---
  bool Especificado(const std::string& nome) const;
  std::string Texto(const std::string& nome) const;
  long long Inteiro(const std::string& nome) const;  // 0 when unassigned
  // Ordinal of an enumeration property: 0 (the first value) when unassigned, as a member left
  // out of an answer reads; -1 for a text that is not one of its values.
  int Ordinal(const std::string& nome) const;
  // The value's name as it travels; the first value's name when unassigned.
  std::string NomeEnum(const std::string& nome) const;
  const ObjetoContrato* Objeto(const std::string& nome) const;
  const std::vector<ItemContrato>& Itens(const std::string& nome) const;

  // --- XML ---
  // Writes the flagged properties as children of `no`, each qualified by this contract's
  // namespace (prefixes declared on `raiz`); nested contracts by theirs. Array items go bare for
  // the load service (its channel gives the load request's items their namespace) and, with
  // `itensQualificados`, in the namespace of their array type, as the document services read
  // them: a record's item in its record's namespace, a string or int in the arrays namespace.
  void Escreve(pugi::xml_node no, pugi::xml_node raiz, bool itensQualificados = false) const;
  // An object of `classe` read from an element: every child element matched to its property by
  // local name, unknown ones ignored, a nil object element giving no object.
  static std::unique_ptr<ObjetoContrato> Le(const pugi::xml_node& no, const ClasseContrato& classe);

 private:
  struct Valor {
    bool especificado = false;
    std::string texto;
    std::unique_ptr<ObjetoContrato> objeto;
    std::vector<ItemContrato> itens;
  };
  size_t Indice(const std::string& nome) const;
  const ClasseContrato& ClasseReferida(const Propriedade& p) const;
  Valor& Atribui(const std::string& nome, TipoValor esperado);

  const ClasseContrato* classe_;
  std::vector<Valor> valores_;
};

// The prefix under which a namespace is declared on `raiz` (declaring it there on first use).
std::string PrefixoNamespace(pugi::xml_node raiz, const std::string& uri);
// An array property's item element name with the prefix of its array type's namespace.
std::string NomeItemQualificado(pugi::xml_node raiz, const ClasseContrato& classe, const Propriedade& p);
// A number as xs:decimal text: plain digits with a "." separator, never an exponent.
std::string TextoDecimal(double valor);

}  // namespace korva::integrations::contratos
