#pragma once
// The Brivanti customer's manual-invoice form (66 x 166 at 12 cpi, every text in the standard
// font): the Calvoro run with its own positions.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Avulsa_Brivanti(void* owner, print::TRDprint* printer);

}  // namespace korva
