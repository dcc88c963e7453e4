#pragma once
// The Jorvesta customer's combined goods and services manual-invoice form (72 x 83 at 10 cpi):
// goods from line 25, services from line 39, each area with its own carried total.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Avulsa_Jorvesta(void* owner, print::TRDprint* printer);

}  // namespace korva
