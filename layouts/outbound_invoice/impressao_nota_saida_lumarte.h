#pragma once
// Lumarte's outbound invoice: the screen's selection in one job after the Windows printer
// dialog, on the form's print component as it stands; each note numbered as it is printed, its
// items one a line, an optional promotional-discount block, the fiscal freight or ICMS summary
// block, and every note recorded with its number.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void Impressao_Nota_Saida_Lumarte(TF_Nota_Faturada** form);

}  // namespace korva
