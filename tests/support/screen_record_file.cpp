#include "support/screen_record_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace korva::test {

namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

int Number(const std::string& text) { return text.empty() ? 0 : std::stoi(text); }

bool Overlap(const RecordedControl& a, const RecordedControl& b) {
  return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

}  // namespace

const RecordedControl* ScreenRecord::Find(const std::string& name) const {
  for (const RecordedControl& control : controls)
    if (control.name == name) return &control;
  return nullptr;
}

std::optional<ScreenRecord> ReadScreenRecord(const std::string& folder, const std::string& className) {
  std::ifstream in(folder + "/" + className + ".txt");
  if (!in) return std::nullopt;
  ScreenRecord record;
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> f = Fields(line);
    if (f.empty()) continue;
    if (f[0] == "window" && f.size() >= 8) {
      record.clientWidth = Number(f[6]);
      record.clientHeight = Number(f[7]);
      record.className = f[1];
      record.width = Number(f[2]);
      record.height = Number(f[3]);
      record.title = f[4];
      record.caption = f[5];
      record.focus = f.size() >= 9 ? f[8] : "";
    } else if (f[0] == "control" && f.size() >= 12) {
      record.controls.push_back(RecordedControl{f[1], f[2], f[3], Number(f[4]), Number(f[5]), Number(f[6]), Number(f[7]),
                                                Number(f[8]), Number(f[9]), f[10], f[11], f.size() >= 13 ? f[12] : "",
                                                f.size() >= 14 ? Number(f[13]) : 0});
    } else if (f[0] == "row" && f.size() >= 7) {
      record.rows.push_back(RecordedRow{f[1], Number(f[2]), Number(f[3]), Number(f[4]), Number(f[5]), Number(f[6])});
    } else if (f[0] == "column" && f.size() >= 4) {
      record.columns.push_back(RecordedColumn{f[1], Number(f[2]), f[3]});
    } else if (f[0] == "tab" && f.size() >= 8) {
      record.tabs.push_back(
          RecordedTab{f[1], Number(f[2]), Number(f[3]), Number(f[4]), Number(f[5]), Number(f[6]), f[7]});
    }
  }
  if (record.className.empty()) return std::nullopt;
  return record;
}

std::vector<std::string> ReadabilityFaults(const ScreenRecord& record, bool mayScroll) {
  std::vector<std::string> faults;
  if (record.width > 1280 || record.height > 800)
    faults.push_back("the window (" + std::to_string(record.width) + " x " + std::to_string(record.height) +
                     ") is larger than the 1280 x 800 desktop");
  if (!mayScroll && record.clientHeight > record.height)
    faults.push_back("the form's content (" + std::to_string(record.clientHeight) + " high) is taller than its window (" +
                     std::to_string(record.height) + "): it scrolls");
  if (record.clientWidth > record.width)
    faults.push_back("the form's content (" + std::to_string(record.clientWidth) + " wide) is wider than its window (" +
                     std::to_string(record.width) + "): it is cut at the right");
  if (record.title != record.caption) faults.push_back("the window's title \"" + record.title + "\" is not the caption \"" + record.caption + "\"");
  for (const RecordedControl& control : record.controls) {
    int left = 0, top = 0, right = record.clientWidth, bottom = record.clientHeight;
    if (!control.parent.empty()) {
      const RecordedControl* parent = record.Find(control.parent);
      if (parent == nullptr) {
        faults.push_back(control.name + " is shown while its parent " + control.parent + " is not");
        continue;
      }
      left = parent->left, top = parent->top, right = parent->Right(), bottom = parent->Bottom();
    }
    if (control.left < left || control.top < top || control.Right() > right || control.Bottom() > bottom)
      faults.push_back(control.name + " (" + std::to_string(control.left) + "," + std::to_string(control.top) + " " +
                       std::to_string(control.width) + "x" + std::to_string(control.height) + ") leaves its parent " +
                       (control.parent.empty() ? std::string("form") : control.parent));
    if (control.shown != control.model)
      faults.push_back(control.name + " shows \"" + control.shown + "\" where the model has \"" + control.model + "\"");
  }
  // A page control's tabs follow each other along its bar.
  for (size_t i = 1; i < record.tabs.size(); ++i) {
    const RecordedTab& before = record.tabs[i - 1];
    const RecordedTab& tab = record.tabs[i];
    if (tab.pages == before.pages && tab.screenX > before.screenX + before.width + 4)
      faults.push_back("the tab \"" + tab.text + "\" of " + tab.pages + " stands " +
                       std::to_string(tab.screenX - before.screenX - before.width) + " pixels after \"" + before.text +
                       "\"");
  }
  for (size_t i = 0; i < record.controls.size(); ++i)
    for (size_t j = i + 1; j < record.controls.size(); ++j) {
      const RecordedControl& a = record.controls[i];
      const RecordedControl& b = record.controls[j];
      if (a.parent == b.parent && Overlap(a, b)) faults.push_back(a.name + " and " + b.name + " overlap");
    }
  return faults;
}

