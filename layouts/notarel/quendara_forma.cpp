#include "layouts/notarel/quendara_forma.h"

namespace korva::layouts {

BlockShapeLayout FormaQuendara(BlockText origin) {
  constexpr int K = -5;  // column offset of the whole form
  return {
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
      .continua = BlockPlace{0, K + 140},
      .consigneeRule = ConsigneeRule::Override,
      .referenceConsigneeLength = 0,
      .typedConsigneeLength = 0,
      .emissionRule = EmissionRule::EditOrToday,
      .observation = {.memoOnly = true, .separator = "", .width = 150, .column = K + 12},
      .closing = {{BlockText::Notes, 38, K + 25},
                  {BlockText::Series, 38, K + 83},
                  {BlockText::WeightTotal, 38, K + 98},
                  {BlockText::Grades, 38, K + 135},
                  {BlockText::ShippingPoint, 41, K + 34},
                  {BlockText::SenderReference, 41, K + 101},
                  {BlockText::Brand, 42, K + 33},
                  {BlockText::Consignee, 42, K + 103},
                  {origin, 43, K + 40},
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
}

}  // namespace korva::layouts
