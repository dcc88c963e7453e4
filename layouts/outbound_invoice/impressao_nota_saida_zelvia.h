#pragma once
// Zelvia's and Pertuna's outbound-invoice forms: the one-job-per-note flow of Hestavo's form at
// their own positions; Pertuna prints the load list's driver in place of the carrier and has no
// ICMS summary nor classification block.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void ImpressaoNotaSaidaZelvia(TF_Nota_Faturada** form);
void Impressao_Nota_Saida_Pertuna(TF_Nota_Faturada** form);

}  // namespace korva