namespace {

// How near a label stands to what it names.
constexpr int kNear = 10;
// The margin a panel keeps around what it holds.
constexpr int kPanelMargin = 6;

bool Rows(const RecordedControl& a, const RecordedControl& b) { return a.top < b.Bottom() && b.top < a.Bottom(); }
bool Columns(const RecordedControl& a, const RecordedControl& b) { return a.left < b.Right() && b.left < a.Right(); }

// A check box switches on the input right beside it, and its caption names it ("Espécie" and the
// species' code); a radio button says which of the inputs beside them the clerk types.
bool Switches(const RecordedControl& box, const RecordedControl& control) {
  return (box.className == "TCheckBox" || box.className == "TDBCheckBox" || box.className == "TRadioButton") &&
         !box.model.empty() &&
         box.Right() <= control.left + 2 && control.left - box.Right() <= kNear && Rows(box, control);
}

bool Names(const RecordedControl& label, const RecordedControl& control) {
  if (Switches(label, control)) return true;
  if (label.read != "label" || label.shown.empty() || &label == &control) return false;
  const bool left = label.Right() <= control.left + 2 && control.left - label.Right() <= kNear && Rows(label, control);
  const bool above = label.Bottom() <= control.top + 2 && control.top - label.Bottom() <= kNear && Columns(label, control) &&
                     label.left <= control.left + control.width / 2;
  return left || above;
}

// Whether `inner` lies in `outer` in the tree of the record.
bool Holds(const ScreenRecord& record, const RecordedControl& outer, const RecordedControl& inner) {
  for (const RecordedControl* c = &inner; c != nullptr && !c->parent.empty(); c = record.Find(c->parent))
    if (c->parent == outer.name) return true;
  return false;
}

bool Labelled(const ScreenRecord& record, const RecordedControl& input) {
  for (const RecordedControl& other : record.controls) {
    if (Names(other, input)) return true;
    // A group box's or a page's caption names the one input it holds.
    if (other.read == "caption" && Holds(record, other, input) &&
        std::count_if(record.controls.begin(), record.controls.end(), [&](const RecordedControl& held) {
          return held.read == "input" && Holds(record, other, held);
        }) == 1)
      return true;
  }
  return false;
}

// The control standing right before `control` on its row, within a few pixels; nullptr when none.
const RecordedControl* Before(const ScreenRecord& record, const RecordedControl& control) {
  for (const RecordedControl& other : record.controls)
    if (&other != &control && other.parent == control.parent && Rows(other, control) &&
        other.Right() <= control.left + 2 && control.left - other.Right() <= kNear)
      return &other;
  return nullptr;
}

// Whether a label names `control`, or the control right before it on its row that it belongs to
// (a code's search button and description, a unit after its quantity) is named so.
bool NamedAlong(const ScreenRecord& record, const RecordedControl& control, int depth = 0) {
  if (Labelled(record, control)) return true;
  const RecordedControl* before = Before(record, control);
  return before != nullptr && before->className != "TDBText" && depth < 6 && NamedAlong(record, *before, depth + 1);
}

}  // namespace

