// The Ferunto guide on the full shape: everything in comp17 through RDprint1 as the host set it
// up; the edible guide has 18 item lines, the inedible one 17, with the closing block one line
// higher (except origin, shipper, transport and destination) and the plates one column left.
#include "layouts/notarel/impressao_guia_transito_ferunto.h"

#include "layouts/notarel/full_shape.h"

namespace korva {
namespace {

using layouts::ClosingBlockPositions;
using layouts::FullShapeLayout;

const FullShapeLayout kFerunto{
    .printer = &TF_CertificadoInspecao::RDprint1,
    .geometry = std::nullopt,
    .programTag = "",
    .lotStamp = layouts::LotStamp::FirstRow,
    .font = print::Fonte::comp17,
    .firstItemLine = 17,
    .columnOffset = 0,
    .items = {.description = 8, .weight = 80, .quantity = 103, .packing = 122},
    .weightWidth = 15,
    .quantityWidth = 10,
    .observationWidth = 120,
    .observationColumn = 8,
    .cityWidth = 30,
    .transportPrefix = "ROD: ",
    .transportField = "PLACAS",
    .emissionFallback = layouts::EmissionFallback::Today,
    .edible = {.blockLines = 18,
               .closing = {.notes = {36, 30}, .series = {36, 60}, .weight = {36, 80}, .quantity = {36, 103},
                           .grades = {36, 122}, .shippingPoint = {38, 37}, .sender = {38, 107},
                           .brand = {40, 37}, .consignee = {40, 107}, .origin = {42, 49}, .shipper = {42, 107},
                           .transport = {44, 37}, .destination = {44, 107}, .sealTime = {47, 49},
                           .sealNumber = {47, 107}, .copies = {49, 104}, .city = {51, 64}, .day = {51, 101},
                           .month = {51, 115}, .year = {51, 150}},
               .variations = {{layouts::kLastBlock, true, &ClosingBlockPositions::year, {51, 148}}}},
    .inedible = {.blockLines = 17,
                 .closing = {.notes = {35, 30}, .series = {35, 60}, .weight = {35, 80}, .quantity = {35, 103},
                             .grades = {35, 122}, .shippingPoint = {37, 37}, .sender = {37, 107},
                             .brand = {39, 37}, .consignee = {39, 107}, .origin = {42, 49}, .shipper = {42, 107},
                             .transport = {44, 36}, .destination = {44, 107}, .sealTime = {46, 49},
                             .sealNumber = {46, 107}, .copies = {48, 104}, .city = {50, 64}, .day = {50, 101},
                             .month = {50, 115}, .year = {50, 150}}},
};

}  // namespace

void Impressao_Guia_Transito_Ferunto(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaCompleta(kFerunto, **form);
}

}  // namespace korva
