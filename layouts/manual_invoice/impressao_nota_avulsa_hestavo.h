#pragma once
// The Hestavo, Zelvia and Pertuna customers' manual-invoice forms (100 x 165 at 8 lpi, 20 cpi):
// one form per note with a body of at most 20 lines; a selection whose highest company is 3
// prints on the Lormeda form.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Avulsa_Hestavo(void* owner, print::TRDprint* printer);
void ImpressaoNotaAvulsaZelvia(void* owner, print::TRDprint* printer);
void Impressao_Nota_Avulsa_Pertuna(void* owner, print::TRDprint* printer);

}  // namespace korva
