#pragma once
// Switching screen regions between editable and read-only, lining up tool-bar buttons and
// bringing a field into view. Nothing is kept between calls except what a routine writes into
// the controls themselves (their Tag).
#include <cstdint>

#include "platform/ui/control.h"

namespace korva {

class TToolBar;

// As HabilitaControles, remembering what it disabled: disabling stamps every control that is
// enabled at that moment with `tag` before switching it; enabling switches only the controls
// whose Tag is `tag`. A control that was already disabled therefore stays disabled.
void HabilitaControlesTag(TWinControl& container, bool enabled, intptr_t tag);

// Puts the data-entry controls of the container into (mode 1) or out of (mode 0) edit mode. A
// windowed control with two or more children is walked instead of switched; one with a single
// child is taken as a control by itself, so that child is left alone.
void ModoEdicaoControles(TWinControl& container, int mode);

// Puts one entry control into or out of edit mode. Acts only on controls of exactly the entry
// classes (plain and data-aware edits and memos, date edits, lookup and data-aware combos);
// descendants such as a masked edit are left unchanged.
void ModoEdicaoCampo(TControl& control, bool editable);
// A second name of ModoEdicaoCampo.
void AlteraModoCampo(TControl& control, bool editable);

// Lines the bar's visible controls up from the left in the order of their Tag (0, 1, …);
// a control whose tag is negative, too large or repeated is not moved, and a hidden one takes
// no room.
void OrganizaToolBar(TToolBar& bar);

// Makes the tab sheets that hold the control the active pages of their page controls, from the
// outermost down, and focuses each control of the chain that can take the focus.
void FocaCampo(TControl& edit);

}  // namespace korva
