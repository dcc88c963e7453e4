// The Kastrelo guide on the block-printer shape: blocks of 12 items from line 12, no product check,
// the observation sources run together in lines of 125, and the brand four columns left while the
// transfer split is checked. The host's edible-layout flag chooses between two identical plans, so
// the guide has one.
#include "layouts/notarel/impressao_guia_transito_kastrelo.h"

#include "layouts/notarel/block_shape.h"

namespace korva {
namespace {

using layouts::BlockText;

const layouts::BlockShapeLayout kKastrelo{
    .printer = &TF_CertificadoInspecao::RDprint1,
    .edibleCheck = false,
    .edibleCheckTag = "",
    .firstItemLine = 12,
    .blockLines = 12,
    .itemBreakLines = 12,
    .validityLine = false,
    .description = 13,
    .weight = 75,
    .quantity = 95,
    .packing = 119,
    .continua = layouts::BlockPlace{24, 125},
    .consigneeRule = layouts::ConsigneeRule::Override,
    .referenceConsigneeLength = 0,
    .typedConsigneeLength = 34,
    .emissionRule = layouts::EmissionRule::EditOrToday,
    .observation = {.memoOnly = false, .separator = "", .width = 125, .column = 13},
    .closing = {{BlockText::Notes, 24, 33},            {BlockText::Series, 24, 64},
                {BlockText::WeightTotal, 24, 75},      {BlockText::QuantityTotal, 24, 95},
                {BlockText::Grades, 24, 119},          {BlockText::ShippingPoint, 25, 36},
                {BlockText::SenderReference, 25, 100}, {BlockText::Brand, 26, 34, false, 30},
                {BlockText::Consignee, 26, 104},       {BlockText::Origin, 27, 44},
                {BlockText::ShipperReference, 27, 102}, {BlockText::TransportPlate, 28, 36},
                {BlockText::Destination, 28, 97},      {BlockText::SealTime, 29, 45},
                {BlockText::SealNumber, 29, 101},      {BlockText::Copies, 30, 87},
                {BlockText::City, 33, 38, true},       {BlockText::Day, 33, 84, true},
                {BlockText::Month, 33, 95, true},      {BlockText::Year, 33, 132, true}},
};

}  // namespace

void ImpressaoGuiaTransitoKastrelo(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaBloco(kKastrelo, **form);
}

}  // namespace korva
