#include "frame/forms/enter_key.h"

#include "platform/base/exceptions.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/form.h"

namespace korva {

namespace {

constexpr char kEnter = 13;

// The grid's selected column one to the right, from the last back to the first; the row stays.
void NextGridColumn(TDBGrid& grid) {
  if (grid.SelectedIndex() < grid.ColumnCount() - 1)
    grid.SetSelectedIndex(grid.SelectedIndex() + 1);
  else
    grid.SetSelectedIndex(0);
}

}  // namespace

void NavegaComEnter(TForm& form, RegraEnter regra, char& key) {
  if (key != kEnter) return;
  TWinControl* active = form.ActiveControl();
  if (regra == RegraEnter::C && active == nullptr) return;

  if (regra != RegraEnter::D) {
    if (auto* grid = dynamic_cast<TDBGrid*>(active)) {
      NextGridColumn(*grid);
      return;
    }
    if (regra == RegraEnter::B && active != nullptr && active->InheritsFrom("TCustomMemo")) return;
  }

  key = 0;
  if (regra == RegraEnter::C) {
    try {
      form.NextControl();
    } catch (const Exception&) {
      // This base leaves the focus where it is when the control refuses to let it go.
    }
    return;
  }
  form.NextControl();
}

}  // namespace korva
