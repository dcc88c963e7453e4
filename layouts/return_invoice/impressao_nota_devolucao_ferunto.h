#pragma once
// The standard return layouts: the Ferunto form and its close members (Gavolta, Fembara,
// Vantorra, Hestavo, Zelvia), and the Ferunto continuous-form router. Each takes the caller's
// owner component and print component and prints the returns listed in korva.clausula_in
// (CHAVE 0).
namespace korva {

namespace print {
class TRDprint;
}

void Impressao_Nota_Devolucao_Ferunto(void* owner, print::TRDprint* printer);
void Impressao_Nota_Devolucao_Ferunto_Gavolta(void* owner, print::TRDprint* printer);
void Impressao_Nota_Devolucao_Ferunto_Fembara(void* owner, print::TRDprint* printer);
void ImpressaoNotaDevolucaoVantorra(void* owner, print::TRDprint* printer);
void Impressao_Nota_Devolucao_Hestavo(void* owner, print::TRDprint* printer);
void ImpressaoNotaDevolucaoZelvia(void* owner, print::TRDprint* printer);
void Impressao_Nota_Devolucao_Ferunto_Continuo(void* owner, print::TRDprint* printer);

}  // namespace korva
