#include "frame/forms/habilita_controles.h"

#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva {

namespace {

bool EditDeUmaLinha(const TControl* control) {
  return dynamic_cast<const TEdit*>(control) != nullptr || dynamic_cast<const TDBEdit*>(control) != nullptr;
}

bool SegueHabilitado(const TControl* control) {
  return dynamic_cast<const TCustomEdit*>(control) != nullptr || dynamic_cast<const TButton*>(control) != nullptr ||
         dynamic_cast<const TSpeedButton*>(control) != nullptr || dynamic_cast<const TRadioGroup*>(control) != nullptr ||
         dynamic_cast<const TCheckBox*>(control) != nullptr ||
         dynamic_cast<const TDBLookupComboBox*>(control) != nullptr ||
         dynamic_cast<const TGridView*>(control) != nullptr;
}

}  // namespace

void HabilitaControle(TControl& control, bool enabled) {
  if (EditDeUmaLinha(&control))
    control.ReadOnly = !enabled;
  else if (SegueHabilitado(&control))
    control.Enabled = enabled;
}

void HabilitaControles(TWinControl& container, bool enabled) {
  for (TControl* control : container.AllControls()) HabilitaControle(*control, enabled);
  // A grid view is both the component pack's grid and the site that shows its rows: switching
  // the controls of the grid switches the view itself, so a locked grid takes no clicks or edits.
  if (dynamic_cast<const TGridView*>(&container) != nullptr) HabilitaControle(container, enabled);
}

}  // namespace korva
