#pragma once
// The Vantorra manual-invoice layout: one form of 66 lines by 160 columns (S20cpp, 6 lines per
// inch) per selected manual note, under the note's stored number, with its receivables in the
// head and its tax observations and CIF freight sentence under the items; a note whose body
// passes 13 lines is refused. The printer is asked for through the print component's own setup.
// Exported as ex_ImpressaoNotaAvulsaVantorra.
namespace korva {

namespace print {
class TRDprint;
}

// `owner` is not used: the queries of the run live only as long as the run.
void ImpressaoNotaAvulsaVantorra(void* owner, print::TRDprint* printer);

}  // namespace korva
