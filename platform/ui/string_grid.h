#pragma once
// A grid of texts (in place of the string grid control): columns and rows of cells addressed as
// (column, row) from 0, fixed rows and columns, column widths and row selection. It shows its rows
// as lines, the cells of a row joined by " | ".
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace korva {

class TStringGrid : public TWinControl {
  KORVA_COMPONENT(TStringGrid, TWinControl)

 public:
  explicit TStringGrid(TComponent* owner);

  int FixedCols = 1;
  int FixedRows = 1;
  bool RowSelect = false;
  bool ReadOnly = false;
  bool VerticalScrollBar = false;

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  // Resizing keeps the cells that still fit; new cells are empty.
  void SetColCount(int count);
  void SetRowCount(int count);
  // The width of a column in pixels (64 until set).
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  // Raises for a cell outside the grid.
  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);

  std::string DisplayText() const override;

 private:
  void Resize();
  int colCount_ = 5;
  int rowCount_ = 5;
  std::vector<int> colWidths_;
  std::vector<std::vector<std::string>> cells_;  // [row][col]
};

}  // namespace korva
