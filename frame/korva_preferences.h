#pragma once
// A user's check-box choices per screen, kept in korva.preferencia_usuario as an INI text (one
// section per check box, named after it, with Checked=True or False), written in the Windows
// ANSI code page. Only the check boxes placed directly in the group box are kept.
#include <string>

#include "platform/ui/control.h"

namespace korva {

// Stores the group box's check boxes for the session user and `form` (no commit).
void GravaPreferenciaUsuario(const std::string& form, const TWinControl& groupBox);
// Sets the group box's check boxes from the stored preference, through the file form + ".INI"
// in the user's temporary folder. A box without a stored value, or with a value that is not a
// Boolean text, keeps its state.
void CarregaPreferenciaUsuario(const std::string& form, TWinControl& groupBox);

}  // namespace korva
