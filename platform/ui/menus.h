#pragma once
// Popup menus and their items. An item has a caption ("-" is a divider), a shortcut ("Ins",
// "Ctrl+Del", "Alt+Enter", "Esc" …) that the form runs when the key reaches a control the menu is
// attached to (the control, a parent, or the form itself), and a click handler.
//
//   PopupMenu1 = Add<TPopupMenu>("PopupMenu1");
//   Novo1 = Add<TMenuItem>("Novo1", PopupMenu1);
//   Novo1->Caption = "&Novo";
//   Novo1->ShortCut = TextToShortCut("Ins");
//   PopupMenu = PopupMenu1;   // the form's popup menu
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace korva {

class TPopupMenu;

class TMenuItem : public TComponent {
  KORVA_COMPONENT(TMenuItem, TComponent)

 public:
  explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
  ~TMenuItem() override;

  std::string Caption;
  std::string Hint;
  TShortCut ShortCut = scNone;
  bool Enabled = true;
  bool Visible = true;
  bool Checked = false;
  bool RadioItem = false;
  int GroupIndex = 0;
  TNotifyEvent OnClick;

  // The user's click (through a shortcut or the menu): nothing when disabled.
  void Click();
  bool IsLine() const { return Caption == "-"; }

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(static_cast<size_t>(index)); }
  const std::vector<TMenuItem*>& ItemList() const { return items_; }
  void AddItem(TMenuItem* item);
  void RemoveItem(TMenuItem* item);
  TMenuItem* ParentItem() const { return parentItem_; }
  TPopupMenu* Menu() const { return menu_; }

  // Places the item in a popup menu or under another item.
  void SetParentComponent(TComponent* parent) override;
  TComponent* GetParentComponent() const override;
  bool SetTextProperty(std::string_view property, const std::string& text) override;

  // The enabled item (this or below) with this shortcut; runs it. True when one ran.
  bool RunShortCut(TShortCut shortCut);

 private:
  friend class TPopupMenu;
  std::vector<TMenuItem*> items_;
  TMenuItem* parentItem_ = nullptr;
  TPopupMenu* menu_ = nullptr;
};

class TPopupMenu : public TComponent {
  KORVA_COMPONENT(TPopupMenu, TComponent)

 public:
  explicit TPopupMenu(TComponent* owner);
  ~TPopupMenu() override;

  bool AutoPopup = true;
  TNotifyEvent OnPopup;

  // The menu's top-level items.
  TMenuItem& Items() { return root_; }
  const TMenuItem& Items() const { return root_; }
  // Runs the enabled item with this shortcut; true when one ran.
  bool IsShortCut(TShortCut shortCut);
  // The user opens the menu (OnPopup runs).
  void Popup(int x = 0, int y = 0);
  // A top-level or nested item by name, nullptr when absent.
  TMenuItem* FindItem(std::string_view name) const;

 private:
  TMenuItem root_{nullptr};
};

}  // namespace korva
