#pragma once
// The "one form per note, no page overflow" family of outbound invoices: the notes of the
// screen's selection print one after the other in one job, each on its own pre-printed form;
// item rows run line after line whatever their number, and the blocks after them sit at fixed
// lines (the body remark at a line chosen by the number of items). Each note is numbered as it
// is printed and marked printed right after its form.
//
// A layout of the family is an OutboundFormLayout table: the component and page, the printer
// step, the number rule, and the positions, fonts and masks of its blocks.
#include <optional>
#include <string>
#include <vector>

#include "layouts/engine/placement.h"

namespace korva {
class TF_Nota_Faturada;
}

namespace korva::layouts {

enum class PrinterStepForm {
  // The screen's PrintDialog1 before anything is opened; a cancel ends the run untouched.
  PrintDialog,
  // The pack's setup dialog right after Abrir; a cancel discards the job and ends the run.
  Setup,
};

enum class ComponentForm { RDprint, RDprint1, RDprint4 };

struct TextPosition {
  int line;
  int column;
  FontSet font;
};

// A remark word-wrapped at `width`, one wrapped line a print line from `line` at `column`;
// `lastLine` 0 prints every line, otherwise the lines past it are dropped.
struct WrappedBlock {
  int line;
  int lastLine;
  int column;
  FontSet font;
  int width;
};

// Statements printed at the foot of a company's notes (the plant that made the goods).
struct FooterStatement {
  int codigoEmpresa;
  // Only notes of an order category below this one (0: any category).
  int categoriaAbaixoDe;
  std::vector<std::string> lines;
};

// The due dates of the note's instalments, for orders whose collection species is of type 'CO'.
struct DueDates {
  int column;
  FontSet font;
  int lineWithFooter;
  int lineWithoutFooter;
};

struct OutboundFormLayout {
  ComponentForm component;
  int lines;
  int columns;
  print::FonteTamanho standardFont;
  PrinterStepForm printerStep;

  // Numbering: the skip rule of numbers ending in six zeros, and whether a number of more than
  // six digits prints as its last six (else whole).
  bool skipZeroed;
  bool lastSixWhenLonger;
  TextPosition mark;  // "XX"
  std::vector<TextPosition> numbers;

  std::vector<Placement> head;
  std::optional<TextPosition> serverTime;  // the first five characters of the server's time
  TextPosition fiscalSeal;   // with UTILIZA_SELO_FISCAL = 1

  int firstItemLine;
  std::vector<LineColumn> itemColumns;
  // The invoicing method under which the items come from the per-item statement.
  std::string perItemMethod = "METODO_E";

  // Body remark (OBSERVACOES_CORPO): its first line by the number of items n (below 10, 11 or
  // 12, above 12; ten items continue on the line after the last item).
  int bodyLineBelowTen;
  int bodyLineElevenTwelve;
  int bodyLineAboveTwelve;
  WrappedBlock body;
  TextPosition remarks;  // OBSERVACOES, whole

  std::vector<Placement> totals;
  TextPosition freight;  // FRETE, or "0,00" when freight is not printed
  std::vector<Placement> transport;
  TextPosition volumeSpecies;  // ESPECIE_VOLUMES, or "DIVERSOS" for a last item of more than 1
  TextPosition netWeight;      // Q_PesoNota.PESO_LIQUIDO

  WrappedBlock observations;  // the rows of Q_Observacao
  // The observations follow the body remark on the lines after it (at the observations' column
  // and width), instead of starting at their own line.
  bool observationsAfterBody = false;
  // The tax lines at the foot of forms that carry them (the ICMS summary, the freight service).
  void (*taxBlock)(print::TRDprint& printer, TF_Nota_Faturada& form) = nullptr;
  std::optional<DueDates> dueDates;
  TextPosition footerFirstLine;  // further statement lines follow one a line
  std::vector<FooterStatement> footer;
  std::vector<Placement> stub;
};

// Prints the screen's selection through the layout.
void ImprimeNotaSaidaFormulario(const OutboundFormLayout& layout, TF_Nota_Faturada& form);

}  // namespace korva::layouts
