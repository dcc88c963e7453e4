#pragma once
// "&Imprime" of the browse lists: a listing of the grid's visible columns and rows, titled with
// the list's caption, shown in the print preview.
#include <string>

namespace korva {

class TDBGrid;
class TGridView;

// Lists the first of grid, view and banded view that is set; nothing when none is. Returns
// whether a listing was shown.
bool ImprimeListagemGrid(const std::string& titulo, TDBGrid* grid, TGridView* view, TGridView* bandView);

}  // namespace korva
