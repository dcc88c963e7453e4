// The Jolvena certificate on the block-printer shape: blocks of 10 items from line 14, checked for
// products over all selected orders, the observation sources joined by blanks in lines of 132.
#include "layouts/notarel/impressao_certificado_sanitario_jolvena.h"

#include "layouts/notarel/block_shape.h"

namespace korva {
namespace {

using layouts::BlockText;

const layouts::BlockShapeLayout kJolvena{
    .printer = &TF_CertificadoInspecao::RDprint1,
    .edibleCheck = true,
    .edibleCheckTag = "/*PRG#8936*/",
    .firstItemLine = 14,
    .blockLines = 10,
    .itemBreakLines = 10,
    .validityLine = false,
    .description = 5,
    .weight = 78,
    .quantity = 95,
    .packing = 111,
    .continua = layouts::BlockPlace{25, 125},
    .consigneeRule = layouts::ConsigneeRule::Override,
    .referenceConsigneeLength = 0,
    .typedConsigneeLength = 0,
    .emissionRule = layouts::EmissionRule::EditOrToday,
    .observation = {.memoOnly = false, .separator = " ", .width = 132, .column = 5},
    .closing = {{BlockText::Notes, 24, 20},           {BlockText::Series, 24, 54},
                {BlockText::WeightTotal, 24, 78},     {BlockText::QuantityTotal, 24, 95},
                {BlockText::Grades, 24, 111},         {BlockText::ShippingPoint, 26, 25},
                {BlockText::SenderReference, 26, 93}, {BlockText::Brand, 27, 24},
                {BlockText::Consignee, 27, 94},       {BlockText::Origin, 28, 28},
                {BlockText::ShipperReference, 28, 93}, {BlockText::TransportPlate, 29, 25},
                {BlockText::Destination, 29, 92},     {BlockText::SealTime, 30, 29},
                {BlockText::SealNumber, 30, 93},      {BlockText::Copies, 31, 61},
                {BlockText::Day, 33, 95, true},       {BlockText::Month, 33, 105, true},
                {BlockText::Year, 33, 134, true}},
};

}  // namespace

// Both the passed pointer and the form pointer it holds must be non-null, since both are
// dereferenced unconditionally.
void ImpressaoCertificadoSanitarioJolvena(TF_CertificadoInspecao** form) {
  // The table holds RDprint1 as a pointer to member, so it names no printer object until it is
  // applied to a form; one constant table thus serves any form instance.
  layouts::ImprimeFormaBloco(kJolvena, **form);
}

}  // namespace korva
