#pragma once
// The Grelano return forms: Grelano's own (which hands company 6's returns to the Morelha form)
// and the Grelanocp form, each going on over as many 66-line sheets as a return needs.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Devolucao_Grelano(void* owner, print::TRDprint* printer);
void Impressao_Nota_Devolucao_Grelano_Morelha(void* owner, print::TRDprint* printer);
void Impressao_Nota_Devolucao_Grelanocp(void* owner, print::TRDprint* printer);

}  // namespace korva
