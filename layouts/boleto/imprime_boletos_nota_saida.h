#pragma once
// Boletos of outbound notes on pre-printed forms: the forms of Bradesco, Banco do Brasil,
// Credinosp and Real, and Lumarte's own form. Each takes the caller's boleto query (owner) and
// its print component.
#include "frame/print_entry/layout_entry.h"

namespace korva {

void Imprime_Boletos_Nota_Saida_Bradesco(void* boletos, print::TRDprint* printer);
void Imprime_Boletos_Nota_Saida_Banco_do_Brasil(void* boletos, print::TRDprint* printer);
void Imprime_Boletos_Nota_Saida_Credinosp(void* boletos, print::TRDprint* printer);
void Imprime_Boletos_Nota_Saida_Real(void* boletos, print::TRDprint* printer);
void Impressao_Boleto_Lumarte(void* boletos, print::TRDprint* printer);

}  // namespace korva
