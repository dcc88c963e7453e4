#pragma once
// The Jorvesta and Abrunel return forms: continuous sheets that carry the running total of the
// rows from one sheet to the next, with the order items' descriptions, the outbound notes'
// discounts and the customer's SUFRAMA registration as rows.
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Devolucao_Jorvesta(void* owner, print::TRDprint* printer);
void Impressao_Nota_Devolucao_Abrunel(void* owner, print::TRDprint* printer);

}  // namespace korva
