/*
 * Rearranges a container by moving its controls, so that the order in which it holds them becomes
 * the order given by the caller. DispoeCampos notes the unlisted controls to keep, appends labels
 * and listed controls group by group, then appends the noted ones behind them; LinhaDeCampos does
 * the same on a new panel.
 */
#include "frame/forms/disposicao_campos.h"

#include <algorithm>

#include "platform/ui/standard_controls.h"

namespace korva {

namespace {

// Takes `control` out of its container and puts it into `parent`, after what `parent` holds.
void PoeNoFim(TControl& control, TWinControl& parent) {
  // Leaving the container first lets a control that `parent` already holds join again at the end.
  control.SetParent(nullptr);
  control.SetParent(&parent);
}

}  // namespace

void DispoeCampos(TForm& form, TWinControl& parent, const std::vector<CampoRotulado>& campos) {
  std::vector<const TControl*> listados;
  for (const CampoRotulado& campo : campos) listados.insert(listados.end(), campo.controles.begin(), campo.controles.end());
  const auto listado = [&](const TControl* controle) {
    return std::find(listados.begin(), listados.end(), controle) != listados.end();
  };
  // What `parent` holds after the first of the listed controls it holds keeps its place after them.
  std::vector<TControl*> seguintes;
  // Taken before anything moves. If `parent` holds A, X, B, Y and the list is B, A, then X and Y
  // are noted and the result is B, A, X, Y.
  const std::vector<TControl*> antes = parent.ControlList();
  const auto primeiro = std::find_if(antes.begin(), antes.end(), listado);
  if (primeiro != antes.end())
    std::copy_if(primeiro, antes.end(), std::back_inserter(seguintes), [&](TControl* c) { return !listado(c); });
  for (const CampoRotulado& campo : campos) {
    if (campo.controles.empty()) continue;
    if (!campo.legenda.empty()) {
      auto* rotulo = form.Add<TLabel>("lbl" + campo.controles.front()->Name(), &parent);
      rotulo->Caption = campo.legenda;
      rotulo->NamedControl = campo.controles.front();
      // The first windowed control of the group takes the focus; a group without one leaves
      // FocusControl unset.
      for (TControl* controle : campo.controles)
        if (auto* janela = dynamic_cast<TWinControl*>(controle)) {
          rotulo->FocusControl = janela;
          break;
        }
    }
    for (TControl* controle : campo.controles) PoeNoFim(*controle, parent);
  }
  for (TControl* controle : seguintes) PoeNoFim(*controle, parent);
}

TPanel* LinhaDeCampos(TForm& form, TWinControl& parent, const std::string& nome, const std::vector<CampoRotulado>& campos) {
  auto* linha = form.Add<TPanel>(nome, &parent);
  linha->BevelOuter = bvNone;
  DispoeCampos(form, *linha, campos);
  return linha;
}

}  // namespace korva
