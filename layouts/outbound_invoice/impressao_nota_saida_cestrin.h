#pragma once
// Cestrin's outbound invoice: the notes the screen lists in its own key list, one job for the
// run on a 66-line, 80-column form at 17 characters per inch, under the stored or the typed
// number; a note of more than 18 item rows goes on over further sheets with carry lines, and
// every printed note is marked printed.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void Impressao_Nota_Saida_Cestrin(TF_Nota_Faturada** form);

}  // namespace korva
