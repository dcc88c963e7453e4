#pragma once
// "&Imprime" of the browse lists: a listing of the grid's columns and rows, titled with the
// list's caption, shown in the print preview.
#include <string>

namespace korva {

class TDBGrid;
class TGridView;

// Which listing prints a data grid: the older lists print its visible columns (TF_Listagem),
// the current ones every column (TF_Listagem5). Views always print through TF_Listagem5.
enum class GeracaoListagem { Listagem, Listagem5 };

// Lists the first of grid, view and banded view that is set; nothing when none is. Returns
// whether a listing was shown.
bool ImprimeListagemGrid(const std::string& titulo, TDBGrid* grid, TGridView* view, TGridView* bandView,
                         GeracaoListagem geracao);

}  // namespace korva
