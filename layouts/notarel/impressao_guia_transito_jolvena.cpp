// The Jolvena guide on the block-printer shape, in two variants chosen by the host's edible-layout
// flag: edible goods in blocks of 12 from line 16, inedible goods in blocks of 9 from line 15, each
// with its own closing block. No product check; the observation sources run together in lines of
// 128.
#include "layouts/notarel/impressao_guia_transito_jolvena.h"

#include "layouts/notarel/block_shape.h"

namespace korva {
namespace {

using layouts::BlockText;

const layouts::BlockShapeLayout kJolvenaComestivel{
    .printer = &TF_CertificadoInspecao::RDprint1,
    .edibleCheck = false,
    .edibleCheckTag = "",
    .firstItemLine = 16,
    .blockLines = 12,
    .itemBreakLines = 12,
    .validityLine = false,
    .description = 8,
    .weight = 70,
    .quantity = 90,
    .packing = 114,
    .continua = layouts::BlockPlace{30, 125},
    .consigneeRule = layouts::ConsigneeRule::Override,
    .referenceConsigneeLength = 0,
    .typedConsigneeLength = 0,
    .emissionRule = layouts::EmissionRule::EditOrToday,
    .observation = {.memoOnly = false, .separator = "", .width = 128, .column = 8},
    .closing = {{BlockText::Notes, 29, 32},            {BlockText::Series, 29, 63},
                {BlockText::WeightTotal, 29, 70},      {BlockText::QuantityTotal, 29, 90},
                {BlockText::Grades, 29, 114},          {BlockText::ShippingPoint, 31, 27},
                {BlockText::SenderReference, 31, 98},  {BlockText::Brand, 33, 26},
                {BlockText::Consignee, 33, 103},       {BlockText::Origin, 35, 35},
                {BlockText::ShipperReference, 35, 102}, {BlockText::TransportPlate, 37, 28},
                {BlockText::Destination, 37, 97},      {BlockText::SealTime, 39, 36},
                {BlockText::SealNumber, 39, 100},      {BlockText::Copies, 41, 75},
                {BlockText::City, 49, 50, true},       {BlockText::Day, 49, 92, true},
                {BlockText::Month, 49, 103, true},     {BlockText::Year, 49, 134, true}},
};

const layouts::BlockShapeLayout kJolvenaNaoComestivel{
    .printer = &TF_CertificadoInspecao::RDprint1,
    .edibleCheck = false,
    .edibleCheckTag = "",
    .firstItemLine = 15,
    .blockLines = 9,
    .itemBreakLines = 9,
    .validityLine = false,
    .description = 8,
    .weight = 70,
    .quantity = 90,
    .packing = 110,
    .continua = layouts::BlockPlace{26, 125},
    .consigneeRule = layouts::ConsigneeRule::Override,
    .referenceConsigneeLength = 0,
    .typedConsigneeLength = 0,
    .emissionRule = layouts::EmissionRule::EditOrToday,
    .observation = {.memoOnly = false, .separator = "", .width = 128, .column = 8},
    .closing = {{BlockText::Notes, 25, 25},           {BlockText::Series, 25, 57},
                {BlockText::WeightTotal, 25, 70},     {BlockText::QuantityTotal, 25, 90},
                {BlockText::Grades, 25, 110},         {BlockText::ShippingPoint, 27, 32},
                {BlockText::SenderReference, 27, 92}, {BlockText::Brand, 28, 30},
                {BlockText::Consignee, 28, 97},       {BlockText::Origin, 29, 37},
                {BlockText::ShipperRow, 29, 95},      {BlockText::TransportLabel, 30, 30},
                {BlockText::ShipperPlain, 30, 55},    {BlockText::Destination, 30, 90},
                {BlockText::SealTime, 31, 39},        {BlockText::SealNumber, 31, 92},
                {BlockText::Copies, 33, 78},          {BlockText::City, 35, 50, true},
                {BlockText::Day, 35, 95, true},       {BlockText::Month, 35, 108, true},
                {BlockText::Year, 35, 134, true}},
};

}  // namespace

void ImpressaoGuiaTransitoJolvena(TF_CertificadoInspecao** form) {
  // Both pointer levels are dereferenced without a test, so the caller must pass a live form.
  TF_CertificadoInspecao& f = **form;
  // Zero picks the inedible layout and any other value the edible one. The flag is read once per
  // call, so a whole guide keeps one layout, and the host has to set it beforehand.
  layouts::ImprimeFormaBloco(f.layout_comestivel != 0 ? kJolvenaComestivel : kJolvenaNaoComestivel, f);
}

}  // namespace korva
