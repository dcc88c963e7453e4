#pragma once
// The in-line shape of the order-based transit guides: items in blocks of a fixed number of rows,
// each full page closed in line by the closing block at absolute lines and a new page; at the end
// of the items one fill line of "*", then the lines of Memo1 behind an "OBS:" label (again on the
// first line of every further page), then the last closing block. These guides stamp no lot,
// check no product, print even without report rows and write no reference value or total into
// the form; only VerificaDiversos runs after every item row. A layout may instead carry its
// observation in fixed-width pieces at the foot of every item page (InlineObservation::Foot), or
// print pieces of the memo's whole text one per memo line (InlineObservation::Pieces), and may
// start a page at every change of note. ImprimeFormaEmLinha runs an InlineShapeLayout over the
// passed form.
#include <optional>
#include <string>
#include <vector>

#include "layouts/notarel/certificado_inspecao.h"
#include "platform/print/text_job.h"

namespace korva::layouts {

// What one element of an in-line closing block prints; each prints exactly this and nothing else.
// "Split" texts are the transfer-split edit box while CheckBox2 is checked; "Box" texts are the
// box while CheckBox2 is checked and the box is not empty, else the current row's value.
enum class InlineText {
  NotesRow,         // NOTAS of the current row (the kept note number in a block that closes a note)
  Series,           // edSerie
  WeightTotal,      // page total of PESO, ",0.000" right-aligned to the element's width
  QuantityTotal,    // page total of the quantity source, ",0.00" right-aligned to the element's width
  Grades,           // edGrau1, one blank, edGrau2, whatever they hold
  Temperature,      // "Temp.: ", edGrau1, one blank, edGrau2
  SenderRow,        // REMETENTE of the current row
  SenderReference,  // the reference sender
  SenderPlant,      // split edtRemetente, else SIF_EMPRESA, " - ", the reference sender
  SenderSplit,      // split edtRemetente, else the reference sender
  SenderBox,        // box edtRemetente, else REMETENTE
  BrandPlant,       // split edtMarca, else NOME_FANTASIA, " - S.I.F.: ", SIF_EMPRESA
  BrandBox,         // edtMarca while split and not empty, else the element's fixed text and setting
  Consignee,        // "DIVERSOS" when decided, otherwise the reference consignee
  OriginRow,        // ESTABELECIMENTO_ORIGEM of the current row, only when not empty
  OriginRowOrSif,   // ESTABELECIMENTO_ORIGEM when set, else "S.I.F " SIF of the current row
  OriginSplit,      // split edtEstabelecimentoOrigem, else ESTABELECIMENTO_ORIGEM
  OriginSplitOrSif, // split edtEstabelecimentoOrigem, else as OriginRowOrSif
  OriginBox,        // box edtEstabelecimentoOrigem, else ESTABELECIMENTO_ORIGEM
  ShipperRow,       // EMBARCADOR of the current row
  ShipperReference, // the reference shipper
  ShipperPlant,     // split edtEmbarcador, else SIF_EMPRESA, " - ", the reference shipper
  ShipperSplit,     // split edtEmbarcador, else the reference shipper
  ShipperBox,       // box edtEmbarcador, else EMBARCADOR
  ShippingPointRow, // PONTO_EMBARQUE of the current row
  ShippingPoint,    // split edtPontoEmbarque, else PONTO_EMBARQUE, cut to the element's width when set
  ShippingPointBox, // box edtPontoEmbarque, else PONTO_EMBARQUE, cut to the element's width when set
  Fixed,            // the element's fixed text followed by its setting, when it has one
  TransportMeans,   // MEIO_TRANSPORTE of the current row
  PlateRow,         // PLACA_VEICULO of the current row
  Destination,      // "DIVERSOS" when decided, otherwise DESTINO of the current row
  CityRow,          // CIDADE of the current row, cut to the element's width when set
  CityCompany,      // CIDADE of Q_Empresa right-aligned to the element's width
  SealTime,         // the time of AdrockDateTimeEdit3, only when not 0
  SealTimeAlways,   // the time of AdrockDateTimeEdit3, also when 0
  SealNumberSif,    // NUMERO_LACRE, " / S.I.F ", SIF of the current row
  SealNumberSifSet, // the same, only when NUMERO_LACRE is not empty
  Copies,           // edVias in "00", only when above 0
  CopiesAlways,     // edVias in "00", also 0
  CopiesText,       // edVias as typed, unformatted
  Day,              // "DD" of the emission date
  Month,            // the month name of the emission date
  YearShort,        // "YY" of the emission date
  YearFull,         // "YYYY" of the emission date
};

// Which closing block is being printed: one that closes a page the items filled, one that closes
// a page the observation lines filled, one that closes a note's last page, or any other.
enum class InlineBlock { Items, Observation, Note, Other };

struct InlineElement {
  InlineText text;
  int line;
  int column;
  print::Fonte font = print::Fonte::comp17;
  int width = 0;                   // right-alignment width of totals and city, cut of other texts
  int itemBreakColumn = 0;         // another column in a block that closes a page the items filled
  int observationBreakColumn = 0;  // another column in a block that closes a page of observation lines
  int diversosColumn = 0;          // another column while consignee and destination print "DIVERSOS"
  const char* fixed = "";          // the fixed text of Fixed and BrandBox
  std::string (*setting)() = nullptr;  // what follows the fixed text (an installation setting)
};

// The reference values taken at the first row: the consignee of the row, or consignee, sender
// and shipper from the override edit boxes when their trimmed text is not empty, or from the row.
// The plant variants then apply the plant rule to sender and shipper: when REMETENTE is the
// layout's plant name, the legal name of the plant's company and the layout's plant shipper,
// whatever the boxes hold.
enum class InlineReferences { Report, Overrides, OverridesPlant, ReportPlant };

// The emission date: today; edit_data_emissao when set and else data_emissao of the first row;
// edit_data_emissao when set and else today; edit_data_emissao when set, else the billing date of
// the first row's company, else today; DATA_EMISSAO of the first row when the billing date of its
// company answers, else today.
enum class InlineEmission { Today, EditOrReport, EditOrToday, EditOrBilling, ReportWhenBilled };

// What happens to Memo1: kept as the layout leaves it; or joined with the first row's
// certificate observation for the print and set back at a normal end to the text it had (or to
// that text trimmed, when trimmed on entry as well).
enum class InlineMemo { Kept, Restored, RestoredTrimmed };

// Where the observation goes, after the items' fill line:
// - Memo: Memo1's lines behind "OBS:", each justified (or cut) to the memo width;
// - Foot: a text of "*", "Obs:" and the trimmed memo cut in pieces of a fixed width, printed in
//   the last lines of every page the items fill and after the items of the last page, whose
//   remaining lines get pieces of "X" (with an empty memo only one fill line, when there is room);
// - Pieces: Memo1's lines behind "OBS:", each line printing the next fixed-width piece of the
//   memo's whole text while the pieces stay below the layout's limit.
enum class InlineObservation { Memo, Foot, Pieces };

// The plant rule of the plant references: the REMETENTE that names the plant, the company whose
// legal name is then the sender, and the shipper's text.
struct InlinePlant {
  std::string (*name)();
  int company;
  std::string (*shipper)();
};

struct InlineShapeLayout {
  print::TRDprint TF_CertificadoInspecao::*printer;
  // Run on entry, before the first row is read: page geometry, a selection or a report statement
  // of the layout's own (none: the host's rows as they are).
  void (*enter)(TF_CertificadoInspecao& form) = nullptr;
  std::optional<print::FonteTamanho> pitch;  // default pitch written on entry
  int firstItemLine;
  int blockLines;
  int description;
  int weight, weightWidth;
  int quantity, quantityWidth;
  const char* quantityField;
  int packing;
  const char* packingField;
  InlineReferences references;
  InlineEmission emission;
  InlineMemo memo;
  int fillLength, fillColumn;  // the fill line, in `normal`
  int labelColumn;             // "OBS:"
  print::Fonte labelFont;
  int memoWidth, memoColumn;   // one blank, then the memo line through JustificaTexto to the width
  print::Fonte memoFont;
  // Before the observation Memo1 becomes its trimmed text followed by the fill text repeated, cut
  // to its first lines (no fill when the count is 0; a Pieces layout fills only a memo with text).
  const char* memoFillText;
  int memoFillCount;
  int memoKeepLines;
  std::vector<InlineElement> closing;
  InlineObservation observation = InlineObservation::Memo;
  int footWidth = 0, footColumn = 0;  // the pieces of Foot (comp17) and Pieces (memoFont) observations
  int piecesBelow = 0;                // Pieces: a piece is printed while it starts below this position
  InlinePlant plant{};
  bool noteBreak = false;        // every change of NOTAS closes the page with that note's block
  bool memoCut = false;          // memo lines are cut to the memo width instead of justified
  bool joinTrimmedMemo = true;   // the memo is trimmed before the observation is joined to it
  bool restoreOnFailure = false; // a failure sets Memo1 back before it leaves the layout
  bool clearDiversos = false;    // the DIVERSOS decision is cleared at a normal end
};

// Prints the guide of the report rows through the layout.
void ImprimeFormaEmLinha(const InlineShapeLayout& layout, TF_CertificadoInspecao& form);

}  // namespace korva::layouts
