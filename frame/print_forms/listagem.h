#pragma once
// Listings built from the grid of a browse list: one printed column per grid column, with the
// grid's titles and widths, on the page frame; the page turns to landscape when the columns do
// not fit, and a column that does not fit even then is left out. The caller sets the title
// label QRLabel1, shows the preview and frees the listing.
#include "frame/print_forms/relatorio_default.h"

namespace korva {

class TDBGrid;
class TGridView;

class TF_Listagem : public TF_Relatorio_Default {
  KORVA_COMPONENT(TF_Listagem, TF_Relatorio_Default)

 public:
  explicit TF_Listagem(TComponent* owner);

  print::ReportBand& ColumnHeaderBand1;
  print::ReportBand& DetailBand1;

  // The grid's visible columns; labels take the title's alignment, texts the column's.
  void CriaRelatorio(TDBGrid* Grid);
};

class TF_Listagem5 : public TF_Relatorio_Default5 {
  KORVA_COMPONENT(TF_Listagem5, TF_Relatorio_Default5)

 public:
  explicit TF_Listagem5(TComponent* owner);

  print::ReportBand& ColumnHeaderBand1;
  print::ReportBand& DetailBand1;

  // Every column of the grid, hidden ones included; numbers are right-justified.
  void CriaRelatorio(TDBGrid* Grid);
  // Every column of the view (table or banded); numbers, texts and date-times are
  // right-justified.
  void CriaRelatorio(TGridView* cxGridTV);
};

}  // namespace korva
