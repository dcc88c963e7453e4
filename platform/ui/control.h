#pragma once
// Controls: components that sit in a parent control and are seen by the user. TControl holds the
// common properties and events; TWinControl can hold other controls and take the focus;
// TGraphicControl (labels, speed buttons, bevels, images) never takes the focus.
//
// Plain state is public data (`Enabled`, `Visible`, `Caption`, `Color`, `Font` …), written and read
// as the original's properties are. Anything with behaviour is a method (`SetText`, `SetFocus`,
// `SetTabOrder`). Handlers are reassignable std::function members; an empty one does nothing.
//
// The user's actions — Click, DblClick, a key (TForm::PressKey), typing, a focus change — run
// through DispatchUserAction (see dispatch.h). A click on a disabled or hidden control does nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/component.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/types.h"

namespace korva {

class TWinControl;
class TForm;
class TPopupMenu;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

class TControl : public TComponent {
  KORVA_COMPONENT(TControl, TComponent)

 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);
  void SetParentComponent(TComponent* parent) override;
  TComponent* GetParentComponent() const override;
  // The form this control is on (nullptr when it is on none).
  TForm* GetParentForm() const;

  bool Visible = true;
  bool Enabled = true;
  bool ReadOnly = false;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  TAlign Align = alNone;
  TColor Color = clBtnFace;
  TFont Font;
  std::string Caption;
  // The other captions the screen gives this control as its data changes ("Peso Médio :" or
  // "Unidade Média :"): the control keeps the room of the widest, so that a change of caption
  // moves nothing beside it.
  std::vector<std::string> OtherCaptions;
  // Hidden, the control keeps its room: the house layout places what stands around it as it does
  // while the control shows (a group the screen shows for some rows of a grid and hides for others).
  bool KeepsRoomHidden = false;
  std::string Hint;
  bool ShowHint = false;
  TPopupMenu* PopupMenu = nullptr;
  TCursor Cursor = crDefault;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TNotifyEvent OnChange;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;

  // The user's click and double click: nothing when the control or a parent is disabled or hidden.
  void Click();
  void DblClick();
  // Visible and enabled, and so are all its parents.
  bool CanInteract() const;
  // True for controls that can hold the focus and may have it now.
  virtual bool CanFocus() const { return false; }
  bool Focused() const;
  void Show() { Visible = true; }
  void Hide() { Visible = false; }
  // Painting requests: nothing to do without a screen.
  void Refresh() {}
  void Repaint() {}
  void Invalidate() {}
  void Update() {}
  void BringToFront() {}

  // Caption and Hint by name (translators); derived controls add their own (Items, Text).
  bool SetTextProperty(std::string_view property, const std::string& text) override;
  // The user types `text` into the control (replacing what it holds). Controls without text raise
  // EScriptError: a user could not do it.
  virtual void UserSetText(const std::string& text);
  // True for keys the control uses itself instead of the form (a memo's Enter).
  virtual bool WantsKey(Word /*key*/) const { return false; }
  // True for a button that answers Enter (Default) or Esc (Cancel) on its form.
  virtual bool HandlesDialogKey(Word /*key*/) const { return false; }

  // The control's value as the user sees it ("" for controls without one); used by renderings.
  virtual std::string DisplayText() const { return Caption; }
  // Extra lines under the control's line in a rendering (grid rows, list items).
  virtual void RenderDetails(std::vector<std::string>& lines, const std::string& indent) const;

  // Called by the form for the key the user pressed while this control has the focus, after the
  // form's key preview. Runs OnKeyDown / OnKeyPress, then the control's own handling.
  virtual void DoKeyDown(Word& key, TShiftState shift);
  virtual void DoKeyPress(char& key);
  // Focus changes: DoExit runs before the focus leaves (a data-aware control posts its text here
  // first); an exception keeps the focus where it is.
  virtual void DoEnter();
  virtual void DoExit();

 protected:
  // What a click does once it is allowed; the default runs OnClick.
  virtual void DoClick();

 private:
  friend class TWinControl;
  TWinControl* parent_ = nullptr;
};

class TWinControl : public TControl {
  KORVA_COMPONENT(TWinControl, TControl)

 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  bool TabStop = false;
  int TabOrder() const;
  // Moves the control in its parent's tab order, as setting TabOrder does in the original.
  void SetTabOrder(int order);

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }
  const std::vector<TControl*>& ControlList() const { return controls_; }
  // Every control below this one, depth first, children in the order they were placed.
  std::vector<TControl*> AllControls() const;
  // The windowed controls below this one in tab order, depth first.
  std::vector<TWinControl*> TabOrderList() const;
  // The next (or previous) control after `current` that can take the focus, wrapping around;
  // nullptr when there is none. `current` may be nullptr (start from the beginning). With
  // `checkTabStop` only the controls Tab stops on (TakesTab).
  TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const;
  // Tab stops on the control: it can take the focus, is a tab stop and is no read-only box (a
  // total or a description the clerk reads but never types).
  bool TakesTab() const { return TabStop && !ReadOnlyBox() && CanFocus(); }
  // A box the clerk types into, made read-only: the edits say so.
  virtual bool ReadOnlyBox() const { return false; }
  // Writes what the clerk typed here and has not left yet into the record the control edits (a
  // data-aware box); nothing for the others.
  virtual void WriteTypedText() {}

  bool CanFocus() const override;
  // Gives this control the focus on its form (exit of the old control, enter of this one).
  // Raises EInvalidOperation when it cannot take the focus.
  void SetFocus();

 protected:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);

 private:
  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
};

class TGraphicControl : public TControl {
  KORVA_COMPONENT(TGraphicControl, TControl)

 public:
  using TControl::TControl;
};

// Misuse of a control, as the class library's EInvalidOperation.
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace korva
