// The Lumarte guide on the totals-printer shape: blocks of 9 items from line 13, closed by the
// form's Lumarte totals printer (or the one without freight when the company prints its data and
// adds no freight to the note); the typed consignee wins over the report's.
#include "layouts/notarel/impressao_guia_transito_lumarte.h"

#include "layouts/notarel/totals_shape.h"

namespace korva {
namespace {

const layouts::TotalsShapeLayout kLayout{
    .firstItemLine = 13,
    .blockLines = 9,
    .pageBreaks = true,
    .columnOffset = -5,
    .description = 15,
    .weight = 76,
    .quantity = 97,
    .packing = 113,
    .separatorColumn = 13,
    .consignee = layouts::TotalsConsignee::Override,
    .totals = &TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoLumarte,
    .semFreteChoice = true,
    .blockPrinter = nullptr,
    .separatorLength = 73,
    .appendCertificateObservation = false,
};

}  // namespace

void Impressao_Guia_Transito_Lumarte(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaTotais(kLayout, **form);
}

}  // namespace korva
