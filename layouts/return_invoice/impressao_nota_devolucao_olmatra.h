#pragma once
// The Olmatra return form: the Cestrine design with the printer's set-up asked first, the rural
// property of the run's first outbound note, the number taken from the company's note sequence,
// product observations and lots in condensed type, the ICMS observations and the referenced
// notes as rows under the items, a legal foot, and the returned lots' stock movements stamped
// with the number.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Devolucao_Olmatra(void* owner, print::TRDprint* printer);

}  // namespace korva
