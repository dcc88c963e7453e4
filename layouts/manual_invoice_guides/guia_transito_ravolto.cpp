// The Ravolto guide: 12 items, the observation in up to three pieces of 126 under a separator of
// 70 '*', and the form's Ravolto block. Under the company's calculation method "METODO_C" the
// items start on line 11 five columns left; otherwise on line 12 at the family's columns.
#include "frame/korva_lookups.h"
#include "layouts/manual_invoice_guides/guia_transito_avulso.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"
#include "platform/base/variant.h"

namespace korva {
namespace {

using layouts::GuiaTransitoAvulso;

// At the family's columns 15, 76, 97 and 113, "CONTINUA..." at 125, the separator and the pieces
// at 15; five columns left under "METODO_C".
GuiaTransitoAvulso GuiaRavolto(bool metodoC) {
  return {
      .firstLine = metodoC ? 11 : 12,
      .blockSize = 12,
      .shift = metodoC ? -5 : 0,
      .description = 15,
      .weight = 76,
      .quantity = 97,
      .packing = 113,
      .continuaColumn = 125,
      .observacao = GuiaTransitoAvulso::Observacao::Pecas,
      .observationWidth = 126,
      .observationColumn = 15,
      .separatorWidth = 70,
      .separatorColumn = 15,
      .closingBlock = [](TF_Rel_Nota_Avulsa_Certificado_Inspecao& form,
                         const std::string&) { form.ImprimeTotaisGuiaTransitoRavolto(); },
  };
}

}  // namespace

void impressaoGuiaTransitoAvulsoRavolto(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  const bool metodoC = VarToStr(ValorConfig("calculo_faturamento")) == "METODO_C";
  layouts::ImprimeGuiaTransitoAvulso(**form, GuiaRavolto(metodoC));
}

}  // namespace korva
