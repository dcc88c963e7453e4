#pragma once
// Yarbento's outbound invoice: 66 lines of 160 columns at 20 characters per inch, one job per
// note, printed under the number the note already has; long notes go on over further forms with
// the total carried over.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void Impressao_Nota_Saida_Yarbento(TF_Nota_Faturada** form);

}  // namespace korva
