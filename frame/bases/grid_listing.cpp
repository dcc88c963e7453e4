#include "frame/bases/grid_listing.h"

#include <vector>

#include "platform/data/dataset.h"
#include "platform/print/document_delivery.h"
#include "platform/print/listing.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/grid_view.h"

namespace korva {

namespace {

print::Alignment Alinhamento(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return print::Alignment::Right;
    case taCenter: return print::Alignment::Center;
    case taLeftJustify: break;
  }
  return print::Alignment::Left;
}

void Mostra(const std::string& titulo, const std::vector<print::ListingColumn>& colunas, data::DataSet* dados) {
  if (dados == nullptr || !dados->Active()) return;
  auto report = print::BuildListing(titulo, colunas, *dados);
  print::PreviewReport(*report);
}

void ListaGrid(const std::string& titulo, TDBGrid& grid) {
  std::vector<print::ListingColumn> colunas;
  for (int i = 0; i < grid.ColumnCount(); ++i) {
    const TColumn& column = grid.Columns(i);
    if (!column.Visible || column.FieldName.empty()) continue;
    colunas.push_back({column.Title.Caption.empty() ? column.FieldName : column.Title.Caption, column.FieldName,
                       column.Width, Alinhamento(column.Alignment), ""});
  }
  Mostra(titulo, colunas, grid.DataSet());
}

void ListaView(const std::string& titulo, TGridView& view) {
  std::vector<print::ListingColumn> colunas;
  for (int i = 0; i < view.ColumnCount(); ++i) {
    const TGridColumn* column = view.Columns(i);
    if (!column->Visible || column->FieldName.empty()) continue;
    colunas.push_back({column->Caption, column->FieldName, column->Width, Alinhamento(column->Alignment),
                       column->Properties.DisplayFormat});
  }
  Mostra(titulo, colunas, view.DataSource() != nullptr ? view.DataSource()->GetDataSet() : nullptr);
}

}  // namespace

bool ImprimeListagemGrid(const std::string& titulo, TDBGrid* grid, TGridView* view, TGridView* bandView) {
  if (grid != nullptr) {
    ListaGrid(titulo, *grid);
  } else if (view != nullptr) {
    ListaView(titulo, *view);
  } else if (bandView != nullptr) {
    ListaView(titulo, *bandView);
  } else {
    return false;
  }
  return true;
}

}  // namespace korva
