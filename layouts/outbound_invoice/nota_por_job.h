#pragma once
// The "one job per note with an item-line limit" family of outbound invoices: every selected note
// is a print job of its own (the user chooses printer or preview per note), its number is drawn
// right before its head is printed, its receivables are renumbered after that number, its item
// rows (products, text rows and body observations) and the ICMS-group observations fill the item
// area, and a note whose item lines overflow that area stops the run with a message. Totals,
// transport, the SUFRAMA line or the ICMS summary and the pauta prices, and the fiscal
// classifications sit at fixed lines; a printed (not previewed) note is then recorded.
//
// A layout of the family is a NotaPorJobLayout table: page, positions, fonts and masks of its
// blocks, and the few blocks only some forms carry as switches or small functions.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "layouts/engine/placement.h"
#include "layouts/engine/print_run.h"

namespace korva {
class TF_Nota_Faturada;
}

namespace korva::layouts {

// The note's receivables side by side: number, due date and value on their lines, each
// right-aligned in 20 positions at the slot's column; receivables past the last slot are not
// printed.
struct DuplicataSlots {
  int numberLine;
  int dueLine;
  int valueLine;
  std::vector<int> columns;
};

// The columns of an item row: product rows print `product` (and the ICMS rate at `rateColumn`
// unless the note's SUFRAMA is valid); text rows and body observations print their text at
// `textColumn` and their amount, right-aligned 10, at `amountColumn`.
struct ItemColumns {
  std::vector<LineColumn> product;
  int rateColumn;
  int textColumn;
  int amountColumn;
};

// The note's ICMS lines under their heading (heading line, a row a line below it).
struct IcmsSummary {
  int headingLine;
};

// Products whose reference price in the configured price table exceeds their unit price: the
// heading on the two lines before `firstLine + 1`, rows from the line after `firstLine` down to
// `endLine`, then the next column pair 24 to the right; at most 12 rows.
struct PautaBlock {
  int firstLine;
  int endLine;
  int codeColumn;
  int priceColumn;
  std::string configQuery;  // reads tabela_pauta (the layout's program comment)
};

struct NotaPorJobLayout {
  PageSetup page;
  std::vector<Placement> head;  // the number through Value::NoteNumber()
  DuplicataSlots duplicatas;

  int lineBeforeItems;  // the first item row prints on the line after it
  int itemLineLimit;
  ItemColumns items;
  int observationColumn;  // the ICMS-group observations, 133 characters a line

  std::vector<Placement> totals;  // both totals lines but the freight box
  Placement freight;              // its value is replaced by "0,00" when freight is not printed
  Placement volumes;              // QUANTIDADE_VOLUMES, only when not 0
  std::vector<Placement> transport;
  // Blocks only some forms carry, after the transport block (Pertuna's driver).
  void (*extraBlock)(print::TRDprint& printer, const data::DataSet& note) = nullptr;

  Placement suframa;  // "CADASTRO SUFRAMA Nº " + SUFRAMA while it is valid
  std::optional<IcmsSummary> summary;
  PautaBlock pauta;
  std::optional<int> classificationLine;  // entries 1-4 on it, 5-8 on the next
  std::string classificationComment;      // the program comment of the classification query
};

// Prints the screen's selection (notes under CHAVE 0) through the layout.
void ImprimeNotaPorJob(const NotaPorJobLayout& layout, TF_Nota_Faturada& form);

// One of the note's fiscal classifications: its code and NCM.
struct Classificacao {
  std::string codigo;
  std::string ncm;
};
// The distinct fiscal classifications of the note's items in code order; `comentario` is the
// layout's program comment.
std::vector<Classificacao> ClassificacoesNota(const data::DataSet& note, const std::string& comentario);

// The note's fiscal classifications ("code-NCM"), four a line at `colunas` on `linha` and the
// next line; the ninth and later are left out. `comentario` is the layout's program comment.
void ImprimeClassificacoes(print::TRDprint& printer, int linha, const std::string& comentario,
                           const data::DataSet& note, const std::array<int, 4>& colunas, FontSet fonte);

// A column of the company parameters; 0 when the data set is closed, empty or the column Null.
double Parametro(const data::Query& parametros, const char* coluna);

// True when the note's SUFRAMA registration is valid on its emission date (the validity date
// itself counts).
bool SuframaValida(const data::DataSet& note);

// The customer's document as the forms print it: 'J' 99.999.999/9999-99, 'E' the fixed
// "00.000.000/0000-00", any other type 999.999.999-99, cut from the digits as they stand.
std::string DocumentoPessoa(const std::string& tipo, const std::string& digitos);

}  // namespace korva::layouts
