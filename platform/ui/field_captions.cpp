/*
 * Finds the on-screen caption of a table column by searching the visible forms, front first, for a
 * data-bound control that shows it. For each form it walks the global list of data links, keeps
 * the links whose control sits on that form and whose field matches, and asks for the control's
 * caption. A control that yields no caption does not end the search: later links and forms still
 * get their turn.
 */
#include "platform/ui/field_captions.h"

#include <vector>

#include "platform/base/text.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/form.h"

namespace korva {

namespace {

// "&Valor Unitário:" → "Valor Unitário".
std::string Cleaned(const std::string& caption) {
  std::string text;
  for (size_t i = 0; i < caption.size(); ++i) {
    // A doubled ampersand keeps one and a single one is dropped, so "P&&D &Total" becomes "P&D
    // Total".
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') text += caption[++i];
    else if (caption[i] != '&') text += caption[i];
  }
  text = Trim(text);
  while (!text.empty() && text.back() == ':') text.pop_back();
  // The second trim removes blanks that stood before the colon: "Nome :" loses its colon, then the
  // space.
  return Trim(text);
}

bool ShowsColumn(const TFieldDataLink& link, const std::string& origin, const std::string& column) {
  const data::Field* field = link.Field();
  if (field == nullptr) return false;
  // A known origin decides alone: a field with the column's name but read from another table does
  // not match.
  if (!field->Origin.empty()) return AnsiSameText(field->Origin, origin);
  return AnsiSameText(field->FieldName(), column);
}

// The label naming `control`: one whose focus control it is, else the nearest label with a
// caption before it among its parent's controls.
std::string LabelOf(const TControl& control, const TForm& form) {
  for (TControl* other : form.AllControls()) {
    const auto* label = dynamic_cast<const TLabel*>(other);
    if (label != nullptr && label->FocusControl == &control && !Cleaned(label->Caption).empty())
      return Cleaned(label->Caption);
  }
  if (control.Parent() == nullptr) return "";
  const std::vector<TControl*>& siblings = control.Parent()->ControlList();
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i] != &control) continue;
    // The decrement sits in the test, so the scan starts at the sibling just before the control,
    // and index 0 gives no pass instead of wrapping around.
    for (size_t j = i; j-- > 0;) {
      const auto* label = dynamic_cast<const TLabel*>(siblings[j]);
      if (label != nullptr && label->FocusControl == nullptr && !Cleaned(label->Caption).empty())
        return Cleaned(label->Caption);
    }
    break;
  }
  return "";
}

std::string CaptionOf(const TControl& control, const TForm& form) {
  if (dynamic_cast<const TCheckBox*>(&control) != nullptr || dynamic_cast<const TRadioGroup*>(&control) != nullptr) {
    const std::string own = Cleaned(control.Caption);
    if (!own.empty()) return own;
  }
  return LabelOf(control, form);
}

}  // namespace

std::string CaptionOfColumn(const std::string& table, const std::string& column) {
  const std::string origin = table + "." + column;
  for (const TForm* form : TForm::VisibleForms()) {
    for (const TFieldDataLink* link : TFieldDataLink::Links()) {
      const auto* control = dynamic_cast<const TControl*>(&link->Control());
      if (control == nullptr || control->GetParentForm() != form || !ShowsColumn(*link, origin, column)) continue;
      const std::string caption = CaptionOf(*control, *form);
      if (!caption.empty()) return caption;
    }
  }
  return "";
}

}  // namespace korva
