#include "platform/ui/db_grid.h"

#include <algorithm>

#include "platform/ui/dispatch.h"
#include "platform/ui/form.h"

namespace korva {

namespace {

constexpr int kRenderedRows = 100;

}  // namespace

// --- TColumn -------------------------------------------------------------------------------------

int TColumn::Index() const {
  for (int i = 0; i < grid_.ColumnCount(); ++i) {
    if (&grid_.Columns(i) == this) return i;
  }
  return -1;
}

data::Field* TColumn::Field() const {
  data::DataSet* dataSet = grid_.DataSet();
  if (dataSet == nullptr || !dataSet->Active() || FieldName.empty()) return nullptr;
  return dataSet->FindField(FieldName);
}

// --- TBookmarkList -------------------------------------------------------------------------------

bool TBookmarkList::Contains(data::Bookmark bookmark) const {
  return std::find(items_.begin(), items_.end(), bookmark) != items_.end();
}

bool TBookmarkList::CurrentRowSelected() const {
  data::DataSet* dataSet = grid_.DataSet();
  if (dataSet == nullptr || !dataSet->Active() || dataSet->IsEmpty()) return false;
  return Contains(dataSet->GetBookmark());
}

void TBookmarkList::SetCurrentRowSelected(bool selected) {
  data::DataSet* dataSet = grid_.DataSet();
  if (dataSet == nullptr || !dataSet->Active() || dataSet->IsEmpty()) return;
  data::Bookmark bookmark = dataSet->GetBookmark();
  if (selected && !Contains(bookmark)) items_.push_back(bookmark);
  if (!selected) items_.erase(std::remove(items_.begin(), items_.end(), bookmark), items_.end());
}

void TBookmarkList::Refresh() {
  data::DataSet* dataSet = grid_.DataSet();
  if (dataSet == nullptr || !dataSet->Active()) {
    items_.clear();
    return;
  }
  items_.erase(std::remove_if(items_.begin(), items_.end(),
                              [dataSet](data::Bookmark b) { return !dataSet->BookmarkValid(b); }),
               items_.end());
}

// --- TDBGrid -------------------------------------------------------------------------------------

TDBGrid::TDBGrid(TComponent* owner) : TWinControl(owner) {
  TabStop = true;
  Color = clWindow;
  link_.ActiveChanged = [this] {
    if (defaultColumns_) BuildDefaultColumns();
    data::DataSet* dataSet = DataSet();
    if (dataSet == nullptr || !dataSet->Active()) selectedRows_.Clear();
  };
  link_.DataSetChanged = [this] { selectedRows_.Refresh(); };
}

TDBGrid::~TDBGrid() = default;

void TDBGrid::SetDataSource(data::DataSource* source) {
  link_.SetDataSource(source);
  if (defaultColumns_) BuildDefaultColumns();
}

void TDBGrid::BuildDefaultColumns() {
  columns_.clear();
  data::DataSet* dataSet = DataSet();
  if (dataSet == nullptr || !dataSet->Active()) return;
  for (int i = 0; i < dataSet->FieldCount(); ++i) {
    data::Field& field = dataSet->Fields(i);
    if (!field.Visible) continue;
    auto column = std::make_unique<TColumn>(*this);
    column->FieldName = field.FieldName();
    column->Title.Caption = field.DisplayLabel();
    columns_.push_back(std::move(column));
  }
}

TColumn& TDBGrid::AddColumn(const std::string& fieldName, const std::string& title, int width) {
  if (defaultColumns_) {
    columns_.clear();
    defaultColumns_ = false;
  }
  auto column = std::make_unique<TColumn>(*this);
  column->FieldName = fieldName;
  column->Title.Caption = title.empty() ? fieldName : title;
  column->Width = width;
  columns_.push_back(std::move(column));
  return *columns_.back();
}

void TDBGrid::ClearColumns() {
  columns_.clear();
  defaultColumns_ = true;
  BuildDefaultColumns();
}

void TDBGrid::SetSelectedIndex(int index) {
  if (index < 0 || index >= ColumnCount()) return;
  const bool leaves = index != selectedIndex_;
  selectedIndex_ = index;
  if (leaves && OnColExit) OnColExit(this);
}

data::Field* TDBGrid::SelectedField() const {
  if (selectedIndex_ < 0 || selectedIndex_ >= ColumnCount()) return nullptr;
  return Columns(selectedIndex_).Field();
}

void TDBGrid::UserSetText(const std::string& text) {
  data::DataSet* dataSet = DataSet();
  data::Field* field = SelectedField();
  const bool editavel = !ReadOnly && Options.Contains(dgEditing) && field != nullptr &&
                        !Columns(selectedIndex_).ReadOnly && !field->ReadOnly && dataSet->CanModify();
  if (!editavel) {
    const std::string coluna = selectedIndex_ < ColumnCount() ? Columns(selectedIndex_).FieldName : "";
    throw EScriptError("Cannot type into " + Name() + ": the cell " + coluna + " cannot be edited");
  }
  if (dataSet->State() != data::dsEdit && dataSet->State() != data::dsInsert) dataSet->Edit();
  field->SetText(text);
}

int TDBGrid::RowCount() const {
  data::DataSet* dataSet = DataSet();
  return dataSet == nullptr || !dataSet->Active() ? 0 : dataSet->RecordCount();
}

int TDBGrid::CurrentRow() const {
  data::DataSet* dataSet = DataSet();
  if (dataSet == nullptr || !dataSet->Active() || dataSet->IsEmpty()) return -1;
  return dataSet->RecNo() - 1;
}

TDBGrid::Cell TDBGrid::DrawCell(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) {
    throw EScriptError("Cell (" + std::to_string(row) + ", " + std::to_string(column) + ") is outside grid " + Name());
  }
  TColumn& col = Columns(column);
  data::DataSet* dataSet = DataSet();
  auto scope = dataSet->ShowRecord(row + 1);
  data::Field* field = col.Field();
  Cell cell;
  cell.text = field == nullptr ? "" : field->DisplayText();
  cell.style = TCellStyle{col.Color, col.Font};
  if (OnDrawColumnCell) {
    auto* self = const_cast<TDBGrid*>(this);
    self->Canvas.Brush.Color = col.Color;
    self->Canvas.Font = col.Font;
    self->Canvas.DrawnText.reset();
    TGridDrawState state;
    if (row == CurrentRow()) state.Include(gdSelected);
    if (row == CurrentRow() && column == selectedIndex_ && Focused()) state.Include(gdFocused);
    self->OnDrawColumnCell(self, TRect{}, column, &col, state);
    cell.style = TCellStyle{Canvas.Brush.Color, Canvas.Font};
    if (Canvas.DrawnText) cell.text = *Canvas.DrawnText;
  }
  return cell;
}

