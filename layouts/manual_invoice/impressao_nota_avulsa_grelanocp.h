#pragma once
// The Grelanocp customer's manual-invoice form (66 x 166 at 20 cpi): ten item lines a page with
// carry lines across continued forms.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Avulsa_Grelanocp(void* owner, print::TRDprint* printer);

}  // namespace korva
