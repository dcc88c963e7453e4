// The Morvaldi guide on the in-line shape, over the host's report rows on a 68-line page at
// 17 cpi: 19 items a page from line 19 (volumes and packing of the row), the memo joined with the
// order's certificate observation and justified to 74 behind "OBS:", reference values from the
// override boxes, the emission date typed or else the company's billing date, and a closing block
// at lines 39 to 54 naming the plant by its S.I.F. The memo goes back to its text, trimmed, also
// when the print fails, and the DIVERSOS decision is cleared after a print.
#include "layouts/notarel/impressao_guia_transito_morvaldi.h"

#include "layouts/notarel/inline_shape.h"
#include "layouts/services/layout_settings.h"

namespace korva {
namespace {

using layouts::InlineText;
using print::Fonte;

// The plant's inspection number: an installation setting.
std::string SifPlanta() { return layouts::ConfiguracaoLayout("morvaldi_guide_plant_sif"); }

void Geometria(TF_CertificadoInspecao& form) {
  form.RDprint2.TamanhoQteLinhas = 68;
  form.RDprint2.TamanhoQteLPP = print::TamanhoLPP::Oito;
  form.RDprint2.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
}

const layouts::InlineShapeLayout kMorvaldi{
    .printer = &TF_CertificadoInspecao::RDprint2,
    .enter = &Geometria,
    .pitch = std::nullopt,
    .firstItemLine = 19,
    .blockLines = 19,
    .description = 4,
    .weight = 73,
    .weightWidth = 15,
    .quantity = 95,
    .quantityWidth = 9,
    .quantityField = "NUMERO_VOLUMES",
    .packing = 115,
    .packingField = "EMBALAGEM",
    .references = layouts::InlineReferences::Overrides,
    .emission = layouts::InlineEmission::EditOrBilling,
    .memo = layouts::InlineMemo::RestoredTrimmed,
    .fillLength = 78,
    .fillColumn = 2,
    .labelColumn = 4,
    .labelFont = Fonte::comp17,
    .memoWidth = 74,
    .memoColumn = 8,
    .memoFont = Fonte::comp17,
    .memoFillText = "",
    .memoFillCount = 0,
    .memoKeepLines = 0,
    .closing = {{InlineText::NotesRow, 39, 19},
                {InlineText::Series, 39, 56},
                {InlineText::WeightTotal, 39, 73, Fonte::comp17, 15},
                {InlineText::QuantityTotal, 39, 95, Fonte::comp17, 10},
                {InlineText::ShippingPointRow, 42, 23, Fonte::comp20},
                {InlineText::SenderReference, 42, 84, Fonte::comp20},
                {InlineText::Fixed, 44, 23, Fonte::comp20, 0, 0, 0, 0, "MORVALDI"},
                {InlineText::Consignee, 44, 88, Fonte::comp20},
                {InlineText::Fixed, 46, 33, Fonte::comp20, 0, 0, 0, 0, "S.I.F.: ", &SifPlanta},
                {InlineText::ShipperReference, 46, 88, Fonte::comp20},
                {InlineText::TransportMeans, 48, 26, Fonte::comp20},
                {InlineText::Destination, 48, 84, Fonte::comp20},
                {InlineText::SealTime, 50, 23, Fonte::comp20},
                {InlineText::SealNumberSifSet, 50, 84, Fonte::comp20},
                {InlineText::CopiesAlways, 51, 71},
                {InlineText::CityRow, 54, 66, Fonte::comp17, 20},
                {InlineText::Day, 54, 97},
                {InlineText::Month, 54, 107},
                {InlineText::YearFull, 54, 127}},
    .joinTrimmedMemo = false,
    .restoreOnFailure = true,
    .clearDiversos = true,
};

}  // namespace

void Impressao_Guia_Transito_Morvaldi(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaEmLinha(kMorvaldi, **form);
}

}  // namespace korva
