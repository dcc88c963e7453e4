// The record tables of Brivanti's and Lumarte's duplicata forms. Blanks are counted exactly as
// the forms need them; long fields push the rest of their line to the right.
#include "layouts/duplicata/impressao_duplicata_brivanti.h"

#include "layouts/duplicata/raw_duplicata.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

using layouts::RawPiece;
using Kind = layouts::RawPiece::Kind;

RawPiece Campo(int blanks, const char* name) { return {blanks, Kind::Field, name}; }
RawPiece Aparado(int blanks, const char* name) { return {blanks, Kind::TrimmedField, name}; }
RawPiece Texto(int blanks, const char* text) { return {blanks, Kind::Text, text}; }

// The bill line: note number, amount, bill number and due date.
std::vector<RawPiece> LinhaTitulo(int indent) {
  return {{indent, Kind::NoteNumber, ""}, {17, Kind::Amount, ""}, Campo(17, "numero_titulo"),
          Campo(9, "data_vencimento")};
}

std::vector<layouts::RawLine> Extenso(int first, int indent) {
  return {{first, {{indent, Kind::Words1, ""}}},
          {first + 1, {{indent, Kind::Words2, ""}}},
          {first + 2, {{indent, Kind::Words3, ""}}}};
}

layouts::RawDuplicataLayout MakeBrivanti() {
  layouts::RawDuplicataLayout layout{"Dup.txt", {}, true, ""};
  layout.lines = {
      {6, {Campo(90, "data_emissao")}},
      {10, LinhaTitulo(38)},
      {17, {Campo(47, "razao_social")}},
      {18, {Campo(47, "endereco")}},
      {19, {Aparado(47, "descricao"), Campo(54, "uf")}},
      {20, {Campo(47, "descricao"), Texto(0, " - "), Campo(0, "uf"), Campo(43, "cep")}},
      {21, {Campo(47, "endereco")}},
      {22, {Campo(47, "cgc"), Campo(43, "inscricao_estadual")}},
  };
  for (const layouts::RawLine& line : Extenso(25, 47)) layout.lines.push_back(line);
  return layout;
}

layouts::RawDuplicataLayout MakeLumarte() {
  layouts::RawDuplicataLayout layout{"Dup.txt", {}, true, ""};
  layout.lines = {
      {8, {Campo(90, "data_emissao")}},
      {11, LinhaTitulo(38)},
      {16, {Campo(47, "razao_social")}},
      {17, {Campo(47, "endereco")}},
      {18, {Aparado(47, "descricao"), Campo(11, "uf"), Campo(8, "cep")}},
      {19, {Campo(47, "descricao"), Texto(0, " - "), Campo(0, "uf")}},
      {20, {Campo(47, "cgc"), Campo(43, "inscricao_estadual")}},
  };
  for (const layouts::RawLine& line : Extenso(22, 47)) layout.lines.push_back(line);
  return layout;
}

TF_Nota_Faturada& Formulario(TF_Nota_Faturada** form) {
  if (form == nullptr || *form == nullptr) throw Exception("A tela de notas faturadas precisa estar aberta.");
  return **form;
}

}  // namespace

void Impressao_Duplicata_Brivanti(TF_Nota_Faturada** form) {
  static const layouts::RawDuplicataLayout layout = MakeBrivanti();
  layouts::ImprimeDuplicataArquivo(layout, Formulario(form));
}

void Impressao_Duplicata_Lumarte(TF_Nota_Faturada** form) {
  static const layouts::RawDuplicataLayout layout = MakeLumarte();
  layouts::ImprimeDuplicataArquivo(layout, Formulario(form));
}

}  // namespace korva
