#include "platform/ui/qt/house_layout.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/base/text.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/lists.h"
#include "platform/ui/qt/binding.h"
#include "platform/ui/standard_controls.h"

namespace korva::qt {

namespace {

constexpr int kPad = 6;         // around a container's stacked content
constexpr int kGap = 6;         // between blocks and between rows
constexpr int kGroupGap = 18;   // between the groups of a row
constexpr int kInnerGap = 4;    // inside a group
constexpr int kMaxLabel = 220;  // the label column's widest
constexpr int kDescription = 240;  // a code's description, whatever it reads

enum class BlockKind { Fields, Strip, Fill, Section, Separator };

struct Block {
  BlockKind kind = BlockKind::Fields;
  std::vector<Binding*> items;
};

// A label and the controls that follow it, or a check box, or a button.
struct Group {
  Binding* label = nullptr;
  std::vector<Binding*> fields;
  bool closed = false;  // a check box or a button: nothing joins it
  // The label after a code's search button that the screen fills with the code's description:
  // it has a slot of its own width, so that what it comes to read moves nothing after it.
  Binding* description = nullptr;
  // The description's slot where the width the form gave it is more than its row has left: what
  // is left, so that the name stands beside its code.
  int descriptionWidth = 0;
  // Whether any of its controls is drawn: a group all hidden keeps its place on a row that shows
  // something, and a row that shows nothing takes no height.
  bool Shown() const {
    const auto takes = [](Binding* control) { return control->Shown() || control->Control().KeepsRoomHidden; };
    return (label != nullptr && takes(label)) || std::any_of(fields.begin(), fields.end(), takes);
  }
};

bool AnyShown(const std::vector<Group>& groups, size_t begin, size_t end) {
  for (size_t i = begin; i < end; ++i)
    if (groups[i].Shown()) return true;
  return false;
}

bool Empty(const std::string& text) { return text.find_first_not_of(" ") == std::string::npos; }

// The children of `container` that are drawn.
std::vector<Binding*> ShownChildren(const Binding& container) {
  std::vector<Binding*> shown;
  for (Binding* child : container.Children())
    if (child->Shown()) shown.push_back(child);
  return shown;
}

Role EffectiveRole(Binding& binding) {
  const Role role = binding.LayoutRole();
  if (binding.Content() == nullptr || binding.ArrangesChildren()) return role;
  if (role != Role::Section && role != Role::Fill) return role;
  const std::vector<Binding*> children = ShownChildren(binding);
  // A panel that holds nothing, has a colour of its own and the size the program gave it is a
  // swatch (a reader's lamp): it stands in its row like a value, not as an empty full-width block.
  const TControl& control = binding.Control();
  const bool plain = control.Color == clBtnFace || control.Color == clDefault || control.Color == clNone;
  if (role == Role::Section && binding.Children().empty() && !plain && control.Width > 0 && control.Height > 0 &&
      dynamic_cast<const TPanel*>(&control) != nullptr)
    return Role::Field;
  bool buttons = !children.empty();
  for (Binding* child : children) {
    const Role childRole = EffectiveRole(*child);
    if (childRole == Role::Fill) return Role::Fill;
    if (childRole != Role::Button && childRole != Role::Separator) buttons = false;
  }
  if (role == Role::Fill) return Role::Fill;
  return buttons ? Role::Strip : Role::Section;
}

bool Aligned(const Binding& binding) {
  const TAlign align = binding.Control().Align;
  return align == alTop || align == alBottom || align == alLeft || align == alRight || align == alClient;
}

// Every child carries a size, at least one a position, and no two of the rectangles they give
// overlap: the form designed the container. (A form that moves one control of many, or sizes
// controls only, leaves the container to the house style.)
bool Designed(const std::vector<Binding*>& children) {
  bool positioned = false;
  for (Binding* child : children) {
    const TControl& control = child->Control();
    if (Aligned(*child)) return false;
    if (control.Width <= 0 || control.Height <= 0) return false;
    if (control.Left != 0 || control.Top != 0) positioned = true;
  }
  if (!positioned) return false;
  for (size_t i = 0; i < children.size(); ++i)
    for (size_t j = i + 1; j < children.size(); ++j) {
      const TControl& a = children[i]->Control();
      const TControl& b = children[j]->Control();
      if (a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height && b.Top < a.Top + a.Height)
        return false;
    }
  return true;
}

// A hidden control keeps its place but is not placed: its widget is not drawn.
void Place(Binding& binding, const QRect& rect) {
  if (!binding.Shown()) return;
  if (QWidget* widget = binding.Widget()) {
    if (widget->geometry() != rect) widget->setGeometry(rect);
  }
  binding.Placed();
  if (binding.ArrangesChildren()) {
    binding.Arrange(rect.size(), Pass::Place);
  } else if (binding.Content() != nullptr) {
    ArrangeChildren(binding, rect.size(), Pass::Place);
  }
}

// A hidden control that keeps its place among the shown controls of its block: a field, a label,
// a button or a check box. A hidden panel gives its place up: a screen shows one panel or another
// of its kind in one place (a referenced note's or a coupon's), and the one shown takes it.
bool KeepsPlace(Binding& binding) {
  if (binding.Control().KeepsRoomHidden) return true;
  switch (EffectiveRole(binding)) {
    case Role::Label:
    case Role::Field:
    case Role::Button:
    case Role::Check: return true;
    default: return false;
  }
}

std::vector<Block> Blocks(const std::vector<Binding*>& children) {
  std::vector<Block> blocks;
  for (Binding* child : children) {
    BlockKind kind = BlockKind::Fields;
    switch (EffectiveRole(*child)) {
      case Role::Label:
      case Role::Field:
      case Role::Button:
      case Role::Check: kind = BlockKind::Fields; break;
      case Role::Strip: kind = BlockKind::Strip; break;
      case Role::Fill: kind = BlockKind::Fill; break;
      case Role::Section: kind = BlockKind::Section; break;
      case Role::Separator: kind = BlockKind::Separator; break;
    }
    if (kind == BlockKind::Fields && !blocks.empty() && blocks.back().kind == BlockKind::Fields) {
      blocks.back().items.push_back(child);
    } else {
      blocks.push_back(Block{kind, {child}});
    }
  }
  blocks.erase(std::remove_if(blocks.begin(), blocks.end(),
                              [](const Block& block) {
                                return std::none_of(block.items.begin(), block.items.end(), [](Binding* item) {
                                  return item->Shown() || item->Control().KeepsRoomHidden;
                                });
                              }),
               blocks.end());
  return blocks;
}

int FieldWidth(Binding& binding) { return binding.Preferred().width(); }

// A code's description's slot: the width the form gave it, or the house's.
int DescriptionSlot(Binding& label) { return label.Control().Width > 0 ? label.Control().Width : kDescription; }

// The width a field of `group` takes on its row: a code's description its slot, any other its
// preferred width.
int SlotWidth(const Group& group, Binding* field) {
  if (field != group.description) return FieldWidth(*field);
  return group.descriptionWidth > 0 ? group.descriptionWidth : DescriptionSlot(*field);
}

// The width `field` is drawn at from `x`, short of `right`: its slot, but a description that
// ends its line reads whole up to the edge (nothing after it to move).
int DrawnWidth(const Group& group, Binding* field, bool endsLine, int x, int right) {
  int w = SlotWidth(group, field);
  if (field == group.description && endsLine) w = std::max(w, FieldWidth(*field));
  return std::min(w, std::max(8, right - x));
}

// A button without a caption, or with the ellipsis the screens give a picker: a code's search.
bool SearchButton(Binding& binding) {
  const std::string& caption = binding.Control().Caption;
  return EffectiveRole(binding) == Role::Button && (Empty(caption) || caption == "..." || caption == "…");
}

std::vector<Group> Groups(const std::vector<Binding*>& items, int maxWidth) {
  const auto captioned = [](Binding* button) { return EffectiveRole(*button) == Role::Button && !SearchButton(*button); };
  std::vector<Group> groups;
  Group* current = nullptr;
  int currentWidth = 0;
  for (size_t index = 0; index < items.size(); ++index) {
    Binding* item = items[index];
    const Role role = EffectiveRole(*item);
    const int width = FieldWidth(*item);
    // A label that ends the block right after a check box is the text the screen writes beside
    // the boxes (a run's progress): it stands on their row, with or without its text.
    const bool last = index + 1 == items.size();
    if (role == Role::Label && last && current != nullptr && current->closed && current->fields.size() == 1 &&
        EffectiveRole(*current->fields.front()) == Role::Check) {
      current->fields.push_back(item);
      continue;
    }
    // A label without a caption (the screen fills it later) only joins the group it stands in.
    if (role == Role::Label && width == 0) {
      if (current != nullptr && !current->closed) {
        if (!current->fields.empty() && SearchButton(*current->fields.back())) current->description = item;
        current->fields.push_back(item);
        currentWidth += SlotWidth(*current, item) + kInnerGap;
      } else {
        groups.push_back(Group{nullptr, {item}, false}), current = &groups.back();
      }
      continue;
    }
    const auto* label = dynamic_cast<const TLabel*>(&item->Control());
    const bool names = label != nullptr && label->Names() != nullptr;  // the caption of a control of its own
    const bool afterSearch = current != nullptr && !current->fields.empty() && SearchButton(*current->fields.back());
    const int joinedWidth = role == Role::Label && afterSearch ? DescriptionSlot(*item) : width;
    if (role == Role::Label && !names && current != nullptr && !current->closed && currentWidth + joinedWidth <= maxWidth) {
      const bool between = index + 1 < items.size() && EffectiveRole(*items[index + 1]) == Role::Field;
      const bool named = current->label != nullptr;
      const std::vector<Binding*>& before = current->fields;
      // A label right after a label that names nothing yet is the value it names ("Nota Entrada"
      // and the number the screen shows); a label after a code's search button that no field
      // follows is the code's description; a word between two fields ("a" of a range of dates)
      // joins them: each stands beside what it belongs to, in its group.
      const bool value = named && before.empty();
      const bool description = afterSearch && !between;
      const bool word = named && !before.empty() && between && Length(item->Control().Caption) <= 3;
      // A label after a read-only code that no field follows is the name the screen finds for
      // the code (a cheque's customer): the code has no search button, but the name is its own.
      const auto* code = before.empty() ? nullptr : dynamic_cast<const TWinControl*>(&before.back()->Control());
      const bool name = named && code != nullptr && code->ReadOnlyBox() && !between;
      // A sign after a field is its unit ("%" after a rate), whatever follows it.
      const std::string& caption = item->Control().Caption;
      const bool unit = named && !before.empty() && EffectiveRole(*before.back()) == Role::Field && Length(caption) <= 2 &&
                        std::none_of(caption.begin(), caption.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
      if (value || description || name || word || unit) {
        if (description || name) current->description = item;
        current->fields.push_back(item);
        currentWidth += SlotWidth(*current, item) + kInnerGap;
        continue;
      }
    }
    if (role == Role::Label) {
      groups.push_back(Group{item, {}, false});
      current = &groups.back();
      currentWidth = width + kInnerGap;
      continue;
    }
    // A button without a caption, or with the ellipsis the screens give a picker, sits beside
    // the edit before it.
    const bool searchButton = SearchButton(*item);
    // Buttons with captions after a label with no edit are the label's row of actions
    // ("Operações" and its buttons).
    const bool actions = captioned(item) && current != nullptr && current->label != nullptr &&
                         std::all_of(current->fields.begin(), current->fields.end(), captioned);
    // Check boxes after a label with no edit are the label's options ("Situação" and its boxes).
    const auto check = [](Binding* box) { return EffectiveRole(*box) == Role::Check; };
    const bool options = role == Role::Check && current != nullptr && current->label != nullptr &&
                         std::all_of(current->fields.begin(), current->fields.end(), check);
    // A field right after a check box is what the box switches on ("Espécie" and its code), and
    // a field right after a radio button the value it chooses ("Bruto" and the gross amount): it
    // stands beside the box, and the code's search button and description with it.
    const TControl* box =
        current != nullptr && current->closed && current->fields.size() == 1 ? &current->fields.front()->Control() : nullptr;
    const bool switched = role == Role::Field && box != nullptr &&
                          (dynamic_cast<const TCheckBox*>(box) != nullptr || dynamic_cast<const TRadioButton*>(box) != nullptr);
    if (switched && currentWidth + width <= maxWidth) {
      current->closed = false;
      current->fields.push_back(item);
      currentWidth += width + kInnerGap;
      continue;
    }
    const bool joins = role == Role::Field || searchButton || actions || options;
    // A data-aware text right after a code's search button is the code's description (the name
    // the code finds): it has a slot of its own width, as a label there has.
    const bool describes = afterSearch && dynamic_cast<const TDBText*>(&item->Control()) != nullptr;
    // A description wider than its row has left keeps to what is left, as long as that is the
    // house's slot at least.
    const int left = maxWidth - currentWidth;
    const int slot = describes && DescriptionSlot(*item) > left && left >= kDescription ? left : 0;
    if (joins && current != nullptr && !current->closed &&
        currentWidth + (describes ? (slot > 0 ? slot : DescriptionSlot(*item)) : width) <= maxWidth) {
      if (describes) current->description = item, current->descriptionWidth = slot;
      current->fields.push_back(item);
      currentWidth += SlotWidth(*current, item) + kInnerGap;
      continue;
    }
    groups.push_back(Group{nullptr, {item}, role == Role::Button || role == Role::Check});
    current = &groups.back();
    currentWidth = width + kInnerGap;
  }
  // A label's row of actions closes up over its hidden buttons, as a tool bar does.
  for (Group& group : groups) {
    if (group.label == nullptr || group.fields.empty() || !std::all_of(group.fields.begin(), group.fields.end(), captioned))
      continue;
    group.fields.erase(std::remove_if(group.fields.begin(), group.fields.end(), [](Binding* button) { return !button->Shown(); }),
                       group.fields.end());
  }
  return groups;
}

// Groups without labels, each at its own width, left to right and wrapping at the edge; a line
// that shows nothing takes no height.
int ArrangeFlow(const std::vector<Group>& groups, const QRect& area, bool place) {
  const auto size = [](const Group& group) {
    int w = 0, h = 0;
    for (Binding* field : group.fields) {
      w += SlotWidth(group, field) + kInnerGap;
      h = std::max(h, HeightFor(*field, FieldWidth(*field)));
    }
    return QSize(std::max(0, w - kInnerGap), h);
  };
  // The lines: the groups each takes.
  std::vector<std::pair<size_t, size_t>> lines;
  int x = area.left();
  for (size_t i = 0; i < groups.size(); ++i) {
    const int w = std::min(size(groups[i]).width(), area.width());
    if (lines.empty() || (x > area.left() && x + w > area.left() + area.width())) {
      if (!lines.empty()) lines.back().second = i;
      lines.emplace_back(i, groups.size());
      x = area.left();
    }
    x += w + kGroupGap;
  }
  int y = area.top(), bottom = area.top();
  for (const auto& [begin, end] : lines) {
    if (!AnyShown(groups, begin, end)) continue;
    int rowHeight = 0;
    for (size_t i = begin; i < end; ++i) rowHeight = std::max(rowHeight, size(groups[i]).height());
    if (place) {
      int gx = area.left();
      for (size_t i = begin; i < end; ++i) {
        int fx = gx;
        const Group& group = groups[i];
        for (Binding* field : group.fields) {
          const bool endsLine = i + 1 == end && field == group.fields.back();
          const int fw = DrawnWidth(group, field, endsLine, fx, area.left() + area.width());
          Place(*field, QRect(fx, y, fw, HeightFor(*field, fw)));
          fx += fw + kInnerGap;
        }
        gx += std::min(size(groups[i]).width(), area.width()) + kGroupGap;
      }
    }
    bottom = y + rowHeight;
    y = bottom + kGap;
  }
  return bottom - area.top();
}

// Groups each at its own width, left to right and wrapping at the edge, a line's first group with
// its label in the label column (so that lines start lined up); a line that shows nothing takes
// no height. Returns the height.
int ArrangeLines(const std::vector<Group>& groups, int labelColumn, const QRect& area, bool place) {
  const int right = area.left() + area.width();
  // The label's width of a group, at the start of a line or after another group.
  const auto labelWidth = [&](const Group& group, bool first) {
    if (group.label != nullptr) return (first ? std::max(labelColumn, FieldWidth(*group.label)) : FieldWidth(*group.label)) + kInnerGap;
    return first && !group.closed ? labelColumn + kInnerGap : 0;
  };
  const auto fieldsWidth = [](const Group& group) {
    int w = 0;
    for (Binding* field : group.fields) w += SlotWidth(group, field) + kInnerGap;
    return std::max(0, w - kInnerGap);
  };
  const auto height = [](const Group& group) {
    int h = group.label != nullptr ? group.label->Preferred().height() : 0;
    for (Binding* field : group.fields) h = std::max(h, HeightFor(*field, FieldWidth(*field)));
    return h;
  };
  // The lines: the groups each takes.
  std::vector<std::pair<size_t, size_t>> lines;
  int x = area.left();
  for (size_t i = 0; i < groups.size(); ++i) {
    bool starts = lines.empty();
    int w = labelWidth(groups[i], starts) + fieldsWidth(groups[i]);
    if (!starts && x + w > right) {
      lines.back().second = i;
      x = area.left();
      starts = true;
      w = labelWidth(groups[i], true) + fieldsWidth(groups[i]);
    }
    if (starts) lines.emplace_back(i, groups.size());
    x += w + kGroupGap;
  }
  int y = area.top();
  for (const auto& [begin, end] : lines) {
    if (!AnyShown(groups, begin, end)) continue;
    int rowHeight = 0;
    for (size_t i = begin; i < end; ++i) rowHeight = std::max(rowHeight, height(groups[i]));
    if (place) {
      int left = area.left();
      for (size_t i = begin; i < end; ++i) {
        const Group& group = groups[i];
        const int lw = labelWidth(group, i == begin);
        if (group.label != nullptr) Place(*group.label, QRect(left, y, std::min(lw - kInnerGap, right - left), rowHeight));
        int fx = left + lw;
        for (Binding* field : group.fields) {
          const int w = DrawnWidth(group, field, i + 1 == end && field == group.fields.back(), fx, right);
          const int h = HeightFor(*field, w);
          Place(*field, QRect(fx, y + (rowHeight - h) / 2, w, h));
          fx += w + kInnerGap;
        }
        left = fx - kInnerGap + kGroupGap;
      }
    }
    y += rowHeight + kGap;
  }
  return std::max(0, y - kGap - area.top());
}

// The fields block: its groups in columns of one width, each group's label in the column's label
// part; a row that shows nothing takes no height. Returns the height.
int ArrangeFields(const std::vector<Binding*>& items, const QRect& area, bool place) {
  const int width = std::max(1, area.width());
  std::vector<Group> groups = Groups(items, width);
  int labelColumn = 0;
  for (const Group& group : groups)
    if (group.label != nullptr) labelColumn = std::max(labelColumn, std::min(kMaxLabel, FieldWidth(*group.label)));
  auto groupWidth = [&](const Group& group) {
    int w = 0;
    if (group.label != nullptr) w = std::max(labelColumn, FieldWidth(*group.label)) + kInnerGap;
    else if (!group.closed && labelColumn > 0) w = labelColumn + kInnerGap;
    for (Binding* field : group.fields) w += SlotWidth(group, field) + kInnerGap;
    return std::max(0, w - kInnerGap);
  };
  int columnWidth = 0;
  for (const Group& group : groups) columnWidth = std::max(columnWidth, groupWidth(group));
  columnWidth = std::min(columnWidth, width);
  // Without labels the groups simply follow one another, wrapping at the edge.
  if (labelColumn == 0) return ArrangeFlow(groups, area, place);
  const int columns = std::max(1, (width + kGroupGap) / (columnWidth + kGroupGap));
  // Groups too unlike for columns (a customer with its name beside a short number) share lines.
  if (columns == 1 && groups.size() > 1) return ArrangeLines(groups, labelColumn, area, place);
  int y = area.top();
  for (size_t first = 0; first < groups.size(); first += static_cast<size_t>(columns)) {
    const size_t last = std::min(groups.size(), first + static_cast<size_t>(columns));
    if (!AnyShown(groups, first, last)) continue;
    int rowHeight = 0;
    for (size_t i = first; i < last; ++i) {
      const Group& group = groups[i];
      if (group.label != nullptr) rowHeight = std::max(rowHeight, group.label->Preferred().height());
      for (Binding* field : group.fields) rowHeight = std::max(rowHeight, HeightFor(*field, FieldWidth(*field)));
    }
    if (place) {
      for (size_t i = first; i < last; ++i) {
        const Group& group = groups[i];
        const int left = area.left() + static_cast<int>(i - first) * (columnWidth + kGroupGap);
        const int right = left + columnWidth;
        int x = left;
        if (group.label != nullptr) {
          const int labelWidth = std::max(labelColumn, FieldWidth(*group.label));
          Place(*group.label, QRect(x, y, std::min(labelWidth, right - x), rowHeight));
          x += labelWidth + kInnerGap;
        } else if (!group.closed && labelColumn > 0) {
          x += labelColumn + kInnerGap;
        }
        for (size_t f = 0; f < group.fields.size(); ++f) {
          Binding* field = group.fields[f];
          // The column is as wide as its widest group: the last field may read up to its edge.
          const int w = DrawnWidth(group, field, f + 1 == group.fields.size(), x, right);
          const int h = HeightFor(*field, w);
          Place(*field, QRect(x, y + (rowHeight - h) / 2, w, h));
          x += w + kInnerGap;
        }
      }
    }
    y += rowHeight + kGap;
  }
  return std::max(0, y - kGap - area.top());
}

// The buttons of a tool bar that are drawn: its shown children, but for a divider at either end
// or right after another one (the buttons between them hidden), which is folded away.
std::vector<Binding*> StripButtons(Binding& strip, bool fold) {
  std::vector<Binding*> buttons;
  std::vector<Binding*> folded;
  for (Binding* child : ShownChildren(strip)) {
    const bool divider = child->LayoutRole() == Role::Separator;
    if (divider && (buttons.empty() || buttons.back()->LayoutRole() == Role::Separator)) {
      folded.push_back(child);
      continue;
    }
    buttons.push_back(child);
  }
  while (!buttons.empty() && buttons.back()->LayoutRole() == Role::Separator) {
    folded.push_back(buttons.back());
    buttons.pop_back();
  }
  if (fold) {
    for (Binding* button : buttons) button->Fold(false);
    for (Binding* divider : folded) divider->Fold(true);
  }
  return buttons;
}

int ArrangeStrip(Binding& strip, const QRect& area, bool place) {
  const std::vector<Binding*> buttons = StripButtons(strip, place);
  int x = area.left(), y = area.top(), rowHeight = 0;
  for (Binding* button : buttons) {
    const QSize size = button->Preferred();
    const int w = std::min(size.width(), area.width());
    if (x > area.left() && x + w > area.left() + area.width()) {
      x = area.left();
      y += rowHeight + 2;
      rowHeight = 0;
    }
    if (place) Place(*button, QRect(x, y, w, size.height()));
    x += w + 2;
    rowHeight = std::max(rowHeight, size.height());
  }
  return y + rowHeight - area.top();
}

// A block's height at `width`: its natural one, or (Pass::Least) the least a fill gives up to.
int BlockHeight(const Block& block, int width, Pass pass) {
  switch (block.kind) {
    case BlockKind::Fields: return ArrangeFields(block.items, QRect(0, 0, width, 0), false);
    case BlockKind::Separator: return 2;
    case BlockKind::Fill: return HeightFor(*block.items.front(), width, pass);
    default: return HeightFor(*block.items.front(), width);
  }
}

int FillWeight(Binding& binding) {
  const TControl& control = binding.Control();
  return control.InheritsFrom("TCustomMemo") ? 1 : 3;
}

// The blocks of the stacked children one under the other in `area`; the fills share what is left,
// or give up what is missing in proportion to what each can give.
int ArrangeStack(const std::vector<Block>& blocks, const QRect& area, Pass pass) {
  if (blocks.empty()) return 0;
  const int gaps = kGap * static_cast<int>(blocks.size() - 1);
  std::vector<int> heights;
  int natural = 0, weights = 0;
  for (const Block& block : blocks) {
    heights.push_back(BlockHeight(block, area.width(), pass == Pass::Least ? Pass::Least : Pass::Natural));
    natural += heights.back();
    if (block.kind == BlockKind::Fill) weights += FillWeight(*block.items.front());
  }
  if (pass != Pass::Place) return natural + gaps;
  const int extra = area.height() - natural - gaps;
  if (extra < 0) {
    std::vector<int> give(blocks.size(), 0);
    int room = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
      if (blocks[i].kind != BlockKind::Fill) continue;
      give[i] = std::max(0, heights[i] - BlockHeight(blocks[i], area.width(), Pass::Least));
      room += give[i];
    }
    int missing = std::min(-extra, room);
    for (size_t i = 0; i < blocks.size() && room > 0; ++i) {
      if (give[i] == 0) continue;
      const int cut = static_cast<int>(static_cast<long long>(missing) * give[i] / room);
      heights[i] -= cut;
      missing -= cut;
      room -= give[i];
    }
  }
  int y = area.top();
  for (size_t i = 0; i < blocks.size(); ++i) {
    const Block& block = blocks[i];
    int h = heights[i];
    if (block.kind == BlockKind::Fill && weights > 0 && extra > 0) h += extra * FillWeight(*block.items.front()) / weights;
    const QRect rect(area.left(), y, area.width(), h);
    switch (block.kind) {
      case BlockKind::Fields: ArrangeFields(block.items, rect, true); break;
      default: Place(*block.items.front(), rect); break;
    }
    y += h + kGap;
  }
  return natural + gaps;
}

}  // namespace

bool TakesFill(Binding& binding) { return EffectiveRole(binding) == Role::Fill; }

namespace {

// A tool bar, a row of buttons, or a panel holding only such bars and their dividers (the
// forms' panel of the tool bar and the line under it).
bool IsBar(Binding& binding) {
  const Role role = EffectiveRole(binding);
  if (role == Role::Strip) return true;
  if (role != Role::Section || binding.Content() == nullptr || binding.ArrangesChildren()) return false;
  bool bar = false;
  for (Binding* child : ShownChildren(binding)) {
    if (EffectiveRole(*child) == Role::Separator) continue;
    // An empty panel takes no room: it neither makes nor spoils a bar.
    if (child->Content() != nullptr && ShownChildren(*child).empty() && child->Control().Caption.empty()) continue;
    if (!IsBar(*child)) return false;
    bar = true;
  }
  return bar;
}

}  // namespace

std::vector<Binding*> EdgeBars(const std::vector<Binding*>& children, bool top) {
  std::vector<Binding*> bars;
  for (Binding* child : children) {
    if (!child->Attached() || child->Control().Align != (top ? alTop : alBottom)) continue;
    if (!child->Shown()) continue;
    if (!IsBar(*child)) break;
    bars.push_back(child);
  }
  return bars;
}

void PlaceControl(Binding& binding, const QRect& rect) { Place(binding, rect); }

int SideWidth(Binding& binding) {
  if (binding.Control().Width > 0) return binding.Control().Width;
  if (binding.Content() == nullptr) return binding.Preferred().width();
  return TakesFill(binding) ? 320 : 240;
}

int HeightFor(Binding& binding, int width, Pass pass) {
  const Pass measure = pass == Pass::Least ? Pass::Least : Pass::Natural;
  if (binding.ArrangesChildren()) return binding.Arrange(QSize(width, 0), measure);
  if (binding.Content() != nullptr && !(binding.Children().empty() && EffectiveRole(binding) == Role::Field)) {
    // What its children need in the house style: the container's own height was the original's
    // design, for controls drawn otherwise there (a fill grows into what is left anyway).
    return ArrangeChildren(binding, QSize(width, 0), measure);
  }
  return measure == Pass::Least ? binding.Least() : binding.Preferred().height();
}

int ArrangeChildren(Binding& container, const QSize& size, Pass pass) {
  const bool place = pass == Pass::Place;
  const Pass measure = pass == Pass::Least ? Pass::Least : Pass::Natural;
  // The container's own frame, measured on a size tall enough for it.
  const QRect probe = container.ChildArea(QSize(size.width(), 10000));
  const int chrome = 10000 - probe.height();
  const QRect area(probe.left(), probe.top(), probe.width(), std::max(0, size.height() - chrome));
  const std::vector<Binding*> shown = ShownChildren(container);
  if (EffectiveRole(container) != Role::Strip && !shown.empty() && Designed(shown)) {
    int bottom = 0;
    for (Binding* child : shown) {
      const TControl& control = child->Control();
      const int width = std::min(control.Width, area.width());
      // A box the form sized whose content the house style lays out is as tall as that content
      // needs, when it needs more than the form's size.
      const int height = child->Content() != nullptr ? std::max(control.Height, HeightFor(*child, width)) : control.Height;
      QRect rect(area.left() + control.Left, area.top() + control.Top, width, height);
      // Past the right edge (the window narrower than the design, or a scroll bar taking its
      // width), a control that starts well inside is narrowed to the edge, another moved in.
      if (place && rect.right() > area.right()) {
        if (rect.left() < area.right() - 80) rect.setRight(area.right());
        else rect.moveRight(area.right());
      }
      if (place) Place(*child, rect);
      bottom = std::max(bottom, control.Top + height);
    }
    return chrome + bottom;
  }
  if (EffectiveRole(container) == Role::Strip) {
    const QRect inner = area.adjusted(2, 2, -2, -2);
    return chrome + ArrangeStrip(container, inner, place) + 4;
  }
  // The children that take a place: the shown ones, and the hidden fields, labels, buttons and
  // check boxes among shown ones of their block (Blocks drops a block with none shown).
  std::vector<Binding*> children;
  for (Binding* child : container.Children()) {
    if (!child->Attached()) continue;
    if (child->Shown() || (!Aligned(*child) && KeepsPlace(*child))) children.push_back(child);
  }
  if (children.empty()) return chrome;

  std::vector<Binding*> tops, bottoms, lefts, rights, rest;
  for (Binding* child : children) {
    switch (child->Control().Align) {
      case alTop: tops.push_back(child); break;
      case alBottom: bottoms.push_back(child); break;
      case alLeft: lefts.push_back(child); break;
      case alRight: rights.push_back(child); break;
      default: rest.push_back(child); break;  // alClient joins the stack as a fill, alNone as it is
    }
  }
  int sides = 0;
  for (Binding* side : lefts) sides += SideWidth(*side);
  for (Binding* side : rights) sides += SideWidth(*side);
  const auto sideHeight = [&](Pass sidePass) {
    int height = 0;
    for (Binding* side : lefts) height = std::max(height, HeightFor(*side, SideWidth(*side), sidePass));
    for (Binding* side : rights) height = std::max(height, HeightFor(*side, SideWidth(*side), sidePass));
    return height;
  };
  const int middleWidth = std::max(0, area.width() - sides);

  // alClient children fill what the others leave, after them.
  std::vector<Binding*> stacked, clients;
  for (Binding* child : rest) (child->Control().Align == alClient ? clients : stacked).push_back(child);
  std::vector<Block> blocks = Blocks(stacked);
  for (Binding* client : clients) blocks.push_back(Block{BlockKind::Fill, {client}});
  // Only stacked content gets the padding: aligned children sit on the edges, as in the original.
  const bool padded = !stacked.empty();
  const int pad = padded ? kPad : 0;
  const auto middleHeight = [&](Pass middlePass) {
    const int stack = ArrangeStack(blocks, QRect(0, 0, std::max(0, middleWidth - 2 * pad), 0), middlePass);
    return std::max(sideHeight(middlePass), stack + (blocks.empty() ? 0 : 2 * pad));
  };
  const int middleNeeded = middleHeight(measure);

  int topsHeight = 0, bottomsHeight = 0;
  std::vector<int> topHeights, bottomHeights;
  for (Binding* top : tops) topHeights.push_back(HeightFor(*top, area.width(), measure)), topsHeight += topHeights.back();
  for (Binding* bottom : bottoms)
    bottomHeights.push_back(HeightFor(*bottom, area.width(), measure)), bottomsHeight += bottomHeights.back();
  const int needed = chrome + topsHeight + bottomsHeight + middleNeeded;
  if (!place) return needed;

  int y = area.top();
  for (size_t i = 0; i < tops.size(); ++i) {
    Place(*tops[i], QRect(area.left(), y, area.width(), topHeights[i]));
    y += topHeights[i];
  }
  // Short of room, the middle's fills give up height down to their least, never more.
  const int middleMinimum =
      area.height() >= topsHeight + bottomsHeight + middleNeeded ? middleNeeded : middleHeight(Pass::Least);
  int yBottom = std::max(area.top() + area.height(), y + bottomsHeight + middleMinimum);
  for (size_t i = 0; i < bottoms.size(); ++i) {
    yBottom -= bottomHeights[i];
    Place(*bottoms[i], QRect(area.left(), yBottom, area.width(), bottomHeights[i]));
  }
  const QRect middle(area.left(), y, area.width(), std::max(0, yBottom - y));
  int x = middle.left(), xRight = middle.left() + middle.width();
  for (Binding* side : lefts) {
    const int w = SideWidth(*side);
    Place(*side, QRect(x, middle.top(), w, middle.height()));
    x += w;
  }
  for (Binding* side : rights) {
    const int w = SideWidth(*side);
    xRight -= w;
    Place(*side, QRect(xRight, middle.top(), w, middle.height()));
  }
  const QRect stack(x + pad, middle.top() + pad, std::max(0, xRight - x - 2 * pad), std::max(0, middle.height() - 2 * pad));
  ArrangeStack(blocks, stack, Pass::Place);
  return needed;
}

}  // namespace korva::qt
