#pragma once
// The note and duplicata prints of the invoiced-notes screen and what they need from other
// units: the library's form-signature layouts by export name, the first-number dialog, the
// value-check message form and the electronic-note generation. The library installs the layouts when it loads (exports/faturel); the units of the
// dialog and of the generation register their entries. A missing layout is reported as a layout
// that cannot be called; a missing dialog or generation says that the function is not available.
#include <functional>
#include <string>
#include <vector>

#include "layouts/layout_entry.h"

namespace korva {

class TF_Nota_Faturada;

struct TImpressaoNotaFaturada {
  // The form-signature layout exported under a name; raises ErroCarregandoDll when there is none.
  std::function<TProcImpressaoForm(const std::string& nome)> resolveLayout;
  // The first-number dialog (TF_Numero_Nota, owned by the form): shows the proposal in
  // v_numero_aux, leaves the typed number in v_aux and returns true when the user confirmed it.
  std::function<bool(TF_Nota_Faturada& form)> numeroInicial;
  // The message form TF_Faturamento_Mensagem asking whether to print an order whose note value
  // differs from its receivables: its two lines, and whether printing is barred (only "&Sair"
  // offered); true when the user chose to go on.
  std::function<bool(const std::string& linha1, const std::string& linha2, bool travado)> confirmaValorDivergente;
  // The electronic-note generation (TF_NFe.gerarNFe, type "F", issuer function 1): the note keys
  // in selection order and the first number (-1: the generation numbers the notes itself).
  std::function<void(TF_Nota_Faturada& form, const std::vector<int>& notas, double primeiroNumero)> geraNFe;
};

// The one registry of the module.
TImpressaoNotaFaturada& ImpressaoNotaFaturada();

// Makes the note and duplicata print buttons print through ImprimeNotasSelecionadas and
// ImprimeDuplicatasSelecionadas.
void RegistraImpressaoNotaFaturada();

// Calls the form-signature layout configured under `nome` with the address of F_Nota_Faturada.
// ErroCarregandoDll when the name is empty or names no layout.
void ChamaLayoutForm(const std::string& nome);

}  // namespace korva
