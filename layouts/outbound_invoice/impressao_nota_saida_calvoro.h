#pragma once
// Calvoro's outbound invoices on its two pre-printed form models: Calvoro (RDprint4, 96 columns,
// the screen's printer dialog) and CalvoroNorte (RDprint, 166 columns, the pack's setup dialog).
#include "frame/print_entry/layout_entry.h"

namespace korva {

void Impressao_Nota_Saida_Calvoro(TF_Nota_Faturada** form);
void Impressao_Nota_Saida_CalvoroNorte(TF_Nota_Faturada** form);

}  // namespace korva
