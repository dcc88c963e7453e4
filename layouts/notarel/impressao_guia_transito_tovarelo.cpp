// The Tovarelo guide on the full shape: it sets its own page (48 lines of 136 columns at 8 lines
// an inch, 17 cpi), has one item area of 14 lines whatever the goods, observation lines of 131
// characters, and takes the first row's emission date when none is typed. The form's columns all
// stand 7 to the left of the usual grid; the columns below are the printed ones. The city and date
// line stands on line 49, below the page length the layout sets, where the form has it.
#include "layouts/notarel/impressao_guia_transito_tovarelo.h"

#include "layouts/notarel/full_shape.h"

namespace korva {
namespace {

using layouts::ClosingBlockPositions;
using layouts::FullShapeLayout;

constexpr ClosingBlockPositions kClosing{
    .notes = {33, 18}, .series = {33, 41}, .weight = {33, 68}, .quantity = {33, 86}, .grades = {33, 115},
    .shippingPoint = {36, 22}, .sender = {36, 83}, .brand = {38, 22}, .consignee = {38, 83},
    .origin = {40, 32}, .shipper = {40, 83}, .transport = {42, 25}, .destination = {42, 83},
    .sealTime = {44, 42}, .sealNumber = {44, 83}, .copies = {46, 81}, .city = {49, 33}, .day = {49, 73},
    .month = {49, 83}, .year = {49, 123}};

const FullShapeLayout kTovarelo{
    .printer = &TF_CertificadoInspecao::RDprint1,
    .geometry = layouts::PageGeometry{.lines = 48,
                                      .columns = 136,
                                      .linesPerInch = print::TamanhoLPP::Oito,
                                      .pitch = print::FonteTamanho::S17cpp},
    .programTag = "",
    .lotStamp = layouts::LotStamp::FirstRow,
    .font = print::Fonte::comp17,
    .firstItemLine = 17,
    .columnOffset = 0,
    .items = {.description = 1, .weight = 68, .quantity = 86, .packing = 108},
    .weightWidth = 15,
    .quantityWidth = 10,
    .observationWidth = 131,
    .observationColumn = 1,
    .cityWidth = 30,
    .transportPrefix = "ROD: ",
    .transportField = "PLACAS",
    .emissionFallback = layouts::EmissionFallback::FirstRowDataEmissao,
    .edible = {.blockLines = 14, .closing = kClosing},
    .inedible = {.blockLines = 14, .closing = kClosing},
};

}  // namespace

void Impressao_Guia_Transito_Tovarelo(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaCompleta(kTovarelo, **form);
}

}  // namespace korva
