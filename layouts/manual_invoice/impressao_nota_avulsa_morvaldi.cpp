// The Morvaldi form's item row: code, situation, unit, quantity, unit price, total and ICMS rate.
#include "layouts/manual_invoice/impressao_nota_avulsa_morvaldi.h"

#include "layouts/manual_invoice/formulario_morvaldi.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::Value;

// Describes the form as one table of item columns and two pieces of SQL, and leaves the printing
// to ImprimeFormularioMorvaldi, which gets the description and the printer. The columns name
// fields of the item row, apart from the ICMS rate, which a shared function derives.
layouts::FormularioMorvaldi MakeMorvaldi() {
  return {.itemExtraColumns = "",
          .observationExtraColumns = "",
          .itemColumns = {
              {24, kStandard, Value::Field("CODIGO_PRODUTO").Width(7)},
              {89, kStandard, Value::Field("CODIGO_SITUACAO_TRIBUTARIA")},
              {93, kStandard, Value::Field("CODIGO_UNIDADE_MEDIDA")},
              {95, kStandard, Value::Field("QUANTIDADE").Mask(",0.00").Width(10)},
              {105, kStandard, Value::Field("VALOR_UNITARIO").Mask("#,##0.00####").Width(12)},
              {120, kStandard, Value::Field("VALOR_TOTAL_PRODUTO").Mask("###,###,##0.00").Width(11)},
              {133, kStandard, Value::Derived(layouts::PercentualIcms).Width(5)},
          }};
}

}  // namespace

void Impressao_Nota_Avulsa_Morvaldi(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  // Built on the first call and kept for later ones, so it must hold nothing of a single note or
  // printer.
  static const layouts::FormularioMorvaldi form = MakeMorvaldi();
  layouts::ImprimeFormularioMorvaldi(form, *printer);
}

}  // namespace korva
