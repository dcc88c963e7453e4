/*
 * Switches the controls of a container on and off, lines up tool-bar buttons and focuses a field
 * that may lie on nested tab sheets. The two container walks differ in what they rely on:
 * HabilitaControlesTag marks what it disables in each control's Tag, so that a later enabling call
 * with the same value undoes just that, while ModoEdicaoControles chooses by class and leaves the
 * entry fields to ModoEdicaoCampo.
 */
#include "frame/control_state.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "frame/forms/habilita_controles.h"
#include "platform/ui/form.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva {
namespace {

// The entry classes ModoEdicaoCampo switches, matched exactly (descendants excluded).
constexpr std::array<std::string_view, 11> kClassesDeEntrada = {
    "TEdit",         "TDBEdit",         "TMemo",         "TDBMemo",     "TcxDateEdit", "TcxDBDateEdit",
    "TDBLookupComboBox", "TDBDateEdit", "TcxDBCalcEdit", "TDBComboBox", "TcxDBMemo"};

bool ClasseDeEntrada(const TControl& control) {
  return std::any_of(kClassesDeEntrada.begin(), kClassesDeEntrada.end(),
                     [&](std::string_view name) { return control.ClassNameIs(name); });
}

// Accepts descendants of the named classes too, unlike ClasseDeEntrada.
bool InheritsFromAny(const TControl& control, std::initializer_list<std::string_view> names) {
  return std::any_of(names.begin(), names.end(), [&](std::string_view name) { return control.InheritsFrom(name); });
}

}  // namespace

void HabilitaControlesTag(TWinControl& container, bool enabled, intptr_t tag) {
  for (TControl* control : container.ControlList()) {
    auto* windowed = dynamic_cast<TWinControl*>(control);
    // Children are handled before their container, which is then switched like any other control.
    if (windowed != nullptr && windowed->ControlCount() > 0) HabilitaControlesTag(*windowed, enabled, tag);
    if (!enabled) {
      // The stamp depends on Enabled, so it must come before HabilitaControle. It replaces the old
      // Tag, which OrganizaToolBar reads as a button's position, and a control that is already
      // disabled keeps the Tag it had.
      if (control->Enabled) control->Tag = tag;
      HabilitaControle(*control, false);
    } else if (control->Tag == tag) {
      HabilitaControle(*control, true);
    }
  }
}

void ModoEdicaoControles(TWinControl& container, int mode) {
  // Any mode other than 1 means read-only.
  const bool editable = mode == 1;
  for (TControl* control : container.ControlList()) {
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (windowed != nullptr && windowed->ControlCount() >= 2) {
      ModoEdicaoControles(*windowed, mode);
    } else if (control->InheritsFrom("TCustomEdit")) {
      // Descendants of TCustomEdit get this far, but ModoEdicaoCampo still returns without a
      // change unless the exact class is in kClassesDeEntrada.
      ModoEdicaoCampo(*control, editable);
    } else if (InheritsFromAny(*control, {"TButton", "TSpeedButton", "TRadioGroup", "TCheckBox"})) {
      control->Enabled = editable;
    } else if (InheritsFromAny(*control, {"TDBLookupComboBox", "TDBComboBox"})) {
      ModoEdicaoCampo(*control, editable);
    }
  }
}

void ModoEdicaoCampo(TControl& control, bool editable) {
  if (!ClasseDeEntrada(control)) return;
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  const bool memoDevExpress = control.ClassNameIs("TcxDBMemo");
  if (editable) {
    if (!memoDevExpress) control.Enabled = true;
    control.ReadOnly = false;
    if (windowed != nullptr && !memoDevExpress) windowed->TabStop = true;
    control.Color = clWhite;
  } else {
    // Read-only mode leaves Enabled alone; only typing, the tab stop and the colour change.
    control.ReadOnly = true;
    // A memo stays reachable so that a long text can still be scrolled.
    const bool memo = control.ClassNameIs("TMemo") || control.ClassNameIs("TDBMemo");
    if (windowed != nullptr) windowed->TabStop = memo;
    control.Color = clMenu;
  }
}

void AlteraModoCampo(TControl& control, bool editable) { ModoEdicaoCampo(control, editable); }

void OrganizaToolBar(TToolBar& bar) {
  int x = 0;
  const int count = bar.ControlCount();
  // Each pass looks for the control whose Tag is t, so usable tags run from 0 to count - 1 and the
  // first of two equal tags wins. With tags 0, 1, 2, widths 20, 30, 25 and tag 1 hidden, the
  // others land at 0 and 20.
  for (int t = 0; t < count; ++t) {
    const std::vector<TControl*>& controls = bar.ControlList();
    auto found = std::find_if(controls.begin(), controls.end(), [t](const TControl* c) { return c->Tag == t; });
    if (found == controls.end() || !(*found)->Visible) continue;
    (*found)->Left = x;
    x += (*found)->Width;
  }
}

void FocaCampo(TControl& edit) {
  std::vector<TControl*> cadeia;
  // Collects the control and its parents up to, but not including, the form.
  for (TControl* c = &edit; c != nullptr && dynamic_cast<TForm*>(c) == nullptr; c = c->Parent()) cadeia.push_back(c);
  // Goes from the outermost parent inwards, because a control on an inactive sheet cannot take the
  // focus until that sheet is shown. The requested control comes last and so ends up with the
  // focus if it can take it.
  for (auto it = cadeia.rbegin(); it != cadeia.rend(); ++it) {
    if (auto* sheet = dynamic_cast<TTabSheet*>(*it); sheet != nullptr && sheet->PageControl() != nullptr &&
                                                     sheet->Parent() == sheet->PageControl())
      sheet->PageControl()->SetActivePage(sheet);
    auto* windowed = dynamic_cast<TWinControl*>(*it);
    // Only a control on a form can hold the focus.
    if (windowed != nullptr && windowed->GetParentForm() != nullptr && windowed->CanFocus()) windowed->SetFocus();
  }
}

}  // namespace korva
