// The Kastrelo certificate on the block-printer shape: blocks of 11 items from line 12, checked for
// products over all selected orders, the consignee cut to the 34 characters its field holds, the
// observation sources joined by blanks in lines of 130.
#include "layouts/notarel/impressao_certificado_sanitario_kastrelo.h"

#include "layouts/notarel/block_shape.h"

namespace korva {
namespace {

using layouts::BlockText;

const layouts::BlockShapeLayout kKastrelo{
    .printer = &TF_CertificadoInspecao::RDprint1,
    .edibleCheck = true,
    .edibleCheckTag = "/*PRG#8992*/",
    .firstItemLine = 12,
    .blockLines = 11,
    .itemBreakLines = 11,
    .validityLine = false,
    .description = 7,
    .weight = 75,
    .quantity = 95,
    .packing = 120,
    .continua = layouts::BlockPlace{25, 125},
    .consigneeRule = layouts::ConsigneeRule::Override,
    .referenceConsigneeLength = 34,
    .typedConsigneeLength = 34,
    .emissionRule = layouts::EmissionRule::EditOrToday,
    .observation = {.memoOnly = false, .separator = " ", .width = 130, .column = 7},
    .closing = {{BlockText::Notes, 24, 25},           {BlockText::Series, 24, 55},
                {BlockText::WeightTotal, 24, 75},     {BlockText::QuantityTotal, 24, 95},
                {BlockText::Grades, 24, 120},         {BlockText::ShippingPoint, 26, 25},
                {BlockText::SenderReference, 26, 87}, {BlockText::Brand, 27, 23},
                {BlockText::Consignee, 27, 89},       {BlockText::Origin, 28, 32},
                {BlockText::ShipperReference, 28, 88}, {BlockText::TransportPlate, 29, 25},
                {BlockText::Destination, 29, 84},     {BlockText::SealTime, 30, 32},
                {BlockText::SealNumber, 30, 87},      {BlockText::Copies, 31, 64},
                {BlockText::Day, 34, 87, true},       {BlockText::Month, 34, 95, true},
                {BlockText::Year, 34, 132, true}},
};

}  // namespace

void ImpressaoCertificadoSanitarioKastrelo(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaBloco(kKastrelo, **form);
}

}  // namespace korva
