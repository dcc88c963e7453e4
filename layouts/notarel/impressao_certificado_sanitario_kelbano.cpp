// The Kelbano certificate on the full shape: everything in comp17 through RDprint1 as the host set
// it up, every column four to the right of the form's grid (the columns below are the grid's), the
// item area from line 18 with 16 lines for edible goods and 14 for inedible ones, the entry lots
// stamped row by row. The observation keeps the line breaks that end the memo. The city line is
// dated by the emission date only when the company prints its data, otherwise by today's date. An
// inedible certificate of the group's Dravelto or Quintavo plant names that plant as shipper.
#include "layouts/notarel/impressao_certificado_sanitario_kelbano.h"

#include "layouts/notarel/full_shape.h"

namespace korva {
namespace {

using layouts::FullShapeLayout;

constexpr unsigned kEveryBlock = layouts::kItemBreak | layouts::kFinishBreak | layouts::kLastBlock;

const FullShapeLayout kKelbano{
    .printer = &TF_CertificadoInspecao::RDprint1,
    .geometry = std::nullopt,
    .programTag = "",
    .lotStamp = layouts::LotStamp::EveryRow,
    .font = print::Fonte::comp17,
    .firstItemLine = 18,
    .columnOffset = 4,
    .items = {.description = 8, .weight = 80, .quantity = 103, .packing = 122},
    .weightWidth = 15,
    .quantityWidth = 10,
    .observationWidth = 120,
    .observationColumn = 8,
    .cityWidth = 30,
    .transportPrefix = "ROD: ",
    .transportField = "PLACAS",
    .emissionFallback = layouts::EmissionFallback::FirstRowDataEmissao,
    .edible = {.blockLines = 16,
               .closing = {.notes = {35, 30}, .series = {35, 60}, .weight = {35, 80}, .quantity = {35, 103},
                           .grades = {35, 122}, .shippingPoint = {37, 37}, .sender = {37, 106},
                           .brand = {39, 37}, .consignee = {39, 106}, .origin = {41, 49}, .shipper = {41, 106},
                           .transport = {43, 36}, .destination = {43, 106}, .sealTime = {45, 49},
                           .sealNumber = {45, 106}, .copies = {47, 99}, .city = {49, 53}, .day = {49, 92},
                           .month = {49, 108}, .year = {49, 142}},
               .todayUnlessDados = kEveryBlock},
    .inedible = {.blockLines = 14,
                 .closing = {.notes = {34, 30}, .series = {34, 60}, .weight = {34, 78}, .quantity = {34, 100},
                             .grades = {34, 120}, .shippingPoint = {36, 37}, .sender = {36, 106},
                             .brand = {38, 37}, .consignee = {38, 106}, .origin = {40, 49}, .shipper = {40, 106},
                             .transport = {42, 36}, .destination = {42, 106}, .sealTime = {45, 49},
                             .sealNumber = {45, 106}, .copies = {47, 95}, .city = {49, 62}, .day = {49, 101},
                             .month = {49, 115}, .year = {49, 150}},
                 .todayUnlessDados = kEveryBlock,
                 // The registered names of the group's plants that ship inedible goods.
                 .companyShippers = {{2, "FRIGORIFICO DRAVELTO S/A"}, {6, "IND. COM. ALIM. QUINTAVO LTDA"}},
                 .items = layouts::ItemColumns{.description = 8, .weight = 78, .quantity = 100, .packing = 119}},
    .cursorTag = "/*PRG# 8159*/",
    .memoUntrimmed = true,
};

}  // namespace

void Impressao_Certificado_Sanitario_Kelbano(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaCompleta(kKelbano, **form);
}

}  // namespace korva
