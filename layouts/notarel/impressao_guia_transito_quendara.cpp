// The Quendara guide on the block-printer shape: blocks of 22 lines from line 15 with every
// column moved 5 to the left, an item's validity on the line under it when the host asks for it,
// the memo's text in lines of 150 padded with "*", "CONTINUA..." on the line the items reached,
// and a closing block at fixed lines 38 to 51 that prints the weight total only.
#include "layouts/notarel/impressao_guia_transito_quendara.h"

#include "layouts/notarel/block_shape.h"

namespace korva {
namespace {

using layouts::BlockText;

constexpr int K = -5;  // column offset of the whole form

const layouts::BlockShapeLayout kQuendara{
    .printer = &TF_CertificadoInspecao::RDprint1,
    .edibleCheck = false,
    .edibleCheckTag = "",
    .firstItemLine = 15,
    .blockLines = 22,
    .itemBreakLines = 21,
    .validityLine = true,
    .description = K + 12,
    .weight = K + 98,
    .quantity = K + 118,
    .packing = K + 135,
    .continua = layouts::BlockPlace{0, K + 140},
    .consigneeRule = layouts::ConsigneeRule::Override,
    .referenceConsigneeLength = 0,
    .typedConsigneeLength = 0,
    .emissionRule = layouts::EmissionRule::EditOrToday,
    .observation = {.memoOnly = true, .separator = "", .width = 150, .column = K + 12},
    .closing = {{BlockText::Notes, 38, K + 25},
                {BlockText::Series, 38, K + 83},
                {BlockText::WeightTotal, 38, K + 98},
                {BlockText::Grades, 38, K + 135},
                {BlockText::ShippingPoint, 41, K + 34},
                {BlockText::SenderReference, 41, K + 101},
                {BlockText::Brand, 42, K + 33},
                {BlockText::Consignee, 42, K + 103},
                {BlockText::OriginBilling, 43, K + 40},
                {BlockText::ShipperReference, 43, K + 100},
                {BlockText::TransportMeans, 44, K + 33},
                {BlockText::Destination, 44, K + 98},
                {BlockText::SealTime, 45, K + 48},
                {BlockText::SealNumber, 46, K + 30},
                {BlockText::Copies, 47, K + 99},
                {BlockText::CityPlain, 51, K + 72, true},
                {BlockText::Day, 51, K + 120, true},
                {BlockText::Month, 51, K + 129, true},
                {BlockText::YearFull, 51, K + 157, true}},
};

}  // namespace

void ImpressaoGuiaTransitoQuendara(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaBloco(kQuendara, **form);
}

}  // namespace korva
