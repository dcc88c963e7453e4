// The Ismerto guide on the in-line shape, over the host's report rows at 17 cpi on RDprint2:
// 10 items a page from line 14, the memo joined with the order's certificate observation, each
// line cut to 72 behind "OBS:", the note's emission date while the company has a billing date,
// and a closing block at lines 24 to 35 whose shipping point, sender, brand, origin and shipper
// take the transfer-split boxes that hold a text.
#include "layouts/notarel/impressao_guia_transito_ismerto.h"

#include "layouts/notarel/inline_shape.h"
#include "layouts/services/layout_settings.h"

namespace korva {
namespace {

using layouts::InlineText;
using print::Fonte;

// The plant's inspection number: an installation setting.
std::string SifPlanta() { return layouts::ConfiguracaoLayout("ismerto_guide_plant_sif"); }

const layouts::InlineShapeLayout kIsmerto{
    .printer = &TF_CertificadoInspecao::RDprint2,
    .pitch = print::FonteTamanho::S17cpp,
    .firstItemLine = 14,
    .blockLines = 10,
    .description = 6,
    .weight = 70,
    .weightWidth = 15,
    .quantity = 90,
    .quantityWidth = 9,
    .quantityField = "QUANTIDADE",
    .packing = 110,
    .packingField = "NATUREZA_VOLUME",
    .references = layouts::InlineReferences::Report,
    .emission = layouts::InlineEmission::ReportWhenBilled,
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
    .closing = {{InlineText::NotesRow, 24, 25},
                {InlineText::Series, 24, 52},
                {InlineText::WeightTotal, 24, 70, Fonte::comp17, 15},
                {InlineText::QuantityTotal, 24, 90, Fonte::comp17, 9},
                {InlineText::Temperature, 24, 110},
                {InlineText::ShippingPointBox, 27, 31, Fonte::comp17, 21},
                {InlineText::SenderBox, 27, 90},
                {InlineText::BrandBox, 28, 25, Fonte::comp17, 0, 0, 0, 0, "ISMERTO - S.I.F.: ", &SifPlanta},
                {InlineText::Consignee, 28, 90},
                {InlineText::OriginBox, 29, 35},
                {InlineText::ShipperBox, 29, 90},
                {InlineText::PlateRow, 30, 50},
                {InlineText::Destination, 30, 90},
                {InlineText::SealTime, 31, 39},
                {InlineText::SealNumberSif, 31, 90},
                {InlineText::CopiesText, 32, 80},
                {InlineText::CityCompany, 35, 33, Fonte::normal, 30},
                {InlineText::Day, 35, 88, Fonte::normal},
                {InlineText::Month, 35, 99, Fonte::normal},
                {InlineText::YearShort, 35, 126, Fonte::normal}},
    .memoCut = true,
};

}  // namespace

void Impressao_Guia_Transito_Ismerto(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaEmLinha(kIsmerto, **form);
}

}  // namespace korva
