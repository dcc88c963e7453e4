#pragma once
// Grelano's outbound invoice: one job per note, sent to the printer port of the note's billing
// type, printed under the number the note already has, long notes carried over to further
// sheets. The notes of company 6 print on that company's own model of the form (through the
// print dialog, with IPI columns and due dates).
#include "frame/print_entry/layout_entry.h"

namespace korva {

void Impressao_Nota_Saida_Grelano(TF_Nota_Faturada** form);
// Company 6's model; reached only through Grelano's company routing.
void Impressao_Nota_Saida_Grelano_Morelha(TF_Nota_Faturada** form);

}  // namespace korva
