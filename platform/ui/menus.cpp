#include "platform/ui/menus.h"

#include <algorithm>
#include <functional>

#include "platform/base/text.h"
#include "platform/ui/caption_properties.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form.h"

namespace korva {

TMenuItem::~TMenuItem() {
  for (TMenuItem* item : items_) {
    item->parentItem_ = nullptr;
    item->menu_ = nullptr;
  }
  if (parentItem_ != nullptr) parentItem_->RemoveItem(this);
}

void TMenuItem::Click() {
  if (!Enabled) return;
  DispatchUserAction([this] {
    // A command acts on the record as the clerk sees it, with what was typed into the box that
    // keeps the focus.
    for (TComponent* owner = Owner(); owner != nullptr; owner = owner->Owner())
      if (auto* form = dynamic_cast<TForm*>(owner)) {
        form->WriteTypedText();
        break;
      }
    if (OnClick) OnClick(this);
  });
}

void TMenuItem::AddItem(TMenuItem* item) {
  if (item->parentItem_ != nullptr) item->parentItem_->RemoveItem(item);
  items_.push_back(item);
  item->parentItem_ = this;
  item->menu_ = menu_;
}

void TMenuItem::RemoveItem(TMenuItem* item) {
  items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
  item->parentItem_ = nullptr;
  item->menu_ = nullptr;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (auto* menu = dynamic_cast<TPopupMenu*>(parent)) {
    menu->Items().AddItem(this);
  } else if (auto* item = dynamic_cast<TMenuItem*>(parent)) {
    item->AddItem(this);
  }
}

TComponent* TMenuItem::GetParentComponent() const {
  if (parentItem_ != nullptr && parentItem_->menu_ != nullptr && parentItem_ == &parentItem_->menu_->Items()) {
    return parentItem_->menu_;
  }
  return parentItem_;
}

bool TMenuItem::SetTextProperty(std::string_view property, const std::string& text) {
  return SetCaptionOrHint(property, text, Caption, Hint);
}

bool TMenuItem::RunShortCut(TShortCut shortCut) {
  for (TMenuItem* item : items_) {
    if (item->ShortCut == shortCut && item->Enabled) {
      item->Click();
      return true;
    }
    if (item->Enabled && item->RunShortCut(shortCut)) return true;
  }
  return false;
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner) { root_.menu_ = this; }

TPopupMenu::~TPopupMenu() {
  for (TMenuItem* item : root_.items_) {
    item->parentItem_ = nullptr;
    item->menu_ = nullptr;
  }
  root_.items_.clear();
}

bool TPopupMenu::IsShortCut(TShortCut shortCut) {
  if (shortCut == scNone) return false;
  return root_.RunShortCut(shortCut);
}

void TPopupMenu::Popup(int, int) {
  DispatchUserAction([this] {
    if (OnPopup) OnPopup(this);
  });
}

TMenuItem* TPopupMenu::FindItem(std::string_view name) const {
  std::function<TMenuItem*(const TMenuItem&)> find = [&](const TMenuItem& parent) -> TMenuItem* {
    for (TMenuItem* item : parent.ItemList()) {
      if (SameText(item->Name(), name)) return item;
      if (TMenuItem* below = find(*item)) return below;
    }
    return nullptr;
  };
  return find(root_);
}

}  // namespace korva
