#pragma once
// The full shape of the order-based certificate and transit-guide layouts: an edible and an
// inedible variant in one layout, items in a fixed item area, the closing block printed in line
// at absolute lines after every full block and at the end, a budget of observation lines at the
// foot of the first and last page's item area, and the unused item lines voided with "x" lines.
//
// A layout of the shape is a FullShapeLayout table; ImprimeFormaCompleta runs it over the passed
// form.
#include <optional>
#include <string>
#include <vector>

#include "layouts/notarel/certificado_inspecao.h"
#include "layouts/notarel/order_checks.h"
#include "platform/print/text_job.h"

namespace korva::layouts {

struct BlockPosition {
  int line;
  int column;
};

// Where each element of the closing block stands (absolute lines).
struct ClosingBlockPositions {
  BlockPosition notes, series, weight, quantity, grades;
  BlockPosition shippingPoint, sender;
  BlockPosition brand, consignee;
  BlockPosition origin, shipper;
  BlockPosition transport, destination;
  BlockPosition sealTime, sealNumber;
  BlockPosition copies;
  BlockPosition city, day, month, year;
};

// Which closing block is being printed: at a full block of the item loop, at a page break while
// the end of the item area voids lines and prints the observation, or the last one.
enum ClosingMoment : unsigned {
  kItemBreak = 1,
  kFinishBreak = 2,
  kLastBlock = 4,
};

// A closing-block element that stands elsewhere in some of the blocks a variant prints: at the
// moments of the mask, and, when onlyWithDados, only while IMPRIME_DADOS_CERTIFICADO is 1.
struct ClosingVariation {
  unsigned moments;
  bool onlyWithDados;
  BlockPosition ClosingBlockPositions::*element;
  BlockPosition at;
};

struct ItemColumns {
  int description;
  int weight;
  int quantity;
  int packing;
};

// A company of the group that ships under its registered name: the reference shipper of a print
// whose first row is of that company, whatever edit_embarcador holds.
struct CompanyShipper {
  int company;  // CODIGO_EMPRESA of the first report row
  const char* name;
};

// What the edible flag switches: the item area's length and the closing block's places.
struct FullShapeVariant {
  int blockLines;
  ClosingBlockPositions closing;
  std::vector<ClosingVariation> variations{};
  // The closing blocks, by moment, whose day, month and year are today's unless
  // IMPRIME_DADOS_CERTIFICADO is 1 (the others always print the emission date).
  unsigned todayUnlessDados = 0;
  std::vector<CompanyShipper> companyShippers{};
  // Where this variant's item area starts and its item columns stand, when not the layout's.
  std::optional<int> firstItemLine{};
  std::optional<ItemColumns> items{};
};

// Page geometry a layout writes onto its print component before it prints.
struct PageGeometry {
  int lines;
  int columns;
  print::TamanhoLPP linesPerInch;
  print::FonteTamanho pitch;
};

// The emission date when edit_data_emissao is empty.
enum class EmissionFallback { Today, FirstRowDataEmissao };

// When the entry lots are stamped: once for the first row's order and product (the guides), or
// for every row's order and product as its pass of the item loop begins (the certificates).
enum class LotStamp { FirstRow, EveryRow };

struct FullShapeLayout {
  // The form's print component the layout prints through.
  print::TRDprint TF_CertificadoInspecao::*printer;
  std::optional<PageGeometry> geometry;
  // Tag of the edible check and the lot stamp statements ("" for none).
  std::string programTag;
  LotStamp lotStamp;
  print::FontSet font;
  int firstItemLine;
  int columnOffset;
  ItemColumns items;
  int weightWidth;    // ",0.000" right-aligned to it
  int quantityWidth;  // ",0.00" right-aligned to it
  int observationWidth;
  int observationColumn;
  int cityWidth;
  std::string transportPrefix;  // printed before the plates
  const char* transportField;   // PLACAS (vehicle and trailers) or PLACA_VEICULO
  EmissionFallback emissionFallback;
  FullShapeVariant edible;
  FullShapeVariant inedible;
  // A tag behind the SELECT of the lot stamp's cursor alone, the check and the stamp's UPDATE
  // keeping programTag ("" for none).
  std::string cursorTag = "";
  // Memo1 joins the observation untrimmed: line breaks at its end stay inside the text.
  bool memoUntrimmed = false;
  // The page geometry is written once the edible check has passed rather than on entry.
  bool geometryAfterCheck = false;
  // The sender while CheckBox2 is not ticked: this fixed text (the customer's registered name)
  // instead of the reference sender, which the layout then does not take.
  const char* fixedSender = nullptr;
  // The origin tries "SIF - " with EdtSIF before the row's S.I.F.
  bool originEdtSif = true;
};

// Prints the document of the selected orders through the layout: edible check of the order the
// report stands on (a stop with "Não há produtos para imprimir!" when it has no products), the
// document letter and the lot stamp of the first row's order and product, then the pages.
void ImprimeFormaCompleta(const FullShapeLayout& layout, TF_CertificadoInspecao& form);

}  // namespace korva::layouts
