#pragma once
// The Morvaldi return forms: each listed return not yet printed takes the company's next number,
// recorded with the return printed before its sheets are printed; its items continue over further
// sheets with carried totals. The newer form adds the items' IPI columns.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Devolucao_Morvaldi(void* owner, print::TRDprint* printer);
void ImpressaoNotaDevolucaoMorvaldiNovo(void* owner, print::TRDprint* printer);

}  // namespace korva
