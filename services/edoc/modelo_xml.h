#pragma once
// The shape of a fiscal document's XML as the service builds it: each element with its children
// in the layout's order, how often it may and must occur, and its attributes. The NF-e's shape
// is read from the official schema files (LerEsquemaXsd); the CT-e's and MDF-e's, for which no
// schema is at hand, from a compact text of their layouts (LerModeloCompacto), whose leaves also
// name the TX2 field that fills them.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace korva::services {

struct ElementoModelo;

// The content of a complex element: its attributes and its child elements, in order (the
// alternatives of a choice one after the other, as the schema lists them).
struct ConteudoModelo {
  std::vector<ElementoModelo> atributos;
  std::vector<ElementoModelo> filhos;
  // Alternatives of a compact model's "(one)": never two of them, and one when `obrigatoria`.
  struct Escolha {
    std::vector<size_t> alternativas;  // indexes into `filhos`
    bool obrigatoria = true;
  };
  // A compact model's "(all)?": when one of `membros` is there, each of `exigidos` must be.
  struct Juntos {
    std::vector<size_t> membros;
    std::vector<size_t> exigidos;
  };
  std::vector<Escolha> escolhas;
  std::vector<Juntos> juntos;
};

struct ElementoModelo {
  std::string nome;
  int minimo = 1;
  int maximo = 1;  // 0: unbounded
  // The children of a complex element; null for a simple one. Named types share their content.
  std::shared_ptr<const ConteudoModelo> conteudo;
  // A simple type that admits an empty value ("[0-9]{0}|[0-9]{14}"): an empty TX2 field writes an
  // empty element there, and nothing elsewhere.
  bool aceitaVazio = false;
  // Compact models: the TX2 field that fills this leaf or attribute ("5", "rodo_6"), and the
  // pattern its value must match, when the model gives one ("[0-9]{7}").
  std::string campo;
  std::string padrao;

  bool Complexo() const { return conteudo != nullptr; }
  bool Repete() const { return maximo != 1; }
  // The child element (or, with `atributo`, the attribute) of that name, compared ignoring case;
  // null when there is none.
  const ElementoModelo* Filho(const std::string& nomeFilho, bool atributo = false) const;
};

// The element `raiz` of a schema file (its includes and imports read from the same folder).
// Raises std::runtime_error naming the file when it cannot be read or has no such element.
ElementoModelo LerEsquemaXsd(const std::filesystem::path& arquivo, const std::string& raiz);

// A model written one element a line, indented by one blank per level:
//   name[?|*|+] [field [pattern]]  ? optional, * optional and repeated, + repeated; a field makes
//                           a leaf, whose value must match the pattern when one follows
//   @name field [pattern]   an attribute of the element above, filled from the field
//   (one) or (one)?         the elements indented below it are alternatives: one of them must be
//                           there (unless marked optional), and never two
//   (all)?                  the elements indented below it are taken only together: when one is
//                           there, each of them not marked optional must be too
// The two groupings hold elements of their parent's level, in their place among its children.
// Raises std::runtime_error on a line it cannot read.
ElementoModelo LerModeloCompacto(const std::string& texto);

}  // namespace korva::services
