#pragma once
// The CalvoroNorte and Lumarte return forms: one form per return, after the returns' print
// dialog, numbered from the company's form sequence when the installation numbers its forms,
// with the return's own observation and the inbound invoice's ICMS credit lines.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Devolucao_CalvoroNorte(void* owner, print::TRDprint* printer);
void Impressao_Nota_Devolucao_Lumarte(void* owner, print::TRDprint* printer);

}  // namespace korva
