#pragma once
// The label that names an edit on a screen: the screens that build many data fields in a row give
// each the caption of its field, beside it, unless the screen placed a label of its own just
// before it.
#include <string>

#include "platform/ui/form.h"
#include "platform/ui/standard_controls.h"

namespace korva {

// Adds a label captioned `legenda` under `parent` (named "lbl" + `campo`, the name of the control
// about to be created there), unless the control created last under `parent` is a label that
// names what follows it (a unit such as "%" names nothing). Nothing for an empty caption. The
// label added, if any: the caller names the control with it once it is created (NamedControl), so
// that the caption hides with it.
TLabel* RotulaCampo(TForm& form, TWinControl& parent, const std::string& campo, const std::string& legenda);

}  // namespace korva
