#pragma once
// Nervalense's duplicatas: raw text records of 36 lines, from its own statement (the duplicata
// receivables of the notes, or the payment condition's instalments of a note without any);
// nothing is written back.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void Impressao_Duplicata_Nervalense(TF_Nota_Faturada** form);

}  // namespace korva
