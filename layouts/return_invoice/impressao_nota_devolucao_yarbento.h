#pragma once
// The Yarbento return form: the standard return invoice drawn for a form of 66 lines of 96
// columns, asked through the returns screen's print dialog, with long returns continued over
// numbered sheets under the carried total and a stub line on every sheet.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Devolucao_Yarbento(void* owner, print::TRDprint* printer);

}  // namespace korva
