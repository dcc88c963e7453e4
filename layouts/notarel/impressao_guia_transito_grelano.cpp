// The Grelano main plant's guide on the in-line shape, over the host's report rows at 17 cpi on the
// second print component: 10 items a page from line 15, the memo joined with the order's
// certificate observation for the print and set back afterwards, its lines justified to 72 behind
// "OBS:", reference values from the override boxes, and a closing block that names the plant by
// its S.I.F.
#include "layouts/notarel/impressao_guia_transito_grelano.h"

#include "layouts/notarel/inline_shape.h"

namespace korva {
namespace {

using layouts::InlineText;
using print::Fonte;

const layouts::InlineShapeLayout kGrelano{
    .printer = &TF_CertificadoInspecao::RDprint2,
    .pitch = print::FonteTamanho::S17cpp,
    .firstItemLine = 15,
    .blockLines = 10,
    .description = 6,
    .weight = 70,
    .weightWidth = 15,
    .quantity = 90,
    .quantityWidth = 9,
    .quantityField = "QUANTIDADE",
    .packing = 110,
    .packingField = "NATUREZA_VOLUME",
    .references = layouts::InlineReferences::Overrides,
    .emission = layouts::InlineEmission::EditOrReport,
    .memo = layouts::InlineMemo::Restored,
    .fillLength = 74,
    .fillColumn = 6,
    .labelColumn = 6,
    .labelFont = Fonte::comp17,
    .memoWidth = 72,
    .memoColumn = 12,
    .memoFont = Fonte::comp17,
    .memoFillText = "",
    .memoFillCount = 0,
    .memoKeepLines = 0,
    .closing = {{InlineText::NotesRow, 25, 22},
                {InlineText::Series, 25, 52},
                {InlineText::WeightTotal, 25, 70, Fonte::comp17, 15},
                {InlineText::QuantityTotal, 25, 90, Fonte::comp17, 9},
                {InlineText::Temperature, 25, 110},
                {InlineText::SenderPlant, 27, 90},
                {InlineText::BrandPlant, 28, 25},
                {InlineText::Consignee, 28, 90},
                {InlineText::OriginSplit, 29, 35},
                {InlineText::ShipperPlant, 29, 90},
                {InlineText::PlateRow, 30, 50},
                {InlineText::Destination, 30, 90},
                {InlineText::SealTime, 31, 35},
                {InlineText::SealNumberSif, 31, 90},
                {InlineText::ShippingPoint, 35, 54, Fonte::normal, 21},
                {InlineText::Day, 35, 91, Fonte::normal},
                {InlineText::Month, 35, 103, Fonte::normal},
                {InlineText::YearShort, 35, 132, Fonte::normal}},
};

}  // namespace

void Impressao_Guia_Transito_Grelano(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaEmLinha(kGrelano, **form);
}

}  // namespace korva
