#pragma once
// The block-printer shape of the order-based certificate and transit-guide layouts: items in
// blocks of a fixed number of lines, each full block closed by the layout's block printer and
// marked "CONTINUA..." before a new page, the observation printed behind the items in lines
// padded with "*", the rest of the last block filled with "*" lines and the last closing block.
// After every item row the layout stores its reference values and the page totals into the form
// for VerificaDiversos.
//
// The block printer is always entered on the line after the item block, so its lines are fixed:
// a layout's closing block is a table of elements at absolute lines. ImprimeFormaBloco runs a
// BlockShapeLayout over the passed form.
#include <optional>
#include <string>
#include <vector>

#include "layouts/notarel/certificado_inspecao.h"
#include "platform/print/text_job.h"

namespace korva::layouts {

// What one element of a closing block prints; each follows the shared closing-block rules.
enum class BlockText {
  Notes,             // edit_notas when not empty, else NOTAS
  Series,            // edSerie
  WeightTotal,       // page weight total, ",0.000" right-aligned to 15
  QuantityTotal,     // page quantity total, ",0.000" right-aligned to 9
  Grades,            // edGrau1, one blank, edGrau2, always
  ShippingPoint,     // edtPontoEmbarque with the transfer split, else PONTO_EMBARQUE
  SenderRow,         // edtRemetente with the transfer split, else REMETENTE of the row
  SenderReference,   // edtRemetente with the transfer split, else the reference sender
  Brand,             // edtMarca with the transfer split, else MARCA
  Consignee,         // edit_consignatario when not empty, else "DIVERSOS" when decided, else the reference
  Origin,            // edtEstabelecimentoOrigem with the split, else ESTABELECIMENTO_ORIGEM, else MARCA - S.I.F SIF
  OriginBilling,     // as Origin, but nothing without the split when the billing method is "METODO_C"
  OriginMetodoC,     // as Origin, but nothing without the split unless the billing method is "METODO_C"
  ShipperRow,        // edtEmbarcador with the transfer split, else EMBARCADOR of the row
  ShipperReference,  // edtEmbarcador with the transfer split, else the reference shipper
  ShipperPlain,      // the reference shipper, always
  TransportPlate,    // "RODOVIARIO - " followed by PLACA_VEICULO
  TransportLabel,    // "RODOVIARIO"
  TransportMeans,    // MEIO_TRANSPORTE
  Destination,       // edit_destino when not empty, else "DIVERSOS" when decided, else DESTINO of the row
  SealTime,          // the time of AdrockDateTimeEdit3, only when set
  SealNumber,        // NUMERO_LACRE
  Copies,            // edVias in "00", only when greater than 0
  CopiesAlways,      // edVias in "00", also 0
  City,              // CIDADE of the row followed by ",", right-aligned to 24
  CityPlain,         // CIDADE of the row, right-aligned to 24
  Day,               // "DD" of the emission date
  Month,             // the month name of the emission date
  Year,              // "YY" of the emission date
  YearFull,          // "YYYY" of the emission date
};

struct BlockElement {
  BlockText text;
  int line;
  int column;
  bool normal = false;    // printed in `normal` instead of the layout's font
  int splitColumn = 0;    // another column while the transfer split is checked (0: the same)
};

// The reference consignee: the first row's CONSIGNATARIO as it stands, or the text of
// edit_consignatario when its trimmed text is not empty (optionally cut to a length).
enum class ConsigneeRule { Report, Override };

// The emission date: edit_data_emissao when set, else today; or today whatever the edit holds.
enum class EmissionRule { EditOrToday, Today };

// The observation sources: edObsGeral, Memo1 and DBMemo1 trimmed and joined by the separator, or
// the text of Memo1 alone.
struct ObservationSettings {
  bool memoOnly;
  const char* separator;  // "" or " "
  int width;              // characters a line, padded with "*"
  int column;
};

struct BlockPlace {
  // 0: the line the items reached; kLastPrintedLine: in the item loop the line printed last (an
  // item's or its validity's), behind the observation the line under the block. Neither is ever
  // below the line under the block.
  int line;
  int column;
};

constexpr int kLastPrintedLine = -1;

struct BlockShapeLayout {
  print::TRDprint TF_CertificadoInspecao::*printer;
  // Edible check over the selected orders before anything is printed; its tag.
  bool edibleCheck;
  const char* edibleCheckTag;
  // Program tag behind the SELECT of the lot stamp's cursor ("" for none).
  const char* stampTag = "";
  int firstItemLine;
  int blockLines;
  // A new page is opened before an item once this many lines of the block are used (an item
  // with its validity line takes two).
  int itemBreakLines;
  // With the host's "print validity" box checked, an item's producao_validade_produto goes on the
  // line under it, padded with "*" like an observation line.
  bool validityLine;
  int description, weight, quantity, packing;  // item columns
  int quantityWidth = 9;                       // the item quantity is right-aligned to it
  std::optional<BlockPlace> continua;          // where "CONTINUA..." marks a closed page
  ConsigneeRule consigneeRule;
  int referenceConsigneeLength;  // cut of the reference consignee (0: none)
  int typedConsigneeLength;      // cut of edit_consignatario in the closing block (0: none)
  EmissionRule emissionRule;
  ObservationSettings observation;
  std::vector<BlockElement> closing;
};

// Prints the document of the selected orders through the layout.
void ImprimeFormaBloco(const BlockShapeLayout& layout, TF_CertificadoInspecao& form);

}  // namespace korva::layouts
