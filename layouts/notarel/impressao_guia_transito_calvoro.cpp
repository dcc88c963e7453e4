// The Calvoro guide on the in-line shape, over its own report (one row per product and
// composition line): blocks of 15 items from line 12 on RDprint2, the observation in pieces of 126
// at the foot of every page the items fill, "X" lines down to the end of the last page's item
// area (or one "*" line without a memo), and a closing block at lines 27 to 39 whose texts follow
// the transfer split and whose sender and shipper follow the plant rule.
#include "layouts/notarel/impressao_guia_transito_calvoro.h"

#include "layouts/notarel/inline_shape.h"
#include "layouts/notarel/relatorio_guia_composicao.h"
#include "layouts/services/layout_settings.h"

namespace korva {
namespace {

using layouts::InlineText;
using print::Fonte;

// The sender name that marks a guide of the plant itself: an installation setting, with no
// plant until it is set.
std::string Planta() { return layouts::ConfiguracaoLayout("calvoro_guide_plant_name"); }

// The shipper a plant guide names: the customer's company name unless the installation sets another.
std::string EmbarcadorPlanta() {
  const std::string embarcador = layouts::ConfiguracaoLayout("calvoro_guide_plant_shipper");
  return embarcador.empty() ? "FRIGORIFICO CALVORO LTDA" : embarcador;
}

const layouts::InlineShapeLayout kCalvoro{
    .printer = &TF_CertificadoInspecao::RDprint2,
    .enter = [](TF_CertificadoInspecao& form) { layouts::AbreRelatorioGuiaCalvoro(form.Q_Relatorio); },
    .pitch = std::nullopt,
    .firstItemLine = 12,
    .blockLines = 15,
    .description = 5,
    .weight = 76,
    .weightWidth = 15,
    .quantity = 96,
    .quantityWidth = 9,
    .quantityField = "QUANTIDADE",
    .packing = 115,
    .packingField = "NATUREZA_VOLUME",
    .references = layouts::InlineReferences::OverridesPlant,
    .emission = layouts::InlineEmission::EditOrToday,
    .memo = layouts::InlineMemo::Kept,
    .fillLength = 74,
    .fillColumn = 5,
    .labelColumn = 0,
    .labelFont = Fonte::normal,
    .memoWidth = 0,
    .memoColumn = 0,
    .memoFont = Fonte::comp17,
    .memoFillText = "",
    .memoFillCount = 0,
    .memoKeepLines = 0,
    .closing = {{InlineText::NotesRow, 27, 18},
                {InlineText::Series, 27, 58},
                {InlineText::WeightTotal, 27, 76, Fonte::comp17, 15},
                {InlineText::QuantityTotal, 27, 96, Fonte::comp17, 9},
                {InlineText::Grades, 27, 122},
                {InlineText::ShippingPoint, 29, 28},
                {InlineText::SenderSplit, 29, 84},
                {InlineText::Fixed, 31, 28, Fonte::comp17, 0, 0, 0, 0, "CARIMBO OFICIAL"},
                {InlineText::Consignee, 31, 84},
                {InlineText::OriginSplitOrSif, 32, 35},
                {InlineText::ShipperSplit, 32, 86},
                {InlineText::TransportMeans, 34, 33},
                {InlineText::Destination, 34, 84, Fonte::comp17, 0, 0, 0, 86},
                {InlineText::SealTimeAlways, 35, 35},
                {InlineText::SealNumberSif, 35, 84},
                {InlineText::Copies, 37, 74},
                {InlineText::CityRow, 39, 72},
                {InlineText::Day, 39, 98, Fonte::normal},
                {InlineText::Month, 39, 110, Fonte::normal},
                {InlineText::YearFull, 39, 128, Fonte::normal}},
    .observation = layouts::InlineObservation::Foot,
    .footWidth = 126,
    .footColumn = 5,
    .plant = {&Planta, 3, &EmbarcadorPlanta},
};

}  // namespace

void Impressao_Guia_Transito_Calvoro(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaEmLinha(kCalvoro, **form);
}

}  // namespace korva
