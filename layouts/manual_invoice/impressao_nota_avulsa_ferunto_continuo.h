#pragma once
// The Ferunto customer's continuous manual-invoice forms Continuo, Dravena and Eslorio (88 x 165
// at 20 cpi, 8 lines per inch): a note runs over as many forms as its body needs, each further
// form carrying the running total of its items. Selections of companies 4 and 5 print on the
// branch forms instead.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Avulsa_Ferunto_Continuo(void* owner, print::TRDprint* printer);
void Impressao_Nota_Avulsa_Ferunto_Dravena(void* owner, print::TRDprint* printer);
void Impressao_Nota_Avulsa_Ferunto_Eslorio(void* owner, print::TRDprint* printer);

}  // namespace korva
