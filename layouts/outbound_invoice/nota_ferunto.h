#pragma once
// The Ferunto family of outbound invoices: every selected note is a print job of its own (the
// user chooses printer or preview per note); its number is drawn as it is printed, its head
// carries the amount in words and its receivables (renumbered under the new number when the note
// is printed for real), and its body takes the item rows (products, text rows with their amount,
// body texts line by line), the ICMS-group observations and the freight sentence. A body too long
// for the sheet either refuses the note (single-sheet forms: a message, then the run stops) or
// continues on the next sheet with carry lines of the running total. Totals, transport, the
// order and producer lines, the SUFRAMA line or the ICMS summary and the pauta prices, the fiscal
// classifications, the driver and the stub follow at fixed lines; a printed, not previewed note is
// then recorded.
//
// A form of the family is a NotaFeruntoLayout table: its page, its placements and the few blocks
// only some forms carry.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "layouts/engine/placement.h"
#include "layouts/engine/print_run.h"
#include "layouts/outbound_invoice/page_break.h"

namespace korva {
class TF_Nota_Faturada;
}

namespace korva::layouts {

// VALOR_TOTAL in words, upper case, in slices of 80 characters without accents at `column`, the
// first on `line` and each further one on the next line; `maxSlices` 0 prints every slice.
struct ValorPorExtenso {
  int line;
  int column;
  int maxSlices;
};

// One receivable: number, due date and value (right-aligned to 10) at their columns.
struct SlotTitulo {
  int line;
  int number;
  int dueDate;
  int value;
};

// The note's receivables in its slots, in order; the rest is not printed. With `afterWords`
// each slot's line counts from the line where the amount in words ended (0 is that line).
struct TitulosNota {
  bool afterWords;
  std::vector<SlotTitulo> slots;
};

// The columns of the item rows. Product rows print `product` and, unless the note's SUFRAMA is
// valid, the ICMS rate; description rows (no product, no body text) their first 50 characters
// and a positive total; body-text rows their text line by line and a SUFRAMA discount other than
// 0 on the text's last line.
struct ColunasItem {
  std::vector<LineColumn> product;
  int rate;
  int description;
  int descriptionTotal;
  int bodyText;
  int bodyDiscount;
};

// The sentence of freight included in the price, as a body line when the note has freight.
enum class FraseFrete {
  None,
  Cif,
  // Companies of Mato Grosso do Sul print the freight's ICMS base, value and rate instead.
  CifOuIcmsMs,
};

// How a body that outgrows the sheet is handled.
struct FolhaCorpo {
  // Single sheet: more counted body lines than this refuse the note (0: continued sheets).
  int rowLimit = 0;
  // Continued sheets: body lines a sheet holds, and the carry lines and voided boxes of a sheet
  // that continues; the head is printed again on the next sheet.
  int pageLimit = 0;
  ContinuacaoFolha continuation{};
};

// The producer statement "MERCADORIA PRODUZIDA POR ... SIF ...", whole at its place, or its
// joined lines in pieces of `pieceLength` at `column` from `line`, one non-empty piece a line.
struct LinhaProdutor {
  int line;
  int column;
  int pieceLength = 0;
  int pieces = 0;
  // Companies whose producer is a layout setting, with its default.
  struct Setting {
    int empresa;
    const char* name;
    const char* fallback;
  };
  std::vector<Setting> settings;
};

// The note's ICMS lines (Q_Resumo), one a line after `lineBefore`, at the columns of code, base,
// observation (left-aligned to `observationWidth`), tax and rate.
struct ResumoIcms {
  int lineBefore;
  std::array<int, 5> columns;
  int observationWidth;
};

// Products whose price in the configured pauta table exceeds their unit price, at most 12: the
// caption "Pauta Fiscal:" once at its line and column, then per column pair a heading on `headingLine` and the products
// below it down to `lastLine`; a full column moves on by `step` and restarts after `restartLine`.
struct PautaFiscal {
  int captionLine;
  int captionColumn;
  int headingLine;
  int lastLine;
  int restartLine;
  int codeColumn;
  int priceColumn;
  int step;
};

// The items' fiscal classifications ("code-NCM"), from `line`, one a column, the columns filled
// left to right before the next line; `maxEntries` 0 prints them all.
struct Classificacoes {
  int line;
  std::vector<int> columns;
  int maxEntries;
};

// "Motorista: " and the load list's driver, cut to `length`.
struct LinhaMotorista {
  int line;
  int column;
  int length;
};

struct NotaFeruntoLayout {
  PageSetup page;
  std::string comment;  // program-number comment of the layout's own statements

  // Printed on the note's first sheet and again on each continued sheet.
  std::vector<Placement> head;
  std::optional<ValorPorExtenso> words;
  TitulosNota receivables;

  int lineBeforeItems;
  ColunasItem items;
  // Body-text rows: a carriage return that ends the text still takes a line.
  bool finalReturnTakesLine;
  // ICMS-group observations: the joined text in pieces of `observationLength` at
  // `observationColumn`, up to `observationPieces` (0: all).
  int observationColumn;
  int observationLength;
  int observationPieces;
  // A body shorter than 19 lines leaves a blank line before the freight sentence.
  bool blankBeforeFreight;
  FraseFrete freight;
  int freightColumn;
  FolhaCorpo sheet;

  // Totals and transport: the freight box prints "0,00" when freight is not printed.
  std::vector<Placement> totals;
  Placement freightBox;
  std::vector<Placement> transport;
  LinhaProdutor producer;
  Placement suframa;
  ResumoIcms summary;
  std::optional<PautaFiscal> pauta;
  Classificacoes classifications;
  LinhaMotorista driver;
  std::vector<Placement> stub;
  // A form's own block after the stub (Gavolta's receipt with the items once more).
  void (*extraBlock)(print::TRDprint& printer, TF_Nota_Faturada& form, const NoteContext& context) = nullptr;
};

// Prints the screen's selection (notes under CHAVE 0) through the layout. `estadoEmpresa` is the
// state of the company of the note at the screen's cursor (the Mato Grosso do Sul freight rule).
void ImprimeNotaFerunto(const NotaFeruntoLayout& layout, TF_Nota_Faturada& form, const std::string& estadoEmpresa);

}  // namespace korva::layouts