std::vector<std::string> LabellingFaults(const ScreenRecord& record) {
  std::vector<std::string> faults;
  for (const RecordedControl& control : record.controls) {
    if (control.read == "input" && !Labelled(record, control))
      faults.push_back(control.name + " (" + control.className + ", at " + std::to_string(control.left) + "," +
                       std::to_string(control.top) + ") has no label at its left or above it");
    // A note of its own (a sentence over lines) or a caption with its figure ("Saldo 1.234,00") is
    // read whole, not a caption waiting for a box.
    const bool note = control.shown.find("\\n") != std::string::npos || control.shown.size() > 80 ||
                      control.shown.find_first_of("0123456789") != std::string::npos;
    if (control.read == "label" && !control.shown.empty() && !note) {
      // Beside something on its row (a value it names, or the label of one), or over something
      // (a heading over what it names).
      const bool alone = std::none_of(record.controls.begin(), record.controls.end(), [&](const RecordedControl& other) {
        return &other != &control && other.parent == control.parent && Rows(other, control);
      });
      const bool names = std::any_of(record.controls.begin(), record.controls.end(), [&](const RecordedControl& other) {
        if (&other == &control || Holds(record, other, control)) return false;
        const bool right = other.left >= control.Right() - 2 && other.left - control.Right() <= kNear;
        const bool left = control.left >= other.Right() - 2 && control.left - other.Right() <= kNear;
        // A caption over another caption heads it only alone on its row (a heading over a block,
        // which may stand in a row panel of its own, a panel's margin further up); beside other
        // controls it is a caption of its own, waiting for what it names.
        const int near = alone ? kNear + kPanelMargin : kNear;
        const bool under = (other.read != "label" || alone) && other.top >= control.Bottom() - 2 &&
                           other.top - control.Bottom() <= near && Columns(control, other);
        return ((right || left) && Rows(control, other)) || under;
      });
      if (!names) faults.push_back("the label " + control.name + " (\"" + control.shown + "\") names nothing beside it or under it");
    }
  }
  // A value the screen shows (a data-aware text) right after another one, with no label of its
  // own: it reads as part of the value before it.
  for (const RecordedControl& value : record.controls) {
    if (value.className != "TDBText" || value.shown.empty()) continue;
    for (const RecordedControl& before : record.controls)
      if (&before != &value && before.className == "TDBText" && !before.shown.empty() && Rows(before, value) &&
          before.Right() <= value.left + 2 && value.left - before.Right() <= kNear)
        faults.push_back(value.name + " (\"" + value.shown + "\") stands beside " + before.name + " (\"" + before.shown +
                         "\") with no label naming it");
    // A value standing on its own: nothing names it.
    const RecordedControl* before = Before(record, value);
    if (value.shown.find_first_not_of(' ') == std::string::npos) continue;
    if ((before == nullptr || before->className != "TDBText") && !NamedAlong(record, value))
      faults.push_back(value.name + " (\"" + value.shown + "\", at " + std::to_string(value.left) + "," +
                       std::to_string(value.top) + ") stands with no label naming it");
  }
  for (size_t i = 0; i < record.controls.size(); ++i)
    for (size_t j = i + 1; j < record.controls.size(); ++j) {
      const RecordedControl& a = record.controls[i];
      const RecordedControl& b = record.controls[j];
      if (a.parent == b.parent || Holds(record, a, b) || Holds(record, b, a)) continue;  // siblings: ReadabilityFaults
      if (Overlap(a, b)) faults.push_back(a.name + " and " + b.name + " overlap");
    }
  return faults;
}

std::vector<std::string> BlankRows(const ScreenRecord& record) {
  // Taller than the gaps the house style leaves between rows and around a content.
  constexpr int kBlank = 20;
  std::vector<std::string> faults;
  std::map<std::string, std::vector<const RecordedControl*>> children;
  for (const RecordedControl& control : record.controls)
    if (control.height > 0) children[control.parent].push_back(&control);
  for (auto& entry : children) {
    // Named, not bound: a lambda below captures it, which clang refuses of a structured binding.
    const std::string& parentName = entry.first;
    std::vector<const RecordedControl*>& held = entry.second;
    const RecordedControl* parent = record.Find(parentName);
    const int bottom = parent != nullptr ? parent->Bottom() : record.clientHeight;
    std::sort(held.begin(), held.end(), [](const RecordedControl* a, const RecordedControl* b) { return a->top < b->top; });
    const RecordedControl* lowest = held.front();
    int reached = lowest->Bottom();
    const auto fault = [&](int from, int to, const std::string& where) {
      faults.push_back((parentName.empty() ? std::string("the form") : parentName) + " keeps an empty band " +
                       std::to_string(to - from) + " pixels high (" + std::to_string(from) + " to " + std::to_string(to) +
                       ") " + where + ": a row that shows nothing takes its height");
    };
    for (const RecordedControl* control : held) {
      // A bar aligned at the bottom stands on the container's edge, where stacked rows keep a pad.
      const bool aligned = control->Bottom() >= bottom - 3;
      if (control->top - reached > kBlank && !aligned)
        fault(reached, control->top, "between " + lowest->name + " and " + control->name);
      if (control->Bottom() > reached) reached = control->Bottom(), lowest = control;
    }
    // A column beside other controls (a group at the side of a block) is as tall as its row.
    const bool beside = parent != nullptr && std::any_of(record.controls.begin(), record.controls.end(), [&](const RecordedControl& other) {
      return &other != parent && other.parent == parent->parent && Rows(other, *parent) && !Columns(other, *parent);
    });
    if (parent != nullptr && parent->className != "TTabSheet" && !beside && bottom - reached > kBlank)
      fault(reached, bottom, "under " + lowest->name);
  }
  return faults;
}

