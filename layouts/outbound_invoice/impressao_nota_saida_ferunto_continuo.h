#pragma once
// The continuous outbound-invoice forms of three Ferunto branches, Continuo, Dravena and Eslorio
// (88 x 165): one job per note, a body that runs over further sheets with the running total of
// its items carried, the run handed to the Gavolta or Fembara form when the note at the screen's
// cursor belongs to company 4 or 5.
namespace korva {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Ferunto_Continuo(TF_Nota_Faturada** form);
void Impressao_Nota_Saida_Ferunto_Dravena(TF_Nota_Faturada** form);
void Impressao_Nota_Saida_Ferunto_Eslorio(TF_Nota_Faturada** form);

}  // namespace korva
