/*
 * Keeps a grid of texts whose widths and cells are resized together whenever a count changes.
 * Callers address cells as (column, row) while storage is row first, so the accessors swap the
 * two. Each accessor checks its indexes against the counts, which is enough only because Resize
 * keeps the vectors at those sizes.
 */
#include "platform/ui/string_grid.h"

#include "platform/base/exceptions.h"

namespace korva {

TStringGrid::TStringGrid(TComponent* owner) : TWinControl(owner) {
  TabStop = true;
  // The default counts alone allocate nothing; without this call the first Cell would pass its
  // check and read an empty vector.
  Resize();
}

void TStringGrid::Resize() {
  // The 64 goes to added columns only; a column dropped and added again loses its old width.
  colWidths_.resize(static_cast<size_t>(colCount_), 64);
  cells_.resize(static_cast<size_t>(rowCount_));
  for (auto& row : cells_) row.resize(static_cast<size_t>(colCount_));
}

void TStringGrid::SetColCount(int count) {
  // A negative count becomes 0, since the cast to size_t would turn it into a huge size.
  colCount_ = count < 0 ? 0 : count;
  Resize();
}

void TStringGrid::SetRowCount(int count) {
  rowCount_ = count < 0 ? 0 : count;
  Resize();
}

int TStringGrid::ColWidth(int col) const {
  if (col < 0 || col >= colCount_) throw EInvalidOperation("Grid index out of range");
  return colWidths_[static_cast<size_t>(col)];
}

void TStringGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= colCount_) throw EInvalidOperation("Grid index out of range");
  colWidths_[static_cast<size_t>(col)] = width;
}

const std::string& TStringGrid::Cell(int col, int row) const {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) throw EInvalidOperation("Grid index out of range");
  return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void TStringGrid::SetCell(int col, int row, const std::string& text) {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) throw EInvalidOperation("Grid index out of range");
  cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
}

std::string TStringGrid::DisplayText() const {
  std::string text;
  for (const auto& row : cells_) {
    std::string line;
    for (size_t col = 0; col < row.size(); ++col) line += (col == 0 ? "" : " | ") + row[col];
    text += (text.empty() ? "" : "\n") + line;
  }
  return text;
}

}  // namespace korva