std::vector<std::string> ZeroSized(const ScreenRecord& record) {
  std::vector<std::string> faults;
  for (const RecordedControl& control : record.controls) {
    if (control.width > 0 && control.height > 0) continue;
    const bool holds = std::any_of(record.controls.begin(), record.controls.end(),
                                   [&](const RecordedControl& child) { return child.parent == control.name; });
    if (control.model.empty() && !holds) continue;
    faults.push_back(control.name + " (" + control.className + ") is shown " + std::to_string(control.width) + "x" +
                     std::to_string(control.height));
  }
  return faults;
}

std::vector<std::string> ColumnTitleFaults(const ScreenRecord& record) {
  std::vector<std::string> faults;
  for (const RecordedColumn& column : record.columns)
    if (column.title.find('_') != std::string::npos)
      faults.push_back("the grid " + column.grid + " titles its column " + std::to_string(column.column) + " \"" +
                       column.title + "\": a field's name, not words");
  return faults;
}

std::vector<std::string> TabOrderFaults(const ScreenRecord& record) {
  std::vector<std::string> faults;
  std::map<std::string, std::vector<const RecordedControl*>> inputs;  // by parent, in Tab's order
  for (const RecordedControl& control : record.controls)
    if (control.read == "input" && control.tab > 0) inputs[control.parent].push_back(&control);
  for (auto& [parent, held] : inputs) {
    std::sort(held.begin(), held.end(), [](const RecordedControl* a, const RecordedControl* b) { return a->tab < b->tab; });
    for (size_t i = 1; i < held.size(); ++i) {
      const RecordedControl& from = *held[i - 1];
      const RecordedControl& to = *held[i];
      // The next row (below the one before), or further right on its row.
      const bool below = to.top >= from.Bottom() - 2;
      const bool right = to.top < from.Bottom() && from.top < to.Bottom() && to.left >= from.Right() - 2;
      if (!below && !right)
        faults.push_back("Tab goes from " + from.name + " (at " + std::to_string(from.left) + "," + std::to_string(from.top) +
                         ") to " + to.name + " (at " + std::to_string(to.left) + "," + std::to_string(to.top) +
                         "), which stands before it: Tab does not follow the reading order");
    }
  }
  return faults;
}

std::vector<std::string> MovedControls(const ScreenRecord& before, const ScreenRecord& after) {
  std::vector<std::string> faults;
  for (const RecordedControl& control : after.controls) {
    const RecordedControl* was = before.Find(control.name);
    if (was == nullptr || (was->left == control.left && was->top == control.top)) continue;
    faults.push_back(control.name + " moved from " + std::to_string(was->left) + "," + std::to_string(was->top) + " to " +
                     std::to_string(control.left) + "," + std::to_string(control.top));
  }
  return faults;
}

std::vector<std::string> ClerkFaults(const ScreenRecord& record, bool mayScroll) {
  std::vector<std::string> faults;
  for (auto check : {ReadabilityFaults(record, mayScroll), LabellingFaults(record), ZeroSized(record), BlankRows(record),
                     ColumnTitleFaults(record), TabOrderFaults(record)})
    faults.insert(faults.end(), check.begin(), check.end());
  return faults;
}

std::optional<MessageRecord> ReadMessageRecord(const std::string& folder) {
  std::ifstream in(folder + "/message.txt");
  if (!in) return std::nullopt;
  MessageRecord record;
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() >= 2 && f[0] == "message") record.text = f[1];
    if (f.size() >= 6 && f[0] == "button")
      record.buttons.push_back({f[1], Number(f[2]), Number(f[3]), Number(f[4]), Number(f[5]), f.size() >= 7 ? f[6] : ""});
  }
  return record;
}

std::vector<std::string> RowFaults(const ScreenRecord& record, const std::vector<std::string>& row) {
  std::vector<std::string> faults;
  const RecordedControl* first = record.Find(row.front());
  if (first == nullptr) return faults;
  const RecordedControl* before = nullptr;
  for (const std::string& name : row) {
    const RecordedControl* control = record.Find(name);
    if (control == nullptr) {
      faults.push_back(name + " is not shown");
      return faults;
    }
    if (control->top != first->top) faults.push_back(name + " is not on the row of " + row.front());
    if (before != nullptr && control->left <= before->left) faults.push_back(name + " is not after " + before->name);
    if (before != nullptr && control->left - before->Right() > 12) faults.push_back(name + " stands apart from " + before->name);
    before = control;
  }
  return faults;
}

}  // namespace korva::test
