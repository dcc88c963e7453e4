#pragma once
// The in-line shape of the order-based transit guides: items in blocks of a fixed number of rows,
// each full page closed in line by the closing block at absolute lines and a new page; at the end
// of the items one fill line of "*", then the lines of Memo1 behind an "OBS:" label (again on the
// first line of every further page), then the last closing block. These guides stamp no lot,
// check no product, print even without report rows and write no reference value or total into
// the form; only VerificaDiversos runs after every item row. A layout may instead carry its
// observation in fixed-width pieces at the foot of every item page (InlineObservation::Foot).
// ImprimeFormaEmLinha runs an InlineShapeLayout over the passed form.
#include <optional>
#include <vector>

#include "layouts/notarel/certificado_inspecao.h"
#include "platform/print/text_job.h"

namespace korva::layouts {

// What one element of an in-line closing block prints; each prints exactly this and nothing else.
// "Split" texts are the transfer-split edit box while CheckBox2 is checked.
enum class InlineText {
  NotesRow,         // NOTAS of the current row
  Series,           // edSerie
  WeightTotal,      // page total of PESO, ",0.000" right-aligned to the element's width
  QuantityTotal,    // page total of the quantity source, ",0.00" right-aligned to the element's width
  Grades,           // edGrau1, one blank, edGrau2, whatever they hold
  Temperature,      // "Temp.: ", edGrau1, one blank, edGrau2
  SenderRow,        // REMETENTE of the current row
  SenderPlant,      // split edtRemetente, else SIF_EMPRESA, " - ", the reference sender
  SenderSplit,      // split edtRemetente, else the reference sender
  BrandPlant,       // split edtMarca, else NOME_FANTASIA, " - S.I.F.: ", SIF_EMPRESA
  Consignee,        // "DIVERSOS" when decided, otherwise the reference consignee
  OriginRow,        // ESTABELECIMENTO_ORIGEM of the current row, only when not empty
  OriginSplit,      // split edtEstabelecimentoOrigem, else ESTABELECIMENTO_ORIGEM
  OriginSplitOrSif, // split edtEstabelecimentoOrigem, else ESTABELECIMENTO_ORIGEM when set, else "S.I.F " SIF
  ShipperRow,       // EMBARCADOR of the current row
  ShipperPlant,     // split edtEmbarcador, else SIF_EMPRESA, " - ", the reference shipper
  ShipperSplit,     // split edtEmbarcador, else the reference shipper
  ShippingPoint,    // split edtPontoEmbarque, else PONTO_EMBARQUE, cut to the element's width when set
  StampLabel,       // "CARIMBO OFICIAL"
  TransportMeans,   // MEIO_TRANSPORTE of the current row
  PlateRow,         // PLACA_VEICULO of the current row
  Destination,      // "DIVERSOS" when decided, otherwise DESTINO of the current row
  CityRow,          // CIDADE of the current row
  SealTime,         // the time of AdrockDateTimeEdit3, only when not 0
  SealTimeAlways,   // the time of AdrockDateTimeEdit3, also when 0
  SealNumberSif,    // NUMERO_LACRE, " / S.I.F ", SIF of the current row
  Copies,           // edVias in "00", only when above 0
  CopiesAlways,     // edVias in "00", also 0
  Day,              // "DD" of the emission date
  Month,            // the month name of the emission date
  YearShort,        // "YY" of the emission date
  YearFull,         // "YYYY" of the emission date
};

// Which closing block is being printed: one that closes a page the items filled, one that closes
// a page the observation lines filled, or any other.
enum class InlineBlock { Items, Observation, Other };

struct InlineElement {
  InlineText text;
  int line;
  int column;
  print::Fonte font = print::Fonte::comp17;
  int width = 0;                   // right-alignment width of totals, cut of the shipping point
  int itemBreakColumn = 0;         // another column in a block that closes a page the items filled
  int observationBreakColumn = 0;  // another column in a block that closes a page of observation lines
  int diversosColumn = 0;          // another column while consignee and destination print "DIVERSOS"
};

// The reference values taken at the first row: the consignee of the row, or consignee, sender
// and shipper from the override edit boxes when their trimmed text is not empty; or the consignee
// so and sender and shipper by the plant rule: when REMETENTE is the layout's plant name, the
// legal name of the plant's company and the layout's plant shipper, whatever the boxes hold.
enum class InlineReferences { Report, Overrides, Plant };

// The emission date: today; edit_data_emissao when set and else data_emissao of the first row;
// or edit_data_emissao when set and else today.
enum class InlineEmission { Today, EditOrReport, EditOrToday };

// Where the observation goes: the fill line and Memo1's lines behind "OBS:" after the items; or
// a text of "*", "Obs:" and the trimmed memo cut in pieces of a fixed width, printed in the last
// lines of every page the items fill and after the items of the last page, whose remaining lines
// get pieces of "X" (with an empty memo only one fill line, when the items left room).
enum class InlineObservation { Memo, Foot };

// The plant rule of InlineReferences::Plant: the REMETENTE that names the plant, the company whose
// legal name is then the sender, and the shipper's text.
struct InlinePlant {
  std::string (*name)();
  int company;
  std::string (*shipper)();
};

// What happens to Memo1: kept as the layout leaves it; or joined with the first row's
// certificate observation for the print and set back at a normal end to the text it had (or to
// that text trimmed, when trimmed on entry as well).
enum class InlineMemo { Kept, Restored, RestoredTrimmed };

struct InlineShapeLayout {
  print::TRDprint TF_CertificadoInspecao::*printer;
  // Replaces the host's report statement before the first row is read (none: the host's rows).
  void (*openReport)(data::Query& report) = nullptr;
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
  // to its first lines (no fill when the count is 0).
  const char* memoFillText;
  int memoFillCount;
  int memoKeepLines;
  std::vector<InlineElement> closing;
  InlineObservation observation = InlineObservation::Memo;
  int footWidth = 0, footColumn = 0;  // the pieces of a foot observation, in comp17
  InlinePlant plant{};
};

// Prints the guide of the report rows through the layout.
void ImprimeFormaEmLinha(const InlineShapeLayout& layout, TF_CertificadoInspecao& form);

}  // namespace korva::layouts
