#pragma once
// The Tovarelos customer's Ulvessa branch form (88 x 165 at 8 lpi, 20 cpi): the stored number, the
// amount in words and up to seven receivables in the head, an item area of 32 lines that also
// takes the observations and the CIF remark, carry lines at every page break, and a producer line.
namespace korva {

namespace print {
class TRDprint;
}

void ImpressaoNotaAvulsaTovarelosUlvessa(void* owner, print::TRDprint* printer);

}  // namespace korva
