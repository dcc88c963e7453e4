#pragma once
// The Grelano customer's manual-invoice form (66 x 166 at 20 cpi) and the same form as its
// company 6 prints it (Morelha).
namespace korva {

namespace print {
class TRDprint;
}

// Prints the selected manual notes; a selection whose highest company is 6 prints entirely with
// Impressao_Nota_Avulsa_Grelano_Morelha.
void Impressao_Nota_Avulsa_Grelano(void* owner, print::TRDprint* printer);
void Impressao_Nota_Avulsa_Grelano_Morelha(void* owner, print::TRDprint* printer);

}  // namespace korva
