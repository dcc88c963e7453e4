#pragma once
// Morvaldi's outbound invoices on its pre-printed form in condensed type (68 lines at 8 lines per
// inch): the newer model with IPI columns and the earlier one. Both print the selected notes in
// one job on the print component's printer, each note numbered and recorded before it is printed.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void ImpressaoNotaSaidaMorvaldiNovo(TF_Nota_Faturada** form);
void Impressao_Nota_Saida_Morvaldi(TF_Nota_Faturada** form);

}  // namespace korva
