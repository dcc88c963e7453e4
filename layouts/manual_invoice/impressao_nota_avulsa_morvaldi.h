#pragma once
// The Morvaldi customer's manual-invoice form (68 lines at 8 lpi, 17 cpi, no printer question).
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Avulsa_Morvaldi(void* owner, print::TRDprint* printer);

}  // namespace korva
