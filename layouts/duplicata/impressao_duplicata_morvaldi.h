#pragma once
// Morvaldi's duplicatas: the open receivables listed under CHAVE 2, each composed on its own page
// of the duplicata print component with the special conditions asked once per call, a rural
// property's address in place of the buyer's and the receivable's remarks; a receivable whose
// printer dialog is confirmed is marked printed.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void Impressao_Duplicata_Morvaldi(TF_Nota_Faturada** form);

}  // namespace korva
