#include "frame/forms/rotulo_campo.h"

#include "platform/ui/standard_controls.h"

namespace korva {

TLabel* RotulaCampo(TForm& form, TWinControl& parent, const std::string& campo, const std::string& legenda) {
  if (legenda.empty()) return nullptr;
  const auto& controles = parent.ControlList();
  const auto* antes = controles.empty() ? nullptr : dynamic_cast<const TLabel*>(controles.back());
  if (antes != nullptr && antes->Caption != "%") return nullptr;
  TLabel* rotulo = form.Add<TLabel>("lbl" + campo, &parent);
  rotulo->Caption = legenda;
  return rotulo;
}

}  // namespace korva
