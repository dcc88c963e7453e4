#pragma once
// The Cestrin company's note form (66 x 140 at 17 cpi): every selected note, manual or not,
// fourteen item lines a page with the note's ICMS-group observations among its items.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Avulsa_Cestrin(void* owner, print::TRDprint* printer);

}  // namespace korva
