#pragma once
// The Pavinel form of the Olmatra customer's company 7 (66 x 166 at 12 cpi): nineteen item lines
// a page, numbered in a transaction before printing, no number printed.
namespace korva {

namespace print {
class TRDprint;
}

// Called by the Olmatra layout for a selection whose highest company is 7.
void Impressao_Nota_Avulsa_Pavinel(void* owner, print::TRDprint* printer);

}  // namespace korva
