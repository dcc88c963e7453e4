// The form steps of text scripts: what a user does to a control, looked up by name on a form.
#include "platform/base/text.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/pages.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/timer.h"

namespace korva {

namespace {

[[noreturn]] void Refuse(const std::string& message) { throw EScriptError(message); }

// A caption as the user reads it: without the accelerator marks and the blanks around it.
std::string Readable(const std::string& caption) { return Trim(ReplaceStr(caption, "&", "")); }

TComponent& Component(TForm& form, const std::string& name) {
  TComponent* found = form.FindDeep(name);
  if (found == nullptr) Refuse("the form " + form.ClassName() + " has no control " + name);
  return *found;
}

template <class T>
T& Control(TForm& form, const std::string& name, const char* what) {
  T* control = dynamic_cast<T*>(&Component(form, name));
  if (control == nullptr) Refuse(name + " is not " + what);
  return *control;
}

void RequireUsable(const TControl& control) {
  if (!control.CanInteract()) Refuse(control.Name() + " is disabled or hidden");
}

void Click(TForm& form, const std::string& name) {
  TComponent& component = Component(form, name);
  if (auto* item = dynamic_cast<TMenuItem*>(&component)) {
    if (!item->Enabled || !item->Visible) Refuse(name + " is disabled or hidden");
    item->Click();
    return;
  }
  auto* control = dynamic_cast<TControl*>(&component);
  if (control == nullptr) Refuse(name + " cannot be clicked");
  RequireUsable(*control);
  control->Click();
}

void Type(TForm& form, const std::string& name, const std::string& text) {
  auto& control = Control<TWinControl>(form, name, "a control one can type into");
  RequireUsable(control);
  form.TypeText(&control, text);
  // The user leaves the control: its exit runs (a data-aware control posts the text).
  if (form.ActiveControl() == &control) form.SetActiveControl(nullptr);
}

void Select(TForm& form, const std::string& name, const std::string& item) {
  TComponent& component = Component(form, name);
  if (auto* control = dynamic_cast<TControl*>(&component)) RequireUsable(*control);
  if (auto* combo = dynamic_cast<TComboBox*>(&component)) return combo->SelectText(item);
  if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(&component)) return lookup->SelectText(item);
  if (auto* group = dynamic_cast<TRadioGroup*>(&component)) return group->SelectText(item);
  if (auto* list = dynamic_cast<TListBox*>(&component)) {
    int index = list->Items.IndexOf(item);
    if (index < 0) Refuse("\"" + item + "\" is not an item of " + name);
    return list->SelectIndex(index);
  }
  Refuse(name + " is not a list to choose from");
}

void Check(TForm& form, const std::string& name, bool on) {
  auto& box = Control<TCheckBox>(form, name, "a check box");
  RequireUsable(box);
  if (box.Checked() != on) box.Click();
}

void CheckRow(int row, int rows, const std::string& name) {
  if (row < 1 || row > rows) Refuse(name + " has " + std::to_string(rows) + " row(s), not a row " + std::to_string(row));
}

void GridRow(TForm& form, const std::string& name, int row) {
  TComponent& component = Component(form, name);
  if (auto* view = dynamic_cast<TGridView*>(&component)) {
    RequireUsable(*view);
    CheckRow(row, view->RowCount(), name);
    return view->ClickRow(row - 1);
  }
  if (auto* grid = dynamic_cast<TDBGrid*>(&component)) {
    RequireUsable(*grid);
    CheckRow(row, grid->RowCount(), name);
    return grid->ClickCell(row - 1, 0);
  }
  Refuse(name + " is not a grid");
}

void GridMark(TForm& form, const std::string& name, int row) {
  // A multi-select data grid: the row is added to (or taken from) the selection, as Ctrl+click.
  if (auto* grid = dynamic_cast<TDBGrid*>(&Component(form, name)); grid != nullptr && grid->Options.Contains(dgMultiSelect)) {
    RequireUsable(*grid);
    CheckRow(row, grid->RowCount(), name);
    return grid->ClickCell(row - 1, 0, TShiftState{ssCtrl});
  }
  auto& view = Control<TGridView>(form, name, "a grid with a check column");
  RequireUsable(view);
  CheckRow(row, view.RowCount(), name);
  for (int i = 0; i < view.ColumnCount(); ++i) {
    TGridColumn* column = view.Columns(i);
    if (column->Visible && column->Properties.Kind == TGridColumnKind::CheckBox) return view.ClickCheck(row - 1, column);
  }
  Refuse(name + " has no check column");
}

// The row (1 for the first) of a grid view whose cell of the column shows exactly `text`.
int RowWhere(TForm& form, const std::string& name, const std::string& columnName, const std::string& text) {
  auto& view = Control<TGridView>(form, name, "a grid view");
  auto* column = dynamic_cast<TGridColumn*>(form.FindDeep(columnName));
  if (column == nullptr || column->View() != &view) Refuse(columnName + " is not a column of " + name);
  int index = 0;
  while (view.Columns(index) != column) ++index;
  for (int row = 0; row < view.RowCount(); ++row)
    if (view.RowKind(row) == TGridRowKind::Data && view.CellText(row, index) == text) return row + 1;
  Refuse(name + " has no row whose " + columnName + " shows \"" + text + "\"");
}

// A data grid's cell: the column is named by its field (or its title when it has no blank), the
// user clicks the cell and types the text into it; the row is posted later, as on a grid view.
void DataGridCell(TDBGrid& grid, int row, const std::string& columnName, const std::string& text) {
  RequireUsable(grid);
  CheckRow(row, grid.RowCount(), grid.Name());
  int index = -1;
  for (int i = 0; i < grid.ColumnCount() && index < 0; ++i)
    if (SameText(grid.Columns(i).FieldName, columnName)) index = i;
  for (int i = 0; i < grid.ColumnCount() && index < 0; ++i)
    if (SameText(Readable(grid.Columns(i).Title.Caption), columnName)) index = i;
  if (index < 0) Refuse(columnName + " is not a column of " + grid.Name());
  if (!grid.Columns(index).Visible) Refuse(columnName + " is hidden");
  grid.ClickCell(row - 1, index);
  grid.UserSetText(text);
}

// A text grid's cell: row N among the rows below the fixed ones, the column by its number among
// the columns after the fixed ones or by its title in the first row.
void TextGridCell(TStringGrid& grid, int row, const std::string& columnName, const std::string& text) {
  RequireUsable(grid);
  if (grid.ReadOnly) Refuse(grid.Name() + " cannot be typed into");
  CheckRow(row, grid.RowCount() - grid.FixedRows, grid.Name());
  int column = -1;
  if (columnName.find_first_not_of("0123456789") == std::string::npos && !columnName.empty())
    column = grid.FixedCols + std::stoi(columnName) - 1;
  for (int c = 0; c < grid.ColCount() && column < 0 && grid.FixedRows > 0; ++c)
    if (SameText(Trim(grid.Cell(c, 0)), columnName)) column = c;
  if (column < grid.FixedCols || column >= grid.ColCount()) Refuse(columnName + " is not a column of " + grid.Name());
  grid.SetCell(column, grid.FixedRows + row - 1, text);
}

void GridCell(TForm& form, const std::string& name, int row, const std::string& columnName, const std::string& text) {
  TComponent& component = Component(form, name);
  if (auto* grid = dynamic_cast<TDBGrid*>(&component)) return DataGridCell(*grid, row, columnName, text);
  if (auto* grid = dynamic_cast<TStringGrid*>(&component)) return TextGridCell(*grid, row, columnName, text);
  auto& view = Control<TGridView>(form, name, "a grid");
  RequireUsable(view);
  CheckRow(row, view.RowCount(), name);
  auto* column = dynamic_cast<TGridColumn*>(form.FindDeep(columnName));
  if (column == nullptr || column->View() != &view) Refuse(columnName + " is not a column of " + name);
  if (!column->Visible) Refuse(columnName + " is hidden");
  view.TypeCell(row - 1, column, text);
}

void GridButton(TForm& form, const std::string& name, int row, const std::string& columnName) {
  auto& view = Control<TGridView>(form, name, "a grid view");
  RequireUsable(view);
  CheckRow(row, view.RowCount(), name);
  auto* column = dynamic_cast<TGridColumn*>(form.FindDeep(columnName));
  if (column == nullptr || column->View() != &view) Refuse(columnName + " is not a column of " + name);
  if (!column->Visible) Refuse(columnName + " is hidden");
  view.ClickCellButton(row - 1, column);
}

void Page(TForm& form, const std::string& name, const std::string& caption) {
  auto& pages = Control<TPageControl>(form, name, "a page control");
  for (int i = 0; i < pages.PageCount(); ++i) {
    TTabSheet* page = pages.Pages(i);
    if (page->TabVisible && Readable(page->Caption) == Readable(caption)) return pages.SelectPage(page);
  }
  Refuse(name + " has no tab \"" + caption + "\"");
}

void Key(TForm& form, const std::string& name, const std::string& keyText) {
  const TShortCut shortCut = TextToShortCut(keyText);
  TShiftState shift;
  if (shortCut & scShift) shift.Include(ssShift);
  if (shortCut & scCtrl) shift.Include(ssCtrl);
  if (shortCut & scAlt) shift.Include(ssAlt);
  const Word key = static_cast<Word>(shortCut & ~(scShift | scCtrl | scAlt));
  if (!SameText(name, form.Name()) && !SameText(name, form.ClassName())) {
    auto& control = Control<TWinControl>(form, name, "a control that takes the keyboard");
    if (!control.CanFocus()) Refuse(name + " cannot take the focus");
    if (form.ActiveControl() != &control) form.SetActiveControl(&control);
  }
  form.PressKey(key, shift);
}

// What a control shows, as `expect` compares it.
std::string ShownText(TForm& form, const std::string& name) {
  TComponent& component = Component(form, name);
  // A memo shows its lines, a script writing their breaks as "\n".
  if (auto* memo = dynamic_cast<TCustomMemo*>(&component)) {
    const std::vector<std::string>& lines = memo->Paragraphs();
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i];
    return text;
  }
  if (auto* edit = dynamic_cast<TCustomEdit*>(&component)) return edit->Text();
  if (auto* box = dynamic_cast<TCheckBox*>(&component)) return box->Checked() ? "on" : "off";
  if (auto* group = dynamic_cast<TRadioGroup*>(&component))
    return group->ItemIndex() >= 0 ? group->Items[group->ItemIndex()] : "";
  if (auto* pages = dynamic_cast<TPageControl*>(&component))
    return pages->ActivePage() != nullptr ? Trim(pages->ActivePage()->Caption) : "";
  if (auto* view = dynamic_cast<TGridView*>(&component)) return std::to_string(view->RowCount());
  if (auto* grid = dynamic_cast<TDBGrid*>(&component)) return std::to_string(grid->RowCount());
  if (auto* item = dynamic_cast<TMenuItem*>(&component)) return item->Caption;
  if (auto* control = dynamic_cast<TControl*>(&component)) return control->DisplayText();
  Refuse(name + " shows nothing");
}

