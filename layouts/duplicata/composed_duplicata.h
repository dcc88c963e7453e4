#pragma once
// Duplicatas composed on pages of the invoiced-notes form's duplicata print component: one job
// per receivable, its texts at fixed lines and columns of the customer's 36-line form, the amount
// in words cut into three lines of 43 characters filled with asterisks.
//
// A layout of the family is a table of its placements plus the few steps of its own (where its
// rows come from, when the printer is asked, what a page reads besides its row, what a confirmed
// page writes back).
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/data/query.h"
#include "platform/print/rdprint.h"

namespace korva {
class TF_Nota_Faturada;
}

namespace korva::layouts {

// What a page reads besides its row: the amount printed and put into words, and what the layout
// looked up for the receivable.
struct DuplicataExtras {
  double valor = 0;
  std::string referencia;                    // an agreement reference printed with a rebate
  const data::DataSet* propriedade = nullptr;  // a rural property whose address replaces the buyer's
};

struct DuplicataPagina {
  const data::DataSet& row;
  const TF_Nota_Faturada& form;  // the pieces of the amount in words, the special conditions
  const DuplicataExtras& extras;
};

// A placement: the row's column of that name as its text, or a text the layout computes
// (nullopt: nothing printed).
using DuplicataTexto = std::optional<std::string> (*)(const DuplicataPagina& page);
struct DuplicataCampo {
  int line;
  int column;
  print::FontSet font;
  std::variant<const char*, DuplicataTexto> value;
};

struct DuplicataComposta {
  std::vector<DuplicataCampo> campos;
  // The printer dialog right after the job opens (its answer changes nothing), instead of after
  // the page is composed (where a confirmed dialog runs `confirmada`).
  bool setupAoAbrir;
};

// What one run of a layout brings besides its table.
struct DuplicataCompostaRun {
  data::Query& rows;  // open, in print order
  std::function<DuplicataExtras(const data::DataSet& row)> extras;
  // Printed after the placements (rows of remarks and the like).
  std::function<void(print::TRDprint& printer, const data::DataSet& row)> depois;
  std::function<void(const data::DataSet& row)> confirmada;
};

void ImprimeDuplicatasCompostas(const DuplicataComposta& layout, const DuplicataCompostaRun& run,
                                TF_Nota_Faturada& form);

// Helpers the tables share.
// The column's text, empty when the row has no such column.
std::string TextoColuna(const data::DataSet& row, const char* name);
// The column as an amount ",0.00", right-aligned to `width` (0: not aligned).
std::string Valor(double amount, int width = 0);
// "DD DE MÊS DE YYYY" of the date column, the month upper-cased (letters a to z only).
std::string DataPorExtenso(const data::DataSet& row, const char* name);
// The due date, or "C/Apresen." when it is the issue date.
std::optional<std::string> VencimentoOuApresentacao(const DuplicataPagina& page);
// The three pieces of the amount in words as printed: accents removed, letters raised.
std::optional<std::string> Extenso1(const DuplicataPagina& page);
std::optional<std::string> Extenso2(const DuplicataPagina& page);
std::optional<std::string> Extenso3(const DuplicataPagina& page);
// cgc as a CNPJ for tipo_pessoa 'J', else as a CPF.
std::optional<std::string> DocumentoSacado(const DuplicataPagina& page);

}  // namespace korva::layouts
