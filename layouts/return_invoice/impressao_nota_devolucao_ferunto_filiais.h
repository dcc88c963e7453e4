#pragma once
// The return forms of two further Ferunto branches (Dravena and Eslorio): an 88-line form on
// which a return goes on over as many forms as it needs, companies 4 and 5 handed to their own
// forms as the reference Ferunto form does.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Devolucao_Ferunto_Dravena(void* owner, print::TRDprint* printer);
void Impressao_Nota_Devolucao_Ferunto_Eslorio(void* owner, print::TRDprint* printer);

}  // namespace korva
