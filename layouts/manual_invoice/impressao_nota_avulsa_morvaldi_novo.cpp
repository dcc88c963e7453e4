// The newer Morvaldi form: the Morvaldi form with its item columns further left and the item's IPI
// rate and value after the ICMS rate.
#include "layouts/manual_invoice/impressao_nota_avulsa_morvaldi_novo.h"

#include "layouts/manual_invoice/formulario_morvaldi.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::Value;

// Describes the newer form as a table of item columns and two pieces of SQL, printed by the same
// ImprimeFormularioMorvaldi as the older form. The first piece adds the item's IPI rate and value
// as ALIQUOTA_IPI and VALOR_IPI, and the last column reads VALOR_IPI by that name. The second
// piece supplies two zeros to pair with them, so a column added to one piece needs its counterpart
// in the other.
layouts::FormularioMorvaldi MakeMorvaldiNovo() {
  return {.itemExtraColumns = ", I.IPI ALIQUOTA_IPI, I.IPI_VALOR VALOR_IPI",
          .observationExtraColumns = ", 0, 0",
          .itemColumns = {
              {24, kStandard, Value::Field("CODIGO_PRODUTO").Width(7)},
              {80, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
              {88, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA")},
              {88, kStandard, Value::Field("QUANTIDADE").Mask(",0.00").Width(10)},
              {96, kStandard, Value::Field("VALOR_UNITARIO").Mask("#,##0.00####").Width(12)},
              {111, kStandard, Value::Field("VALOR_TOTAL_PRODUTO").Mask("###,###,##0.00").Width(11)},
              {123, kStandard, Value::Derived(layouts::PercentualIcms).Width(3)},
              {127, kStandard, Value::Derived(layouts::PercentualIpi).Width(3)},
              {129, kStandard, Value::Field("VALOR_IPI").Mask("###,##0.00").Width(9)},
          }};
}

}  // namespace

void ImpressaoNotaAvulsaMorvaldiNovo(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  // Stays in use for later calls; it holds column rules, not note data.
  static const layouts::FormularioMorvaldi form = MakeMorvaldiNovo();
  layouts::ImprimeFormularioMorvaldi(form, *printer);
}

}  // namespace korva
