#pragma once
// The Xelmira customer's manual-invoice form (88 x 166 at 8 lpi, 12 cpi): products from line 26
// and services from line 42 with their discounts and carried totals, the payment condition with
// six instalments, and an observation area of ICMS-group or additional observations.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Avulsa_Xelmira(void* owner, print::TRDprint* printer);

}  // namespace korva
