#include "layouts/notarel/quendara_fechamento.h"

namespace korva::layouts {

std::vector<BlockElement> FechamentoQuendara(BlockText origin) {
  constexpr int K = kQuendaraOffset;
  return {{BlockText::Notes, 38, K + 25},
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
          {BlockText::YearFull, 51, K + 157, true}};
}

}  // namespace korva::layouts
