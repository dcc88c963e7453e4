#pragma once
// The Olmatra customer's manual-invoice form (66 x 166 at 12 cpi), thirteen item lines a page;
// a selection whose highest company is 3 prints on the Ortalis form, 7 on the Pavinel form.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Avulsa_Olmatra(void* owner, print::TRDprint* printer);

}  // namespace korva
