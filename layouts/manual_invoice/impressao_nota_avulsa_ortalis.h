#pragma once
// The Ortalis form of the Olmatra customer's company 3 (66 x 166 at 12 cpi): goods and services
// of a note on one form, eight goods lines a page, numbered in a transaction before printing.
namespace korva {

namespace print {
class TRDprint;
}

// Called by the Olmatra layout for a selection whose highest company is 3.
void Impressao_Nota_Avulsa_Ortalis(void* owner, print::TRDprint* printer);

}  // namespace korva
