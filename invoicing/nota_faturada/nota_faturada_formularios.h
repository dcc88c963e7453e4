#pragma once
// The outbound-note editor as the invoiced-notes screen reaches it while it is provided by its
// own unit.
#include <functional>
#include <string>

#include "platform/ui/form.h"

namespace korva {

class TF_DetailGrid2;

struct TFormulariosNotaFaturada {
  // Created by the screen with itself as owner when it is created; edits the screen's
  // Q_Nota_Fiscal.
  std::function<TF_DetailGrid2*(TComponent& owner)> criaEdicaoNotaSaida;  // F_Faturamento_Nota_Saida
  // The payment-condition code typed in the outbound-note editor ("0" when none).
  std::function<std::string()> codigoCondicaoPagamentoDigitado;
};

// The one registry of the module.
TFormulariosNotaFaturada& FormulariosNotaFaturada();

}  // namespace korva
