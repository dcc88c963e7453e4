#pragma once
// Olmatra's duplicatas: the receivables of the notes listed under CHAVE 1, each on its own page of
// the duplicata print component, its amount restated by the receivable's price index; nothing is
// written back.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void Impressao_Duplicata_Olmatra(TF_Nota_Faturada** form);

}  // namespace korva
