// The Lumarte certificate on the totals-printer shape: blocks of 10 items from line 12, every
// column moved 10 to the left under the "METODO_C" billing method, each block closed by the form's
// Lumarte certificate printer; "CONTINUA..." or, once a block's worth of items is printed,
// "FINALIZADO   " beside the last item row; then a separator and up to three pieces of the memo.
#include "layouts/notarel/impressao_certificado_sanitario_lumarte.h"

#include "layouts/notarel/totals_shape.h"

namespace korva {
namespace {

const layouts::TotalsShapeLayout kLayout{
    .firstItemLine = 12,
    .blockLines = 10,
    .pageBreaks = true,
    .columnOffset = 0,
    .columnOffsetMetodoC = -10,
    .description = 20,
    .weight = 98,
    .quantity = 117,
    .packing = 137,
    .quantityWidth = 12,
    .separatorColumn = 15,
    .consignee = layouts::TotalsConsignee::Report,
    .totals = &TF_CertificadoInspecao::ImprimeTotaisCertificadoSanitarioLumarte,
    .semFreteChoice = false,
    .blockPrinter = nullptr,
    .separatorLength = 89,
    .appendCertificateObservation = false,
    .observation = layouts::TotalsObservation::MemoPieces,
    .markColumn = 140,
    .stampTag = "/*PRG# 6111*/",
};

}  // namespace

void Impressao_Certificado_Sanitario_Lumarte(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaTotais(kLayout, **form);
}

}  // namespace korva
