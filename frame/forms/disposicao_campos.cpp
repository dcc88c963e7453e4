#include "frame/forms/disposicao_campos.h"

#include "platform/ui/standard_controls.h"

namespace korva {

void DispoeCampos(TForm& form, TWinControl& parent, const std::vector<CampoRotulado>& campos) {
  for (const CampoRotulado& campo : campos) {
    if (campo.controles.empty()) continue;
    if (!campo.legenda.empty()) {
      auto* rotulo = form.Add<TLabel>("lbl" + campo.controles.front()->Name(), &parent);
      rotulo->Caption = campo.legenda;
      for (TControl* controle : campo.controles)
        if (auto* janela = dynamic_cast<TWinControl*>(controle)) {
          rotulo->FocusControl = janela;
          break;
        }
    }
    // Taken out and put back: the control goes to the end of its container's order.
    for (TControl* controle : campo.controles) {
      controle->SetParent(nullptr);
      controle->SetParent(&parent);
    }
  }
}

}  // namespace korva
