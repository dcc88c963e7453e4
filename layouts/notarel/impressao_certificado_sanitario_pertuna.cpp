// The Pertuna certificate on the full shape: it sets its own page (57 lines of 155 columns at 8
// lines an inch, 20 cpi) once the order's goods are known, prints everything in comp17 through
// RDprint1 and stamps the entry lots row by row. Edible goods take 16 item lines from line 20,
// inedible ones 11 from line 24. The sender is Pertuna itself unless the transfer split names
// another, the origin falls back to the row's S.I.F. and the transport names the truck's plate.
// An edible certificate dates the blocks of its page breaks by today's date unless the company
// prints its data; its last block, and every block of an inedible one, take the emission date.
#include "layouts/notarel/impressao_certificado_sanitario_pertuna.h"

#include "layouts/notarel/full_shape.h"

namespace korva {
namespace {

using layouts::FullShapeLayout;

// The customer's registered company name, the certificate's sender.
constexpr const char* kRemetentePertuna = "FRIGORIFICO PERTUNA LTDA";

const FullShapeLayout kPertuna{
    .printer = &TF_CertificadoInspecao::RDprint1,
    .geometry = layouts::PageGeometry{.lines = 57,
                                      .columns = 155,
                                      .linesPerInch = print::TamanhoLPP::Oito,
                                      .pitch = print::FonteTamanho::S20cpp},
    .programTag = "",
    .lotStamp = layouts::LotStamp::EveryRow,
    .font = print::Fonte::comp17,
    .firstItemLine = 20,
    .columnOffset = 0,
    .items = {.description = 8, .weight = 80, .quantity = 103, .packing = 122},
    .weightWidth = 15,
    .quantityWidth = 10,
    .observationWidth = 120,
    .observationColumn = 8,
    .cityWidth = 30,
    .transportPrefix = "ROD: ",
    .transportField = "PLACA_VEICULO",
    .emissionFallback = layouts::EmissionFallback::FirstRowDataEmissao,
    .edible = {.blockLines = 16,
               .closing = {.notes = {37, 30}, .series = {37, 60}, .weight = {37, 80}, .quantity = {37, 103},
                           .grades = {37, 122}, .shippingPoint = {40, 37}, .sender = {40, 106},
                           .brand = {41, 37}, .consignee = {41, 110}, .origin = {43, 49}, .shipper = {43, 110},
                           .transport = {44, 36}, .destination = {44, 106}, .sealTime = {44, 49},
                           .sealNumber = {45, 106}, .copies = {47, 88}, .city = {53, 64}, .day = {53, 101},
                           .month = {53, 115}, .year = {53, 150}},
               .todayUnlessDados = layouts::kItemBreak | layouts::kFinishBreak},
    .inedible = {.blockLines = 11,
                 .closing = {.notes = {36, 30}, .series = {36, 60}, .weight = {36, 78}, .quantity = {36, 100},
                             .grades = {39, 120}, .shippingPoint = {39, 37}, .sender = {39, 106},
                             .brand = {41, 37}, .consignee = {41, 106}, .origin = {43, 49}, .shipper = {43, 106},
                             .transport = {45, 36}, .destination = {45, 106}, .sealTime = {45, 49},
                             .sealNumber = {47, 110}, .copies = {50, 88}, .city = {53, 52}, .day = {53, 86},
                             .month = {53, 105}, .year = {53, 140}},
                 .firstItemLine = 24,
                 .items = layouts::ItemColumns{.description = 8, .weight = 78, .quantity = 100, .packing = 119}},
    .cursorTag = "/*PRG# 8165*/",
    .geometryAfterCheck = true,
    .fixedSender = kRemetentePertuna,
    .originEdtSif = false,
};

}  // namespace

void Impressao_Certificado_Sanitario_Pertuna(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaCompleta(kPertuna, **form);
}

}  // namespace korva
