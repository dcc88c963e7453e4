#pragma once
// The Morvaldi customer's newer manual-invoice form: the Morvaldi form with the item's IPI.
namespace korva {

namespace print {
class TRDprint;
}

void ImpressaoNotaAvulsaMorvaldiNovo(void* owner, print::TRDprint* printer);

}  // namespace korva
