#pragma once
// The Ferunto customer's branch forms Gavolta and Fembara (96 x 150 at 20 cpi, 8 lines per inch):
// one page per note, the body limited to 20 lines.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Avulsa_Ferunto_Gavolta(void* owner, print::TRDprint* printer);
void Impressao_Nota_Avulsa_Ferunto_Fembara(void* owner, print::TRDprint* printer);

}  // namespace korva
