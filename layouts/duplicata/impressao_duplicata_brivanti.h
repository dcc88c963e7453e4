#pragma once
// Brivanti's and Lumarte's duplicatas: raw text records of 36 lines on their pre-printed forms,
// the screen's prepared duplicata statement, each printed receivable marked printed.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void Impressao_Duplicata_Brivanti(TF_Nota_Faturada** form);
void Impressao_Duplicata_Lumarte(TF_Nota_Faturada** form);

}  // namespace korva
