#pragma once
// The switch of automatic entry taxes in the configuration (korva.config_korva): whether they
// are on, and from which day. Database errors reach the caller.
#include "platform/base/variant.h"

namespace korva::purchasing {

// True when the configuration has a row whose inicio_imposto_entrada_auto is set.
bool ImpostoEntradaAutomaticoAtivo();
// Null without a configuration row; otherwise inicio_imposto_entrada_auto as a date-time, a
// null column reading as date-time zero.
Variant InicioImpostoEntradaAutomatico();

}  // namespace korva::purchasing
