// The Calvoro northern guide on the in-line shape, over the host's report rows: blocks of 12 items
// from line 11, one "*" line, the memo filled with " X" and cut to 8 lines, each line justified to
// 74 behind "OBS:", and a closing block at lines 24 to 34 dated today, with no city. Its origin
// moves to column 24 in the block that closes a page the items filled.
#include "layouts/notarel/impressao_guia_transito_calvoro_norte.h"

#include "layouts/notarel/inline_shape.h"

namespace korva {
namespace {

using layouts::InlineText;
using print::Fonte;

const layouts::InlineShapeLayout kCalvoroNorte{
    .printer = &TF_CertificadoInspecao::RDprint2,
    .pitch = std::nullopt,
    .firstItemLine = 11,
    .blockLines = 12,
    .description = 9,
    .weight = 76,
    .weightWidth = 15,
    .quantity = 97,
    .quantityWidth = 9,
    .quantityField = "QUANTIDADE",
    .packing = 110,
    .packingField = "NATUREZA_VOLUME",
    .references = layouts::InlineReferences::Report,
    .emission = layouts::InlineEmission::Today,
    .memo = layouts::InlineMemo::Kept,
    .fillLength = 74,
    .fillColumn = 9,
    .labelColumn = 9,
    .labelFont = Fonte::normal,
    .memoWidth = 74,
    .memoColumn = 9,
    .memoFont = Fonte::normal,
    .memoFillText = " X",
    .memoFillCount = 584,
    .memoKeepLines = 8,
    .closing = {{InlineText::NotesRow, 24, 22},
                {InlineText::Series, 24, 52},
                {InlineText::WeightTotal, 24, 76, Fonte::comp17, 15},
                {InlineText::QuantityTotal, 24, 96, Fonte::comp17, 10},
                {InlineText::Grades, 24, 116},
                {InlineText::SenderRow, 26, 86},
                {InlineText::Consignee, 27, 86},
                {InlineText::OriginRow, 28, 30, Fonte::comp17, 0, 24},
                {InlineText::ShipperRow, 28, 86},
                {InlineText::TransportMeans, 29, 28},
                {InlineText::Destination, 29, 86},
                {InlineText::SealTimeAlways, 30, 30},
                {InlineText::SealNumberSif, 30, 86},
                {InlineText::CopiesAlways, 31, 61},
                {InlineText::Day, 34, 78, Fonte::normal},
                {InlineText::Month, 34, 88, Fonte::normal},
                {InlineText::YearShort, 34, 128, Fonte::normal}},
};

}  // namespace

void Impressao_Guia_Transito_CalvoroNorte(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaEmLinha(kCalvoroNorte, **form);
}

}  // namespace korva
