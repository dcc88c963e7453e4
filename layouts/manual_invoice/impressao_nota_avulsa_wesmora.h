#pragma once
// The Wesmora customer's manual-invoice form, written as a raw text file with ESC/P control codes
// ("Nota.txt" in the working folder) and sent unchanged to the printer port: sheets of 36 lines
// with an item block of 12 lines that lists the service items, the discounts and the due dates.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Avulsa_Wesmora(void* owner, print::TRDprint* printer);

}  // namespace korva
