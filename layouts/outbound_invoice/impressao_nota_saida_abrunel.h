#pragma once
// Abrunel's outbound invoice: one print job per note on a 96-line, 175-column form at eight lines
// per inch, under the number the note already carries; a note of more than 20 item rows goes on
// over further forms with carry lines, a page label and a stub on every form.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void Impressao_Nota_Saida_Abrunel(TF_Nota_Faturada** form);

}  // namespace korva
