// The Dravena branch's guide on the full shape: the Ferunto guide on a shorter form, with 12 item
// lines in both variants and the vehicle's plate alone (no trailers). The inedible variant moves
// the transport right in the closing blocks of full item pages and of the last page.
#include "layouts/notarel/impressao_guia_transito_ferunto_dravena.h"

#include "layouts/notarel/full_shape.h"

namespace korva {
namespace {

using layouts::ClosingBlockPositions;
using layouts::FullShapeLayout;

constexpr ClosingBlockPositions kClosing{
    .notes = {29, 30}, .series = {29, 60}, .weight = {29, 85}, .quantity = {29, 106}, .grades = {29, 132},
    .shippingPoint = {33, 37}, .sender = {33, 107}, .brand = {35, 37}, .consignee = {35, 107},
    .origin = {37, 40}, .shipper = {37, 107}, .transport = {39, 34}, .destination = {39, 107},
    .sealTime = {41, 49}, .sealNumber = {41, 107}, .copies = {43, 85}, .city = {47, 64}, .day = {47, 101},
    .month = {47, 117}, .year = {47, 150}};

const FullShapeLayout kDravena{
    .printer = &TF_CertificadoInspecao::RDprint1,
    .geometry = std::nullopt,
    .programTag = "",
    .lotStamp = layouts::LotStamp::FirstRow,
    .font = print::Fonte::comp17,
    .firstItemLine = 17,
    .columnOffset = 0,
    .items = {.description = 8, .weight = 85, .quantity = 106, .packing = 130},
    .weightWidth = 15,
    .quantityWidth = 10,
    .observationWidth = 120,
    .observationColumn = 8,
    .cityWidth = 30,
    .transportPrefix = "ROD: ",
    .transportField = "PLACA_VEICULO",
    .emissionFallback = layouts::EmissionFallback::Today,
    .edible = {.blockLines = 12,
               .closing = kClosing,
               .variations = {{layouts::kLastBlock, true, &ClosingBlockPositions::year, {47, 148}}}},
    .inedible = {.blockLines = 12,
                 .closing = kClosing,
                 .variations = {{layouts::kItemBreak | layouts::kLastBlock, false, &ClosingBlockPositions::transport,
                                 {39, 37}}}},
};

}  // namespace

void Impressao_Guia_Transito_Ferunto_Dravena(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaCompleta(kDravena, **form);
}

}  // namespace korva
