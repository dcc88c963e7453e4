// The Ismerto guide: 10 items from line 14 three columns left of the family's columns, the
// observation in up to three pieces of 119 under a separator of 74 '*', a "CONTINUA..." column of
// its own at each kind of page break, and the form's Ismerto block.
#include "layouts/manual_invoice_guides/guia_transito_avulso.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"

namespace korva {
namespace {

using layouts::GuiaTransitoAvulso;

// Printed at 5, 70, 86 and 110; "CONTINUA..." at 122 after items, 60 before the observation, 97
// before its first piece and 87 before the others; the pieces at 12, the separator at 5.
const GuiaTransitoAvulso kGuiaIsmerto{
    .firstLine = 14,
    .blockSize = 10,
    .shift = -3,
    .description = 8,
    .weight = 73,
    .quantity = 89,
    .packing = 113,
    .continuaColumn = 125,
    .continuaBeforeObservationColumn = 63,
    .continuaFirstPieceColumn = 100,
    .continuaNextPieceColumn = 90,
    .observacao = GuiaTransitoAvulso::Observacao::Pecas,
    .observationWidth = 119,
    .observationColumn = 15,
    .separatorWidth = 74,
    .separatorColumn = 8,
    .closingBlock = [](TF_Rel_Nota_Avulsa_Certificado_Inspecao& form,
                       const std::string&) { form.ImprimeTotaisGuiaTransitoIsmerto(); },
};

}  // namespace

void Impressao_Guia_Transito_Avulso_Ismerto(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  layouts::ImprimeGuiaTransitoAvulso(**form, kGuiaIsmerto);
}

}  // namespace korva
