#pragma once
// A screen's boxes laid out in reading order, each with the caption that names it. The house
// layout places a container's controls in the order the container holds them, and Tab goes
// through them in that order too: listing the boxes row by row, left to right, lays them out and
// orders Tab alike, and the caption of each stands at its left.
#include <string>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/standard_controls.h"

namespace korva {

// A caption and the controls it names (a code's box, its search button and its description; a
// quantity and its unit), in the order they stand.
struct CampoRotulado {
  std::string legenda;  // "" for controls that need none (a check box names itself)
  std::vector<TControl*> controles;
};

// Puts the controls of `campos` into `parent` in the order given, each group after a label
// captioned as its entry says (named "lbl" + the first control's name, naming that control and
// focusing the group's first box with its accelerator), where the first of them `parent` holds already stands (at the end
// when it holds none); the controls not listed keep their order around them.
void DispoeCampos(TForm& form, TWinControl& parent, const std::vector<CampoRotulado>& campos);

// A row of its own for boxes that belong together (an amount and the account it goes to): a
// borderless panel named `nome` at the end of `parent`, holding `campos` laid out by DispoeCampos.
TPanel* LinhaDeCampos(TForm& form, TWinControl& parent, const std::string& nome, const std::vector<CampoRotulado>& campos);

}  // namespace korva
