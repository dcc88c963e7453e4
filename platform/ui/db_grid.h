#pragma once
// The data grid: columns over the fields of a data source's data set, one row per visible row,
// the data set's current row being the grid's current row. Without added columns the grid shows
// every visible field (default columns, rebuilt when the data set opens).
//
// Per-cell drawing: for each cell read through CellStyle/CellText (and for renderings) the grid
// shows that row to the data set (fields read it, no event runs), sets Canvas to the column's
// colour and font and calls OnDrawColumnCell; what the handler leaves in Canvas is the cell's
// style, and text it draws there replaces the field's text.
//
// Multi-select (dgMultiSelect): SelectedRows keeps bookmarks in the order the user selected them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/string_list.h"
#include "platform/data/data_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"

namespace korva {

class TDBGrid;

enum TDBGridOption {
  dgEditing,
  dgAlwaysShowEditor,
  dgTitles,
  dgIndicator,
  dgColumnResize,
  dgColLines,
  dgRowLines,
  dgTabs,
  dgRowSelect,
  dgAlwaysShowSelection,
  dgConfirmDelete,
  dgCancelOnExit,
  dgMultiSelect
};
using TDBGridOptions = TSet<TDBGridOption>;

enum TGridDrawStateItem { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSet<TGridDrawStateItem>;

struct TColumnTitle {
  std::string Caption;
  TAlignment Alignment = taLeftJustify;
  TColor Color = clBtnFace;
  TFont Font;
};

class TColumn {
 public:
  explicit TColumn(TDBGrid& grid) : grid_(grid) {}
  std::string FieldName;
  TColumnTitle Title;
  int Width = 64;
  bool Visible = true;
  bool ReadOnly = false;
  TAlignment Alignment = taLeftJustify;
  TColor Color = clWindow;
  TFont Font;
  StringList PickList;

  TDBGrid& Grid() const { return grid_; }
  int Index() const;
  // The column's field in the open data set, nullptr when none.
  data::Field* Field() const;

 private:
  TDBGrid& grid_;
};

class TBookmarkList {
 public:
  explicit TBookmarkList(TDBGrid& grid) : grid_(grid) {}
  int Count() const { return static_cast<int>(items_.size()); }
  data::Bookmark Items(int index) const { return items_.at(static_cast<size_t>(index)); }
  const std::vector<data::Bookmark>& ItemList() const { return items_; }
  bool CurrentRowSelected() const;
  void SetCurrentRowSelected(bool selected);
  bool Contains(data::Bookmark bookmark) const;
  void Clear() { items_.clear(); }
  // Drops bookmarks whose rows are gone.
  void Refresh();

 private:
  TDBGrid& grid_;
  std::vector<data::Bookmark> items_;
};

class TDBGrid : public TWinControl {
  KORVA_COMPONENT(TDBGrid, TWinControl)

 public:
  explicit TDBGrid(TComponent* owner);
  ~TDBGrid() override;

  data::DataSource* DataSource() const { return link_.GetDataSource(); }
  void SetDataSource(data::DataSource* source);
  data::DataSet* DataSet() const { return link_.GetDataSet(); }

  TDBGridOptions Options{dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines,
                         dgRowLines, dgTabs, dgConfirmDelete, dgCancelOnExit};
  bool DefaultDrawing = true;
  TCanvas Canvas;

  // --- columns ---
  TColumn& AddColumn(const std::string& fieldName, const std::string& title = "", int width = 64);
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TColumn& Columns(int index) const { return *columns_.at(static_cast<size_t>(index)); }
  void ClearColumns();
  // Index of the column of the current cell.
  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int index);
  data::Field* SelectedField() const;

  TBookmarkList& SelectedRows() { return selectedRows_; }
  const TBookmarkList& SelectedRows() const { return selectedRows_; }

  // --- events ---
  std::function<void(TColumn* Column)> OnTitleClick;
  std::function<void(TColumn* Column)> OnCellClick;
  // The current column was left for another one (after the new column became current).
  std::function<void(TObject* Sender)> OnColExit;
  std::function<void(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State)>
      OnDrawColumnCell;
  // Drawing the cell as the grid would: nothing to do without a screen.
  void DefaultDrawColumnCell(const TRect&, int, TColumn*, TGridDrawState) {}

  // --- reading, rows 0-based among the data set's visible rows, columns by index ---
  int RowCount() const;
  std::string CellText(int row, int column) const;
  TCellStyle CellStyle(int row, int column) const;
  // The row of the data set's current record (-1 when none).
  int CurrentRow() const;

  // --- the user ---
  void ClickTitle(int column);
  // Moves to the row and column; with dgMultiSelect a plain click selects only that row and
  // Ctrl adds or removes it.
  void ClickCell(int row, int column, TShiftState shift = {});

  bool WantsKey(Word key) const override { return key == VK_TAB && Options.Contains(dgTabs); }
  // The user types into the current cell: the row goes into edit and the selected column's field
  // takes the text. EScriptError when the cell cannot be edited (read-only grid or column, no
  // dgEditing, no field, or a data set that cannot be changed).
  void UserSetText(const std::string& text) override;
  void RenderDetails(std::vector<std::string>& lines, const std::string& indent) const override;
  std::string DisplayText() const override { return ""; }

 private:
  struct Cell {
    std::string text;
    TCellStyle style;
  };
  Cell DrawCell(int row, int column) const;
  void BuildDefaultColumns();

  data::DataLink link_;
  std::vector<std::unique_ptr<TColumn>> columns_;
  bool defaultColumns_ = true;
  int selectedIndex_ = 0;
  TBookmarkList selectedRows_{*this};
};

}  // namespace korva
