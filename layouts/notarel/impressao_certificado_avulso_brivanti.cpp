// The Brivanti free-standing guide and certificate on the avulso shape. The guide: 15 items a
// page from line 12, "OBS:" in front of the observation, a page the items filled keeps its block
// when there is no observation, the block at lines 27 to 39 with the company's city and today's
// date. The certificate: 12 items a page from line 11, a continued page marked "CONTINUA...", the
// block at lines 24 to 34 dated today.
#include "layouts/notarel/impressao_certificado_avulso_brivanti.h"

#include "layouts/notarel/avulso_shape.h"

namespace korva {
namespace {

using layouts::AvulsoText;
using print::Fonte;

const layouts::AvulsoShapeLayout kGuia{
    .firstItemLine = 12,
    .itemsPerPage = 15,
    .observationLimit = 14,
    .description = 5,
    .weight = 76,
    .volume = 96,
    .volumeWidth = 9,
    .natureza = 115,
    .separatorLength = 74,
    .separatorColumn = 5,
    .observationColumn = 5,
    .observationLabel = "OBS:",
    .fullPageKeepsBlock = true,
    .continua = false,
    .observationRest = 0,
    .block = {{AvulsoText::NoteNumber, 27, 18},
              {AvulsoText::Series, 27, 58},
              {AvulsoText::WeightTotal, 27, 76, Fonte::comp17, 15},
              {AvulsoText::VolumeTotal, 27, 96, Fonte::comp17, 9},
              {AvulsoText::Grades, 27, 122},
              {AvulsoText::ShippingPoint, 29, 28},
              {AvulsoText::Sender, 29, 84},
              {AvulsoText::Fixed, 31, 28, Fonte::comp17, 0, "CARIMBO OFICIAL"},
              {AvulsoText::Consignee, 31, 84},
              {AvulsoText::Origin, 32, 35},
              {AvulsoText::Shipper, 32, 86},
              {AvulsoText::Transport, 34, 33},
              {AvulsoText::Destination, 34, 84},
              {AvulsoText::SealTime, 35, 35},
              {AvulsoText::SealNumberOrigin, 35, 84},
              {AvulsoText::Copies, 37, 74},
              {AvulsoText::City, 39, 72},
              {AvulsoText::Day, 39, 98, Fonte::normal},
              {AvulsoText::Month, 39, 110, Fonte::normal},
              {AvulsoText::YearFull, 39, 128, Fonte::normal}},
};

const layouts::AvulsoShapeLayout kCertificado{
    .firstItemLine = 11,
    .itemsPerPage = 12,
    .observationLimit = 12,
    .description = 9,
    .weight = 76,
    .volume = 97,
    .volumeWidth = 10,
    .natureza = 110,
    .separatorLength = 73,
    .separatorColumn = 9,
    .observationColumn = 9,
    .observationLabel = "",
    .fullPageKeepsBlock = false,
    .continua = true,
    .observationRest = 1,
    .block = {{AvulsoText::NoteNumber, 24, 22},
              {AvulsoText::Series, 24, 52},
              {AvulsoText::WeightTotal, 24, 76, Fonte::comp17, 15},
              {AvulsoText::VolumeTotal, 24, 97, Fonte::comp17, 10},
              {AvulsoText::Grades, 24, 116},
              {AvulsoText::Sender, 26, 86},
              {AvulsoText::Consignee, 27, 86},
              {AvulsoText::Shipper, 28, 86},
              {AvulsoText::Origin, 28, 36},
              {AvulsoText::Transport, 29, 29},
              {AvulsoText::Destination, 29, 86},
              {AvulsoText::SealTime, 30, 30},
              {AvulsoText::SealNumberOrigin, 30, 86},
              {AvulsoText::Copies, 31, 61},
              {AvulsoText::Day, 34, 76, Fonte::normal},
              {AvulsoText::Month, 34, 86, Fonte::normal},
              {AvulsoText::Year, 34, 126, Fonte::normal}},
};

}  // namespace

void Impressao_Guia_Transito_Avulso_Brivanti(TF_CertificadoInspecaoAvulsa** form) {
  layouts::ImprimeFormaAvulsa(kGuia, **form);
}

void Impressao_Certificado_Sanitario_Avulso_Brivanti(TF_CertificadoInspecaoAvulsa** form) {
  layouts::ImprimeFormaAvulsa(kCertificado, **form);
}

}  // namespace korva
