// The Dalmoro guide on the block-printer shape: blocks of 10 items from line 15, checked for
// products over all selected orders, the observation sources run together in lines of 132, the
// sender and shipper of the current row, copies always printed and today's date.
#include "layouts/notarel/impressao_guia_transito_dalmoro.h"

#include "layouts/notarel/block_shape.h"

namespace korva {
namespace {

using layouts::BlockText;

const layouts::BlockShapeLayout kDalmoro{
    .printer = &TF_CertificadoInspecao::RDprint1,
    .edibleCheck = true,
    .edibleCheckTag = "/*PRG#8637*/",
    .firstItemLine = 15,
    .blockLines = 10,
    .itemBreakLines = 10,
    .validityLine = false,
    .description = 5,
    .weight = 77,
    .quantity = 97,
    .packing = 114,
    .continua = layouts::BlockPlace{26, 125},
    .consigneeRule = layouts::ConsigneeRule::Report,
    .referenceConsigneeLength = 0,
    .typedConsigneeLength = 0,
    .emissionRule = layouts::EmissionRule::Today,
    .observation = {.memoOnly = false, .separator = "", .width = 132, .column = 5},
    .closing = {{BlockText::Notes, 26, 20},        {BlockText::Series, 26, 53},
                {BlockText::WeightTotal, 26, 77},  {BlockText::QuantityTotal, 26, 97},
                {BlockText::Grades, 26, 114},      {BlockText::ShippingPoint, 28, 34},
                {BlockText::SenderRow, 28, 90},    {BlockText::Brand, 29, 34},
                {BlockText::Consignee, 29, 90},    {BlockText::Origin, 30, 34},
                {BlockText::ShipperRow, 30, 90},   {BlockText::TransportPlate, 31, 34},
                {BlockText::Destination, 31, 90},  {BlockText::SealTime, 32, 34},
                {BlockText::SealNumber, 32, 90},   {BlockText::CopiesAlways, 34, 70},
                {BlockText::Day, 36, 95, true},    {BlockText::Month, 36, 108, true},
                {BlockText::Year, 36, 131, true}},
};

}  // namespace

void ImpressaoGuiaTransitoDalMoro(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaBloco(kDalmoro, **form);
}

}  // namespace korva
