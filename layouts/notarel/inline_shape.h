#pragma once
// The in-line shape of the order-based transit guides: items in blocks of a fixed number of rows,
// each full page closed in line by the closing block at absolute lines and a new page; at the end
// of the items one fill line of "*", then the lines of Memo1 behind an "OBS:" label (again on the
// first line of every further page), then the last closing block. These guides stamp no lot,
// check no product, print even without report rows and write no reference value or total into
// the form; only VerificaDiversos runs after every item row. ImprimeFormaEmLinha runs an
// InlineShapeLayout over the passed form.
#include <vector>

#include "layouts/notarel/certificado_inspecao.h"
#include "platform/print/text_job.h"

namespace korva::layouts {

// What one element of an in-line closing block prints; each prints exactly this and nothing else.
enum class InlineText {
  NotesRow,       // NOTAS of the current row
  Series,         // edSerie
  WeightTotal,    // page total of PESO, ",0.000" right-aligned to the element's width
  QuantityTotal,  // page total of the quantity source, ",0.00" right-aligned to the element's width
  Grades,         // edGrau1, one blank, edGrau2, whatever they hold
  SenderRow,      // REMETENTE of the current row
  Consignee,      // "DIVERSOS" when decided, otherwise the reference consignee
  OriginRow,      // ESTABELECIMENTO_ORIGEM of the current row, only when not empty
  ShipperRow,     // EMBARCADOR of the current row
  TransportMeans, // MEIO_TRANSPORTE of the current row
  Destination,    // "DIVERSOS" when decided, otherwise DESTINO of the current row
  SealTimeAlways, // the time of AdrockDateTimeEdit3, also when 0
  SealNumberSif,  // NUMERO_LACRE, " / S.I.F ", SIF of the current row
  CopiesAlways,   // edVias in "00", also 0
  Day,            // "DD" of the emission date
  Month,          // the month name of the emission date
  YearShort,      // "YY" of the emission date
};

struct InlineElement {
  InlineText text;
  int line;
  int column;
  print::Fonte font = print::Fonte::comp17;
  int width = 0;            // right-alignment width of totals
  int fullPageColumn = 0;   // another column in the block that closes a page the items filled (0: the same)
};

// How a line of Memo1 is printed behind the label.
enum class MemoLineRule {
  Justified,  // one blank, then the line through JustificaTexto to the width
};

struct InlineShapeLayout {
  print::TRDprint TF_CertificadoInspecao::*printer;
  int firstItemLine;
  int blockLines;
  int description;
  int weight, weightWidth;
  int quantity, quantityWidth;
  const char* quantityField;
  int packing;
  const char* packingField;
  int fillLength, fillColumn;  // the fill line, in `normal`
  int labelColumn;             // "OBS:"
  print::Fonte labelFont;
  MemoLineRule memoLine;
  int memoWidth, memoColumn;
  print::Fonte memoFont;
  // Before the observation Memo1 becomes its trimmed text followed by the fill text repeated, cut
  // to its first lines (no fill when the count is 0).
  const char* memoFillText;
  int memoFillCount;
  int memoKeepLines;
  std::vector<InlineElement> closing;
};

// Prints the guide of the report rows through the layout.
void ImprimeFormaEmLinha(const InlineShapeLayout& layout, TF_CertificadoInspecao& form);

}  // namespace korva::layouts
