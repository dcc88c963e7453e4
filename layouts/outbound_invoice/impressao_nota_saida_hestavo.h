#pragma once
// Hestavo's outbound invoice: one print job per note on a 100-line, 165-column form at eight
// lines per inch, at most 20 item lines a note, numbered from the company's sequence (or the
// typed number) as each note is printed.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void Impressao_Nota_Saida_Hestavo(TF_Nota_Faturada** form);

}  // namespace korva
