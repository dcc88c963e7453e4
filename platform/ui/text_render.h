#pragma once
// A readable text of a form: each visible control on its own line, indented under its parent,
// with its name, class, caption or value and state (disabled, read-only, focused), followed by
// the rows of grids, the lines of memos and the items of lists. Used by korva-host and in the
// messages of failed scripts.
//
//   TF_Exemplo "Exemplo" (F_Exemplo) [modal]
//     Panel1: TPanel
//       E_Nome: TEdit "Maria" [focused]
//       B_Ok: TButton "&Ok" [disabled]
#include <string>

namespace korva {

class TForm;
class TControl;

std::string RenderForm(const TForm& form);
std::string RenderControl(const TControl& control);

}  // namespace korva
