#include "platform/ui/control.h"

#include <algorithm>

#include "platform/ui/caption_properties.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form.h"

namespace korva {

// --- TControl ----------------------------------------------------------------------------------

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
  if (TForm* form = GetParentForm()) form->ControlDestroyed(this);
  if (parent_ != nullptr) parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (parent_ != nullptr) parent_->RemoveControl(this);
  parent_ = nullptr;
  if (parent != nullptr) parent->InsertControl(this);
}

void TControl::SetParentComponent(TComponent* parent) {
  if (parent == nullptr) {
    SetParent(nullptr);
    return;
  }
  auto* container = dynamic_cast<TWinControl*>(parent);
  if (container == nullptr) {
    throw EComponentError("Control " + Name() + " cannot be placed on " + parent->Name() + " (" +
                          parent->ClassName() + ")");
  }
  SetParent(container);
}

TComponent* TControl::GetParentComponent() const { return parent_; }

TForm* TControl::GetParentForm() const {
  const TControl* top = this;
  while (top->parent_ != nullptr) top = top->parent_;
  return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

bool TControl::CanInteract() const {
  for (const TControl* c = this; c != nullptr; c = c->parent_) {
    if (!c->Enabled) return false;
    // The form itself need not be shown for a headless click.
    if (!c->Visible && dynamic_cast<const TForm*>(c) == nullptr) return false;
  }
  return true;
}

bool TControl::Focused() const {
  TForm* form = GetParentForm();
  return form != nullptr && form->ActiveControl() == this;
}

void TControl::Click() {
  if (!CanInteract()) return;
  DispatchUserAction([this] { DoClick(); });
}

void TControl::DblClick() {
  if (!CanInteract()) return;
  DispatchUserAction([this] {
    if (OnDblClick) OnDblClick(this);
  });
}

void TControl::DoClick() {
  if (OnClick) OnClick(this);
}

bool TControl::SetTextProperty(std::string_view property, const std::string& text) {
  return SetCaptionOrHint(property, text, Caption, Hint);
}

void TControl::UserSetText(const std::string&) {
  throw EScriptError("Cannot type into " + Name() + " (" + ClassName() + "): it holds no text");
}

void TControl::RenderDetails(std::vector<std::string>&, const std::string&) const {}

void TControl::DoKeyDown(Word& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TControl::DoKeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TControl::DoExit() {
  if (OnExit) OnExit(this);
}

// --- TWinControl -------------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // Children that outlive their container (owned elsewhere) are left without a parent.
  for (TControl* control : controls_) control->parent_ = nullptr;
  controls_.clear();
  tabList_.clear();
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  control->parent_ = this;
  if (auto* windowed = dynamic_cast<TWinControl*>(control)) tabList_.push_back(windowed);
}

void TWinControl::RemoveControl(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), control), tabList_.end());
  control->parent_ = nullptr;
}

int TWinControl::TabOrder() const {
  if (Parent() == nullptr) return -1;
  const auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  if (Parent() == nullptr) return;
  auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  size_t position = order < 0 ? 0 : std::min(static_cast<size_t>(order), list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), this);
}

std::vector<TControl*> TWinControl::AllControls() const {
  std::vector<TControl*> result;
  for (TControl* control : controls_) {
    result.push_back(control);
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
      auto below = windowed->AllControls();
      result.insert(result.end(), below.begin(), below.end());
    }
  }
  return result;
}

std::vector<TWinControl*> TWinControl::TabOrderList() const {
  std::vector<TWinControl*> result;
  for (TWinControl* control : tabList_) {
    result.push_back(control);
    auto below = control->TabOrderList();
    result.insert(result.end(), below.begin(), below.end());
  }
  return result;
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const {
  std::vector<TWinControl*> list = TabOrderList();
  if (list.empty()) return nullptr;
  if (!goForward) std::reverse(list.begin(), list.end());
  size_t n = list.size();
  size_t start = 0;
  auto it = std::find(list.begin(), list.end(), current);
  if (it != list.end()) start = static_cast<size_t>(it - list.begin()) + 1;
  for (size_t i = 0; i < n; ++i) {
    TWinControl* candidate = list[(start + i) % n];
    if (candidate == current) continue;
    if (checkTabStop ? candidate->TakesTab() : candidate->CanFocus()) return candidate;
  }
  return nullptr;
}

bool TWinControl::CanFocus() const { return CanInteract(); }

void TWinControl::SetFocus() {
  TForm* form = GetParentForm();
  if (form == nullptr) throw EInvalidOperation("Control " + Name() + " has no parent window");
  form->SetActiveControl(this);
}

}  // namespace korva
