#pragma once
// Grelanocp's outbound invoice: one print job per note on a 66-line, 96-column form at six lines
// per inch, on the printer port of the note's invoicing type, under the number the note already
// carries; a note of more than 13 item rows goes on over further forms (12 rows each) with carry
// lines, and every printed note is recorded under its company's series.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void Impressao_Nota_Saida_Grelanocp(TF_Nota_Faturada** form);

}  // namespace korva
