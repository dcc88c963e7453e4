#pragma once
// Jorvesta's outbound invoice: a narrow 72-line, 83-column form in condensed fonts, one job per
// note opened in the preview window, the note's own number, the printer port of its invoicing
// type, receivables three to a line, items continued over further forms after 11 rows, the
// reduced-base ICMS lines and a seller line; a note not yet printed is recorded as printed.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void Impressao_Nota_Saida_Jorvesta(TF_Nota_Faturada** form);

}  // namespace korva