std::string TDBGrid::CellText(int row, int column) const { return DrawCell(row, column).text; }
TCellStyle TDBGrid::CellStyle(int row, int column) const { return DrawCell(row, column).style; }

void TDBGrid::ClickTitle(int column) {
  if (!CanInteract()) return;
  if (column < 0 || column >= ColumnCount()) throw EScriptError("Grid " + Name() + " has no column " + std::to_string(column));
  DispatchUserAction([this, column] {
    if (OnTitleClick) OnTitleClick(&Columns(column));
  });
}

void TDBGrid::ClickCell(int row, int column, TShiftState shift) {
  if (!CanInteract()) return;
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) {
    throw EScriptError("Cell (" + std::to_string(row) + ", " + std::to_string(column) + ") is outside grid " + Name());
  }
  DispatchUserAction([this, row, column, shift] {
    if (TForm* form = GetParentForm(); form != nullptr && CanFocus() && form->ActiveControl() != this) {
      form->SetActiveControl(this);
    }
    data::DataSet* dataSet = DataSet();
    if (dataSet->RecNo() != row + 1) dataSet->SetRecNo(row + 1);
    const bool leaves = column != selectedIndex_;
    selectedIndex_ = column;
    if (leaves && OnColExit) OnColExit(this);
    if (Options.Contains(dgMultiSelect)) {
      if (shift.Contains(ssCtrl)) {
        selectedRows_.SetCurrentRowSelected(!selectedRows_.CurrentRowSelected());
      } else {
        selectedRows_.Clear();
        selectedRows_.SetCurrentRowSelected(true);
      }
    }
    if (OnCellClick) OnCellClick(&Columns(column));
  });
}

void TDBGrid::RenderDetails(std::vector<std::string>& lines, const std::string& indent) const {
  std::vector<int> visible;
  for (int c = 0; c < ColumnCount(); ++c) {
    if (Columns(c).Visible) visible.push_back(c);
  }
  std::string header = indent + "  |";
  for (int c : visible) header += " " + Columns(c).Title.Caption + " |";
  lines.push_back(header);
  int rows = RowCount();
  int current = CurrentRow();
  data::DataSet* dataSet = DataSet();
  for (int r = 0; r < rows && r < kRenderedRows; ++r) {
    bool selected = Options.Contains(dgMultiSelect) && selectedRows_.Contains(dataSet->BookmarkAt(r + 1));
    std::string line = indent + (r == current ? ">" : " ") + (selected ? "*" : " ") + "|";
    for (int c : visible) {
      Cell cell = DrawCell(r, c);
      line += " " + cell.text + StyleTag(cell.style, TCellStyle{Columns(c).Color, Columns(c).Font}) + " |";
    }
    lines.push_back(line);
  }
  if (rows > kRenderedRows) lines.push_back(indent + "  … " + std::to_string(rows - kRenderedRows) + " more rows");
}

}  // namespace korva
