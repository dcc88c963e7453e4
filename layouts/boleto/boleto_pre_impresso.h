#pragma once
// Boletos filled in on pre-printed continuous forms (a bank's or a customer's): one page per row
// of the caller's boleto query, numbered upward from the first boleto number the user typed;
// each receivable's number is written and committed as its page is composed, then the printer is
// asked for and the job closed.
//
// A layout of the family is a BoletoLayout table: the page settings it imposes on the caller's
// component and the placements of its form.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/data/query.h"
#include "platform/print/rdprint.h"

namespace korva::layouts {

// What a boleto's placements read: its row, its number and the note remark of its receivable.
struct BoletoLinha {
  const data::DataSet& row;
  double numero;
  std::string observacaoNota;
};

using BoletoTexto = std::string (*)(const BoletoLinha& boleto);
struct BoletoCampo {
  int line;
  int column;  // the first column, or the last one when `alinhaAte`
  print::FontSet font;
  std::variant<const char*, BoletoTexto> value;  // a column's text, or a computed text
  bool alinhaAte = false;                        // right-aligned so its last character stands at `column`
  // Printed only when this holds for the row (nullptr: always).
  bool (*quando)(const BoletoLinha& boleto) = nullptr;
};

struct BoletoLayout {
  // Set on the caller's component when given; the rest stays as the caller set it.
  std::optional<int> lines;
  std::optional<int> columns;
  std::optional<print::TamanhoLPP> linesPerInch;
  std::optional<print::FonteTamanho> standardFont;
  std::vector<BoletoCampo> campos;
  // The note remark of the receivable is read (cooperative installations only).
  bool leObservacaoNota = false;
};

void ImprimeBoletos(const BoletoLayout& layout, data::Query& boletos, print::TRDprint& printer);

// Formats the forms share: "1.234,56"; "R$ 1.234,56"; the boleto number "12.345".
std::string NumeroBoleto(double valor);
std::string Moeda(double valor);
std::string Milhar(double numero);

}  // namespace korva::layouts
