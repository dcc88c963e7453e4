// The Grelano guide of the Vintara establishment: the main plant's guide with 14 items a page on
// another grid, the memo trimmed on entry and set back trimmed, and a smaller closing block
// without shipping point, brand and origin, whose notes and series move in a block that closes a
// page of observation lines.
#include "layouts/notarel/impressao_guia_transito_grelano.h"

#include "layouts/notarel/inline_shape.h"

namespace korva {
namespace {

using layouts::InlineText;
using print::Fonte;

const layouts::InlineShapeLayout kGrelanoVintara{
    .printer = &TF_CertificadoInspecao::RDprint2,
    .pitch = print::FonteTamanho::S17cpp,
    .firstItemLine = 15,
    .blockLines = 14,
    .description = 4,
    .weight = 66,
    .weightWidth = 15,
    .quantity = 85,
    .quantityWidth = 9,
    .quantityField = "QUANTIDADE",
    .packing = 108,
    .packingField = "NATUREZA_VOLUME",
    .references = layouts::InlineReferences::Overrides,
    .emission = layouts::InlineEmission::EditOrReport,
    .memo = layouts::InlineMemo::RestoredTrimmed,
    .fillLength = 74,
    .fillColumn = 4,
    .labelColumn = 4,
    .labelFont = Fonte::normal,
    .memoWidth = 72,
    .memoColumn = 10,
    .memoFont = Fonte::normal,
    .memoFillText = "",
    .memoFillCount = 0,
    .memoKeepLines = 0,
    .closing = {{InlineText::NotesRow, 30, 23, Fonte::comp17, 0, 0, 27},
                {InlineText::Series, 30, 53, Fonte::comp17, 0, 0, 50},
                {InlineText::Temperature, 30, 108},
                {InlineText::WeightTotal, 30, 66, Fonte::comp17, 15},
                {InlineText::QuantityTotal, 30, 85, Fonte::comp17, 10},
                {InlineText::SenderPlant, 32, 88},
                {InlineText::Consignee, 33, 88},
                {InlineText::ShipperPlant, 34, 90},
                {InlineText::PlateRow, 35, 50},
                {InlineText::Destination, 35, 88},
                {InlineText::SealTime, 36, 35},
                {InlineText::SealNumberSif, 36, 88},
                {InlineText::Day, 40, 75, Fonte::normal},
                {InlineText::Month, 40, 98, Fonte::normal},
                {InlineText::YearFull, 40, 125, Fonte::normal}},
};

}  // namespace

void Impressao_Guia_Transito_Grelano_Vintara(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaEmLinha(kGrelanoVintara, **form);
}

}  // namespace korva
