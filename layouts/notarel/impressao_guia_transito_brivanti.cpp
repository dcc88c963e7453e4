// The Brivanti guide on the in-line shape, over its own report of the orders selected in the
// form's order grid (one row per note, product and composition line): every note on pages of its
// own, 15 items a page from line 12 on RDprint2, the memo filled with " X" and cut to 10 lines, at
// most five pieces of 126 of its text behind "OBS:", and a closing block at lines 27 to 39 dated
// today whose sender and shipper follow the plant rule.
#include "layouts/notarel/impressao_guia_transito_brivanti.h"

#include "frame/korva_clausula_in.h"
#include "layouts/notarel/inline_shape.h"
#include "layouts/notarel/relatorio_guia_composicao.h"
#include "layouts/services/layout_settings.h"

namespace korva {
namespace {

using layouts::InlineText;
using print::Fonte;

// The sender name that marks a guide of the plant itself, and the legal name it ships under:
// installation settings, with no plant until they are set.
std::string Planta() { return layouts::ConfiguracaoLayout("brivanti_guide_plant_name"); }
std::string EmbarcadorPlanta() { return layouts::ConfiguracaoLayout("brivanti_guide_plant_shipper"); }

// IN-list 0 gets the orders selected in the grid, then the guide's report is opened over them.
void SelecionaPedidos(TF_CertificadoInspecao& form) {
  LimpaClausulaIn(0);
  for (const data::Bookmark row : form.DBGrid2.SelectedRows) {
    form.Q_Pedidos.GotoBookmark(row);
    InsereClausulaIn(0, Variant(form.Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO").AsFloat()));
  }
  layouts::AbreRelatorioGuiaBrivanti(form.Q_Relatorio);
}

const layouts::InlineShapeLayout kBrivanti{
    .printer = &TF_CertificadoInspecao::RDprint2,
    .enter = &SelecionaPedidos,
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
    .references = layouts::InlineReferences::ReportPlant,
    .emission = layouts::InlineEmission::Today,
    .memo = layouts::InlineMemo::Kept,
    .fillLength = 74,
    .fillColumn = 5,
    .labelColumn = 5,
    .labelFont = Fonte::comp17,
    .memoWidth = 0,
    .memoColumn = 0,
    .memoFont = Fonte::normal,
    .memoFillText = " X",
    .memoFillCount = 2016,
    .memoKeepLines = 10,
    .closing = {{InlineText::NotesRow, 27, 18},
                {InlineText::Series, 27, 58},
                {InlineText::WeightTotal, 27, 76, Fonte::comp17, 15},
                {InlineText::QuantityTotal, 27, 96, Fonte::comp17, 9},
                {InlineText::Grades, 27, 122},
                {InlineText::ShippingPointRow, 29, 28},
                {InlineText::SenderReference, 29, 84},
                {InlineText::Fixed, 31, 28, Fonte::comp17, 0, 0, 0, 0, "CARIMBO OFICIAL"},
                {InlineText::Consignee, 31, 84},
                {InlineText::OriginRowOrSif, 32, 35},
                {InlineText::ShipperReference, 32, 86},
                {InlineText::TransportMeans, 34, 33},
                {InlineText::Destination, 34, 84, Fonte::comp17, 0, 0, 0, 86},
                {InlineText::SealTimeAlways, 35, 35},
                {InlineText::SealNumberSif, 35, 84},
                {InlineText::CopiesAlways, 37, 74},
                {InlineText::Day, 39, 98, Fonte::normal},
                {InlineText::Month, 39, 110, Fonte::normal},
                {InlineText::YearFull, 39, 128, Fonte::normal}},
    .observation = layouts::InlineObservation::Pieces,
    .footWidth = 126,
    .footColumn = 9,
    .piecesBelow = 631,
    .plant = {&Planta, 3, &EmbarcadorPlanta},
    .noteBreak = true,
};

}  // namespace

void Impressao_Guia_Transito_Brivanti(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaEmLinha(kBrivanti, **form);
}

}  // namespace korva
