// The Quendara guide: 22 items from line 15 five columns left of the family's columns, the
// observation in joined rows of 150 padded with '*', and the form's Quendara block.
#include "layouts/manual_invoice_guides/guia_transito_avulso.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"

namespace korva {
namespace {

using layouts::GuiaTransitoAvulso;

// Printed at 7, 93, 113 and 130; "CONTINUA..." at 120; the observation at 7.
const GuiaTransitoAvulso kGuiaQuendara{
    .firstLine = 15,
    .blockSize = 22,
    .shift = -5,
    .description = 12,
    .weight = 98,
    .quantity = 118,
    .packing = 135,
    .continuaColumn = 125,
    .observacao = GuiaTransitoAvulso::Observacao::Linhas,
    .observationWidth = 150,
    .observationColumn = 12,
    .closingBlock = [](TF_Rel_Nota_Avulsa_Certificado_Inspecao& form,
                       const std::string&) { form.ImprimeTotaisGuiaTransitoQuendara(); },
};

}  // namespace

void ImpressaoGuiaTransitoAvulsoQuendara(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  layouts::ImprimeGuiaTransitoAvulso(**form, kGuiaQuendara);
}

}  // namespace korva
