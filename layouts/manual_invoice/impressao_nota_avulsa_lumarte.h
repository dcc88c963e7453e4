#pragma once
// The Lumarte customer's manual-invoice form: a continuous form printed with the print
// component's own page settings, fourteen item lines a page with carry lines, item columns that
// move when the company prints IPI on its notes, and a freight-service ICMS block in place of the
// tax lines for the companies that ask for it.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Avulsa_Lumarte(void* owner, print::TRDprint* printer);

}  // namespace korva
