#pragma once
// Switching a whole area of a screen between typing and looking: what a record editor does to
// its panels when the record shown may or may not be changed.
#include "platform/ui/control.h"

namespace korva {

// Walks every control below `container`: plain and data-aware single-line edits become
// read-only when not enabled and writable when enabled (their Enabled stays); memos and the
// other edits, buttons, speed buttons, radio groups, check boxes, lookup combos and grid views
// take Enabled := enabled; plain data grids, panels, labels and the rest are left alone. A grid
// view given as the container is switched itself (it is its own rows' site).
void HabilitaControles(TWinControl& container, bool enabled);

// The switch applied to one control by HabilitaControles (and by HabilitaControlesTag):
// ReadOnly := not enabled for plain and data-aware single-line edits, Enabled := enabled for the
// other kinds named above, nothing for the rest.
void HabilitaControle(TControl& control, bool enabled);

}  // namespace korva
