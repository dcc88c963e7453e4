#pragma once
// Vantorra's outbound invoice: 66 lines of 160 columns at 20 characters per inch, one job per
// note on a single page, numbered as it is printed and recorded only when really printed; a note
// whose body needs more than 13 rows is refused.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void ImpressaoNotaSaidaVantorra(TF_Nota_Faturada** form);

}  // namespace korva
