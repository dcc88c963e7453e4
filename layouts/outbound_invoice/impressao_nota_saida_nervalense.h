#pragma once
// Nervalense's outbound-invoice form: the one-form-per-note engine on the screen's print dialog,
// the observations wrapped after the body remark, the ICMS or freight-service lines at the foot
// and the note written back after every form.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void Impressao_Nota_Saida_Nervalense(TF_Nota_Faturada** form);

}  // namespace korva
