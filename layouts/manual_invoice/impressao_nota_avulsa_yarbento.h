#pragma once
// The Yarbento customer's manual-invoice form (66 x 160 at 6 lines per inch): stored numbers,
// 17 item lines a sheet with the note's body observation listed after the items, a stub on
// every sheet.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Avulsa_Yarbento(void* owner, print::TRDprint* printer);

}  // namespace korva
