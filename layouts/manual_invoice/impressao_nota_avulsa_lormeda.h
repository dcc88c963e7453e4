#pragma once
// The Lormeda customer's manual-invoice form (100 x 165 at 8 lpi, 20 cpi, shown in the preview):
// products in the item area, ten a page, services in their own box, five lines a page with the
// income tax withheld, each continuing on further pages with its own carry lines.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Avulsa_Lormeda(void* owner, print::TRDprint* printer);

}  // namespace korva