void Expect(TForm& form, const std::string& name, const std::string& expected, bool contains) {
  std::string shown = ShownText(form, name);
  // A grid view searched for a text shows its rows too (detail levels included), as drawn.
  if (auto* view = dynamic_cast<TGridView*>(&Component(form, name)); view != nullptr && contains) {
    std::vector<std::string> lines;
    view->RenderDetails(lines, "");
    for (const std::string& line : lines) shown += "\n" + line;
  }
  const bool met = contains ? shown.find(expected) != std::string::npos : shown == expected;
  if (!met) Refuse(name + " shows \"" + shown + "\"");
}

// One tick of the clock for that timer (a serial reader's poll, a refresh): nothing ticks by
// itself in a headless session.
void Tick(TForm& form, const std::string& name) {
  auto& timer = Control<TTimer>(form, name, "a timer");
  if (!timer.Enabled) Refuse(name + " is disabled");
  timer.Fire();
}

}  // namespace

void PerformFormStep(const FormStep& step, TForm& form) {
  using A = FormStep::Action;
  switch (step.action) {
    case A::Form: return;
    case A::Click: return Click(form, step.name);
    case A::Type: return Type(form, step.name, step.value);
    case A::Select: return Select(form, step.name, step.value);
    case A::Check: return Check(form, step.name, step.value == "on");
    case A::GridRow:
    case A::GridMark: {
      const int row = step.column.empty() ? step.row : RowWhere(form, step.name, step.column, step.value);
      return step.action == A::GridRow ? GridRow(form, step.name, row) : GridMark(form, step.name, row);
    }
    case A::GridCell: return GridCell(form, step.name, step.row, step.column, step.value);
    case A::GridButton: return GridButton(form, step.name, step.row, step.column);
    case A::Page: return Page(form, step.name, step.value);
    case A::Key: return Key(form, step.name, step.value);
    case A::Expect: return Expect(form, step.name, step.value, false);
    case A::ExpectContains: return Expect(form, step.name, step.value, true);
    case A::Close: return form.Close();
    case A::Timer: return Tick(form, step.name);
    case A::Shot: return;  // the renderer's, through the step observer
  }
}

}  // namespace korva
