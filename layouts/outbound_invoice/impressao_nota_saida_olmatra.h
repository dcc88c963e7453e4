#pragma once
// Olmatra's outbound invoice: the notes the screen lists in its own key list, one job for the run
// on RDprint3 (66 lines of 80 columns at 12 characters per inch); a note not printed before is
// numbered and written back before it prints, its instalments follow the receivables' currency
// index, its items (with product remarks) go on over further forms with carry lines, and a
// packaging declaration closes every note, which is then marked printed.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void Impressao_Nota_Saida_Olmatra(TF_Nota_Faturada** form);

}  // namespace korva
