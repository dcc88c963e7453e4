#pragma once
// The full shape of the order-based certificate and transit-guide layouts: an edible and an
// inedible variant in one layout, items in a fixed item area, the closing block printed in line
// at absolute lines after every full block and at the end, a budget of observation lines at the
// foot of the first and last page's item area, and the unused item lines voided with "x" lines.
//
// A layout of the shape is a FullShapeLayout table; Imprime runs it over the passed form.
#include <string>

#include "layouts/notarel/certificado_inspecao.h"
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
  // The year's column in the last closing block when IMPRIME_DADOS_CERTIFICADO is 1.
  int yearColumnLastWithDados;
};

// What the edible flag switches: the item area's length and the closing block's lines.
struct FullShapeVariant {
  int blockLines;
  ClosingBlockPositions closing;
};

struct ItemColumns {
  int description;
  int weight;
  int quantity;
  int packing;
};

struct FullShapeLayout {
  // The form's print component the layout prints through.
  print::TRDprint TF_CertificadoInspecao::*printer;
  print::FontSet font;
  int firstItemLine;
  int columnOffset;
  ItemColumns items;
  int weightWidth;    // ",0.000" right-aligned to it
  int quantityWidth;  // ",0.00" right-aligned to it
  int observationWidth;
  int observationColumn;
  int cityWidth;
  std::string transportPrefix;  // printed before PLACAS
  FullShapeVariant edible;
  FullShapeVariant inedible;
};

// Prints the document of the selected orders through the layout: edible check of the order the
// report stands on (a stop with "Não há produtos para imprimir!" when it has no products), the
// document letter and the lot stamp of the first row's order and product, then the pages.
void ImprimeFormaCompleta(const FullShapeLayout& layout, TF_CertificadoInspecao& form);

}  // namespace korva::layouts
