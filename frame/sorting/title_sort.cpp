/*
 * Turns a click on a grid title or view header into a new ORDER BY on the query behind it. The
 * query is reached either through the clicked column's field or through the data set of the grid
 * or view. A missing query, column, field or view ends the call with nothing changed. The sql_sort
 * functions rewrite the text; the two text-cut members also report the quoted field to the owning
 * form.
 */
#include "frame/sorting/title_sort.h"

#include "platform/data/query.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/grid_view.h"

namespace korva {

namespace {

// The form holding the grid owns the query too; when it keeps the filter's order, tell it.
void RememberFilterOrder(const TDBGrid& grid, const data::Query& query, const std::string& campo) {
  // Climbs the ownership chain and stops at the first owner implementing FilterOrderMemory, even
  // when that owner's main filtered table is another query; owners further out are then not asked.
  for (TComponent* owner = grid.Owner(); owner != nullptr; owner = owner->Owner()) {
    if (auto* memory = dynamic_cast<FilterOrderMemory*>(owner)) {
      if (memory->MainTableFiltro() == &query) memory->SetUltimoOrderByFiltro(campo);
      return;
    }
  }
}

void SortByText(TColumn* column, DirecaoTexto direcao) {
  data::Query* query = QueryDaColuna(column);
  if (query == nullptr) return;
  // Reopening the query rebuilds a grid's default columns, `column` among them: what is needed of
  // it is taken before.
  const TDBGrid& grid = column->Grid();
  const std::string campo = OrdenaTextoPorCampo(*query, column->Field()->FieldName(), direcao);
  RememberFilterOrder(grid, *query, campo);
}

}  // namespace

data::Query* QueryDaColuna(const TColumn* column) {
  if (column == nullptr) return nullptr;
  data::Field* field = column->Field();
  if (field == nullptr) return nullptr;
  // The pointer cast gives nullptr for a data set of another class, which callers take as nothing
  // to sort.
  return dynamic_cast<data::Query*>(&field->GetDataSet());
}

void OrdenaPorColuna(TDBGrid* /*grid*/, TColumn* column) { SortByText(column, DirecaoTexto::Nenhuma); }

void OrdenaPorColunaAlternando(TColumn* column) { SortByText(column, DirecaoTexto::Alternada); }

void OrdenaGridTitulo(TDBGrid* grid, TColumn* column) {
  if (grid == nullptr || column == nullptr) return;
  auto* query = dynamic_cast<data::Query*>(grid->DataSet());
  if (query == nullptr) return;
  // The name comes from the column itself, not from its field, so a column without a field still
  // gets this far.
  OrdenaPorPalavrasChave(*query, column->FieldName);
}

void OrdenaPorLinhas(TColumn* column, RegraWhere regraWhere) {
  data::Query* query = QueryDaColuna(column);
  if (query == nullptr) return;
  OrdenaLinhasPorCampo(*query, column->Field()->FieldName(), regraWhere);
}

void OrdenaViewPorColuna(TGridView* view, TGridColumn* focusedColumn, TGridColumn* clickedColumn) {
  if (view == nullptr || focusedColumn == nullptr || clickedColumn == nullptr) return;
  auto* query = dynamic_cast<data::Query*>(view->DataSet());
  if (query == nullptr) return;
  // The leading blank is needed because the suffix is joined directly to the quoted field, as in
  // ORDER BY "NOME" DESC.
  const char* direcao = clickedColumn->SortOrder() == soAscending ? " DESC" : " ASC";
  OrdenaLinhasPorCampo(*query, focusedColumn->FieldName, RegraWhere::SemMarcadorWhere, direcao);
}

}  // namespace korva
