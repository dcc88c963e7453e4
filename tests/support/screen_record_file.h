#pragma once
// The screen record a window leaves under korva-host run --show --screens (see
// platform/ui/qt/screen_record.h), read back for the checks of a test.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korva::test {

struct RecordedControl {
  std::string name, className, parent;
  int left = 0, top = 0, width = 0, height = 0;  // in the window
  int screenX = 0, screenY = 0;
  std::string shown, model;
  std::string read;  // "input", "label", "caption" or ""
  int tab = 0;       // its place in the order Tab goes (1 for the first); 0 where Tab does not stop
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
};

struct RecordedRow {
  std::string grid;
  int row = 0;
  int screenX = 0, screenY = 0, width = 0, height = 0;
};

struct RecordedTab {
  std::string pages;
  int tab = 0;
  int screenX = 0, screenY = 0, width = 0, height = 0;
  std::string text;
};

struct RecordedColumn {
  std::string grid;
  int column = 0;
  std::string title;
};

struct ScreenRecord {
  std::string className, title, caption;
  int width = 0, height = 0;              // the window
  int clientWidth = 0, clientHeight = 0;  // the form's client, which scrolls in the window
  std::string focus;                      // the control the form has focused ("" for none)
  std::vector<RecordedControl> controls;
  std::vector<RecordedRow> rows;
  std::vector<RecordedTab> tabs;
  std::vector<RecordedColumn> columns;
  const RecordedControl* Find(const std::string& name) const;
};

// The record of FOLDER/NAME.txt; nullopt when there is none (yet).
std::optional<ScreenRecord> ReadScreenRecord(const std::string& folder, const std::string& className);

// What is wrong with a record for a clerk reading it: a control that leaves its parent (or the
// window), two visible siblings that overlap, a text the widget shows that is not the model's, a
// window larger than the 1280 × 800 desktop, a content wider than its window, a page control's tab
// that stands apart from the one before, and (unless the screen holds more than a window can show,
// `mayScroll`) a content taller than its window. One line per fault; empty when there is none.
std::vector<std::string> ReadabilityFaults(const ScreenRecord& record, bool mayScroll = false);

// What keeps a clerk from reading what each box is: an input the clerk can use (an edit, a
// memo, a combo) with no label at its left or above it within a few pixels (or a check box right at
// its left that switches it on, or, the only input of a group box or a page, its caption), a label that names nothing (nothing beside it on its row,
// nor under it), a value shown right after another value with no label of its own, a value no
// label names (at its left or above it, or of the box it stands right after), and any two
// controls shown that overlap (but for a control and what it holds). One line per fault; empty
// when there is none.
std::vector<std::string> LabellingFaults(const ScreenRecord& record);

// Where a container keeps an empty band across its width with nothing shown in it (a row whose
// controls are all hidden, taking its height still): between two of its shown children, or under
// the last one in a panel or group box (a page's or a window's content may end above its bottom).
// A child aligned at the container's bottom edge (a bar of buttons) may leave room above it, and a
// container standing beside another (a side group) may be taller than what it holds. One line per
// fault; empty when there is none.
std::vector<std::string> BlankRows(const ScreenRecord& record);

// A control shown with no width or no height, but for one with nothing to show (no text, no
// control of its own shown). One line per fault.
std::vector<std::string> ZeroSized(const ScreenRecord& record);

// A grid column titled with a field's name ("DESCRICAO_CAMPO") rather than words. One line per fault.
std::vector<std::string> ColumnTitleFaults(const ScreenRecord& record);

// Where Tab goes against the reading order: from an input of a container to the next input of the
// same container, that stands on an earlier row or further left on its row. One line per fault.
std::vector<std::string> TabOrderFaults(const ScreenRecord& record);

// What moved between two records of one window (before and after a description, a name or a
// panel filled or hid): every control both show that stands elsewhere. One line per fault.
std::vector<std::string> MovedControls(const ScreenRecord& before, const ScreenRecord& after);

// Every fault of the checks above a clerk's window must not have (ReadabilityFaults with
// `mayScroll`, LabellingFaults, ZeroSized, BlankRows, ColumnTitleFaults, TabOrderFaults).
std::vector<std::string> ClerkFaults(const ScreenRecord& record, bool mayScroll);

// Where the controls of `row` (a caption and what it names) do not stand on one row, left to
// right, each right after the one before (nothing hidden between them leaving a hole). A row whose
// first control the record lacks is another window's: no fault. One line per fault.
std::vector<std::string> RowFaults(const ScreenRecord& record, const std::vector<std::string>& row);

// A message box's record (message.txt): its text and its buttons by caption.
struct MessageRecord {
  std::string text;
  struct Button {
    std::string caption;
    int screenX = 0, screenY = 0, width = 0, height = 0;
    std::string answer;  // the name a script gives the button's answer ("Yes")
  };
  std::vector<Button> buttons;
};
std::optional<MessageRecord> ReadMessageRecord(const std::string& folder);

}  // namespace korva::test
