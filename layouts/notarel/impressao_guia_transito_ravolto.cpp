// The Ravolto guide on the totals-printer shape: blocks of 12 items from line 11, closed by the
// form's Ravolto totals printer (or the one without freight when the company prints its data and
// adds no freight to the note).
#include "layouts/notarel/impressao_guia_transito_ravolto.h"

#include "layouts/notarel/totals_shape.h"

namespace korva {
namespace {

const layouts::TotalsShapeLayout kLayout{
    .firstItemLine = 11,
    .blockLines = 12,
    .pageBreaks = true,
    .columnOffset = -5,
    .description = 15,
    .weight = 73,
    .quantity = 97,
    .packing = 113,
    .separatorColumn = 13,
    .consignee = layouts::TotalsConsignee::Report,
    .totals = &TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoRavolto,
    .semFreteChoice = true,
    .blockPrinter = nullptr,
    .separatorLength = 73,
    .appendCertificateObservation = false,
};

}  // namespace

void ImpressaoGuiaTransitoRavolto(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaTotais(kLayout, **form);
}

}  // namespace korva
