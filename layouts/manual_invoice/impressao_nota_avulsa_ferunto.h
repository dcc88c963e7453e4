#pragma once
// The Ferunto customer's own manual-invoice form (86 x 160 at 20 cpi, 8 lines per inch): one page
// per note, the body limited to 20 lines. Selections of companies 4 and 5 print on their branch
// forms instead.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Avulsa_Ferunto(void* owner, print::TRDprint* printer);

}  // namespace korva
