// The Helvaro guide on the totals-printer shape, on one page: items from line 15, the memo with the
// order's certificate observation appended behind them, the form's Helvaro totals printer; the memo
// leaves the call with its former lines joined into one.
#include "layouts/notarel/impressao_guia_transito_helvaro.h"

#include "layouts/notarel/totals_shape.h"

namespace korva {
namespace {

const layouts::TotalsShapeLayout kLayout{
    .firstItemLine = 15,
    .blockLines = 9,
    .pageBreaks = false,
    .columnOffset = -5,
    .description = 12,
    .weight = 85,
    .quantity = 106,
    .packing = 122,
    .separatorColumn = 11,
    .consignee = layouts::TotalsConsignee::OverrideTrimmed,
    .totals = &TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoHelvaro,
    .semFreteChoice = false,
    .blockPrinter = nullptr,
    .separatorLength = 73,
    .appendCertificateObservation = true,
};

}  // namespace

void Impressao_Guia_Transito_Helvaro(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaTotais(kLayout, **form);
}

}  // namespace korva
