#pragma once
// The grid members of the title-click sort family: what screens bind to a grid's title click.
// Each takes the clicked column and sorts the query behind it (sql_sort.h says how each cuts
// the text).
#include <string>

#include "frame/sorting/sql_sort.h"

namespace korva {

class TComponent;
class TDBGrid;
class TColumn;
class TGridView;
class TGridColumn;
namespace data {
class DataSet;
class Query;
}  // namespace data

// A form whose filter dialog opens with the last title sort as its chosen order: when the query
// a text-cut member sorts is the form's main filtered table, the form is told the quoted field.
class FilterOrderMemory {
 public:
  virtual ~FilterOrderMemory() = default;
  virtual data::DataSet* MainTableFiltro() const = 0;
  virtual void SetUltimoOrderByFiltro(const std::string& campo) = 0;
};

// The query behind a column's field, nullptr when the column has no field or its data set is no
// query.
data::Query* QueryDaColuna(const TColumn* column);

// Text cut, ascending: title clicks of record editors and many screens. The grid is not used;
// the data set is the column's field's.
void OrdenaPorColuna(TDBGrid* grid, TColumn* column);
// Text cut alternating ASC and DESC on repeated clicks of one column.
void OrdenaPorColunaAlternando(TColumn* column);
// Keyword split on the grid's query (a grid over anything but a query stays as it is).
void OrdenaGridTitulo(TDBGrid* grid, TColumn* column);
// Line cut with the given rule for the WHERE marker (generation-5 bases and search grids).
void OrdenaPorLinhas(TColumn* column, RegraWhere regraWhere);
// Header click of a grid view: line cut on the view's query, adding the WHERE marker when the
// text has none, ordered by the field of the view's focused column, " DESC" when the clicked
// column is sorted ascending in the view, else " ASC".
void OrdenaViewPorColuna(TGridView* view, TGridColumn* focusedColumn, TGridColumn* clickedColumn);

}  // namespace korva
