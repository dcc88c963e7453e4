#pragma once
// The Ferunto group's outbound-invoice form (86 x 160) and the forms of its branches Gavolta and
// Fembara (96 x 150): one job per note, the body limited to 20 lines. The group's layout hands
// the run to a branch's when the note at the screen's cursor belongs to company 4 or 5.
namespace korva {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Ferunto(TF_Nota_Faturada** form);
void Impressao_Nota_Saida_Ferunto_Gavolta(TF_Nota_Faturada** form);
void Impressao_Nota_Saida_Ferunto_Fembara(TF_Nota_Faturada** form);

}  // namespace korva
