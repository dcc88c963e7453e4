// The Helvaro branch's guide on the full shape: the Ferunto guide with 18 item lines from line 16
// in both variants and its statements tagged. The edible variant prints the city and date one
// line lower in the blocks of pages the observation carries on to.
#include "layouts/notarel/impressao_guia_transito_ferunto_helvaro.h"

#include "layouts/notarel/full_shape.h"

namespace korva {
namespace {

using layouts::ClosingBlockPositions;
using layouts::FullShapeLayout;

constexpr ClosingBlockPositions kClosing{
    .notes = {35, 30}, .series = {35, 60}, .weight = {35, 80}, .quantity = {35, 103}, .grades = {35, 122},
    .shippingPoint = {37, 37}, .sender = {37, 106}, .brand = {39, 37}, .consignee = {39, 106},
    .origin = {41, 49}, .shipper = {41, 106}, .transport = {43, 36}, .destination = {43, 106},
    .sealTime = {45, 49}, .sealNumber = {45, 106}, .copies = {47, 99}, .city = {50, 64}, .day = {50, 101},
    .month = {50, 115}, .year = {50, 150}};

const FullShapeLayout kHelvaro{
    .printer = &TF_CertificadoInspecao::RDprint1,
    .geometry = std::nullopt,
    .programTag = "/*PRG# 8273*/",
    .lotStamp = layouts::LotStamp::FirstRow,
    .font = print::Fonte::comp17,
    .firstItemLine = 16,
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
               .closing = kClosing,
               .variations = {{layouts::kFinishBreak, false, &ClosingBlockPositions::city, {51, 64}},
                              {layouts::kFinishBreak, false, &ClosingBlockPositions::day, {51, 101}},
                              {layouts::kFinishBreak, false, &ClosingBlockPositions::month, {51, 115}},
                              {layouts::kFinishBreak, false, &ClosingBlockPositions::year, {51, 150}},
                              {layouts::kLastBlock, true, &ClosingBlockPositions::year, {50, 148}}}},
    .inedible = {.blockLines = 18, .closing = kClosing},
};

}  // namespace

void ImpressaoGuiaTransitoFeruntoHelvaro(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaCompleta(kHelvaro, **form);
}

}  // namespace korva
