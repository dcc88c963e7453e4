/*
 * Runs a form's life: registration, focus, keys, showing and closing. Key, text and focus entry
 * points wrap their work in DispatchUserAction, and within it a key tries shortcuts, accelerators,
 * dialog keys and key-down handlers before its character is delivered. Two shared lists of raw
 * pointers, the modal stack and the shown order, decide which form is in front; constructors,
 * destructors, Show and the modal calls keep them current. A form must pass AfterConstruction
 * before Show, and a modal form closes through its ModalResult, not directly through Close.
 */
#include "platform/ui/form.h"

#include <algorithm>
#include <vector>

#include "platform/data/database.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/driver.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva {

namespace {

std::vector<TForm*>& ModalStack() {
  static std::vector<TForm*> stack;
  return stack;
}

// The character a key gives, 0 for keys without one.
char CharForKey(Word key, TShiftState shift) {
  if (shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return 0;
  switch (key) {
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return '\x1b';
    case VK_BACK: return '\b';
    case VK_SPACE: return ' ';
    default: break;
  }
  if (key >= '0' && key <= '9') return static_cast<char>(key);
  // Letter keys carry upper-case codes, so without Shift 'A' (65) becomes 65 - 65 + 97 = 97, 'a'.
  if (key >= 'A' && key <= 'Z') return shift.Contains(ssShift) ? static_cast<char>(key) : static_cast<char>(key - 'A' + 'a');
  return 0;
}

// The character a caption marks with '&' ("F&echamento": 'E'), upper case; 0 for none ("&&" is
// a plain ampersand).
char AcceleratorOf(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    const char next = caption[i + 1];
    if (next == '&') {
      // Steps over the second ampersand, so that in "A&&B&C" it is not taken as marking 'B'; the
      // result is 'C'.
      ++i;
      continue;
    }
    if (next >= 'a' && next <= 'z') return static_cast<char>(next - 'a' + 'A');
    return next;
  }
  return 0;
}

// Live forms, the one shown last at the back.
std::vector<TForm*>& ShownOrder() {
  static std::vector<TForm*> forms;
  return forms;
}

void Forget(std::vector<TForm*>& list, TForm* form) { list.erase(std::remove(list.begin(), list.end(), form), list.end()); }

}  // namespace

// Calling each accessor constructs its function-local static now. Statics are destroyed in reverse
// order of construction, so whatever is constructed after this call goes before the lists do.
void PrepareFormRegistries() {
  ModalStack();
  ShownOrder();
  PrepareReleaseQueue();
}

TForm::TForm(TComponent* owner) : TWinControl(owner) {
  Visible = false;
  ShownOrder().push_back(this);
}

// Both registries hold plain pointers, so a form that stayed listed would leave them dangling for
// FrontForm and VisibleForms.
TForm::~TForm() {
  CancelRelease(this);
  Forget(ModalStack(), this);
  Forget(ShownOrder(), this);
}

void TForm::AfterConstruction() {
  // Set before OnCreate runs, so that a handler may already call Show, which throws while this is
  // false.
  created_ = true;
  TranslateAll();
  if (OnCreate) OnCreate(this);
}

void TForm::BeforeDestruction() {
  if (Visible) ActiveDriver().FormHidden(*this);
  if (created_ && OnDestroy) OnDestroy(this);
}

void TForm::ControlDestroyed(TControl* control) {
  // The pointer is dropped without running an exit, since the control is already on its way out.
  if (activeControl_ == control) activeControl_ = nullptr;
  ActiveDriver().ControlDestroyed(*control);
}

// --- focus ---------------------------------------------------------------------------------------

void TForm::SetActiveControl(TWinControl* control) {
  // Inside an exit handler a focus move is the handler's decision, also back to its own control.
  if (exiting_ != nullptr && exiting_ == activeControl_) focusMovedInExit_ = true;
  // Stands after the flag above: an exit handler that focuses its own control changes nothing
  // here, yet still counts as having decided the focus.
  if (control == activeControl_) return;
  if (control != nullptr) {
    if (control->GetParentForm() != this) {
      throw EInvalidOperation("Control " + control->Name() + " is not on form " + Name());
    }
    if (!control->CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  }
  DispatchUserAction([this, control] {
    TWinControl* previous = activeControl_;
    // When the active control's exit is already running, its handler's own move skips a second
    // exit and goes straight to the new control.
    if (previous != nullptr && previous != exiting_) {
      // Moves can nest: the exit of A may focus B, whose enter handler focuses C, which runs B's
      // exit inside A's. The outer state is kept in locals and put back afterwards, also when an
      // exit throws.
      TWinControl* const outerExit = exiting_;
      const bool outerMoved = focusMovedInExit_;
      exiting_ = previous;
      focusMovedInExit_ = false;
      const auto restore = [&] {
        exiting_ = outerExit;
        focusMovedInExit_ = outerMoved;
      };
      try {
        previous->DoExit();  // raising keeps the focus
      } catch (...) {
        restore();
        throw;
      }
      // Read before restore(), which overwrites the flag with the outer move's value.
      const bool moved = focusMovedInExit_;
      restore();
      // Example: a move from A to B runs A's exit, which focuses C. C is active by now, so
      // carrying on would pull the focus away to B.
      if (moved) return;
    }
    // Assigned before DoEnter, so an enter handler sees its control as the active one and can move
    // the focus on from there.
    activeControl_ = control;
    if (control != nullptr) control->DoEnter();
  });
}

void TForm::ReturnFocusTo(TWinControl* control) {
  if (control == nullptr || control->GetParentForm() != this) {
    throw EInvalidOperation("Control " + (control == nullptr ? std::string("(none)") : control->Name()) +
                            " is not on form " + Name());
  }
  if (!control->CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  if (control == activeControl_) return;
  DispatchUserAction([this, control] {
    activeControl_ = control;
    control->DoEnter();
  });
}

void TForm::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  TWinControl* next = FindNextControl(current, goForward, checkTabStop);
  if (next != nullptr) SetActiveControl(next);
}

void TForm::WriteTypedText() {
  // A form shown inside another (its active control) writes its own box; a form never writes
  // through itself.
  if (activeControl_ != nullptr && activeControl_ != this) activeControl_->WriteTypedText();
}

void TForm::FocusFirstControl() {
  // Show calls this last, so a focus already placed by OnShow or OnActivate stays.
  if (activeControl_ != nullptr) return;
  TWinControl* first = FindNextControl(nullptr, true, true);
  // A form whose only tab stops are read-only boxes (a message shown in a memo) focuses the first
  // of them: its keys and its menu's shortcuts are the form's.
  if (first == nullptr)
    for (TWinControl* control : TabOrderList())
      if (control->TabStop && control->CanFocus()) {
        first = control;
        break;
      }
  if (first != nullptr) SetActiveControl(first);
}

// --- keyboard ------------------------------------------------------------------------------------

bool TForm::IsShortCut(TShortCut shortCut, TControl* control) {
  // Goes outward from the control, so the innermost popup menu that knows the shortcut wins; with
  // no control only the form's own menu is asked.
  for (TControl* c = control != nullptr ? control : this; c != nullptr; c = c->Parent()) {
    if (c->PopupMenu != nullptr && c->PopupMenu->IsShortCut(shortCut)) return true;
  }
  return false;
}

void TForm::PressKey(Word key, TShiftState shift) {
  DispatchUserAction([this, key, shift] {
    KeyDown(key, shift);
    // The key is released once it did what it does, whatever that was.
    if (KeyPreview && OnKeyUp) {
      Word k = key;
      OnKeyUp(this, k, shift);
    }
  });
}

void TForm::KeyDown(Word key, TShiftState shift) {
  if (KeyCommand(key, shift)) return;
  char ch = CharForKey(key, shift);
  if (ch != 0) PressChar(ch);
}

bool TForm::KeyCommand(Word key, TShiftState shift) {
  // A character of a key without a code of its own ("!", "@", "ç") is no command: only its
  // key-press runs.
  if (key == 0) return false;
  TControl* target = activeControl_ != nullptr ? static_cast<TControl*>(activeControl_) : this;
  if (IsShortCut(ShortCut(key, shift), target)) return true;
  if (shift.Contains(ssAlt) && !shift.Contains(ssCtrl) && ClickAccelerator(key)) return true;
  // A control that wants the key for itself keeps it. Otherwise plain Tab moves the focus, and the
  // rest look for a control that handles the key; if none can, the key goes on to the key-down
  // handlers.
  if ((key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE) && !target->WantsKey(key)) {
    if (key == VK_TAB && !shift.Contains(ssCtrl)) {
      SelectNext(activeControl_, !shift.Contains(ssShift), true);
      return true;
    }
    for (TControl* control : AllControls()) {
      if (control->HandlesDialogKey(key) && control->CanInteract()) {
        control->Click();
        return true;
      }
    }
  }
  Word k = key;
  // The form's handler sees the key first and works on the copy k: setting it to 0 uses the key
  // up, another value is what the control then receives. With no active control the form is itself
  // the target and this step is skipped.
  if (KeyPreview && target != this) {
    if (OnKeyDown) OnKeyDown(this, k, shift);
    if (k == 0) return true;
  }
  target->DoKeyDown(k, shift);
  // A key zeroed by the control's handler counts as used, so KeyDown and DesktopKeyDown deliver no
  // character for it.
  return k == 0;
}

bool TForm::ClickAccelerator(Word key) {
  const bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
  if (!letter) return false;
  const char wanted = static_cast<char>(key);
  for (TControl* control : AllControls()) {
    if (auto* sheet = dynamic_cast<TTabSheet*>(control)) {
      TPageControl* pages = sheet->PageControl();
      // A sheet is judged by its page control and its own TabVisible and Enabled, not by its own
      // CanInteract as other controls are below.
      if (pages == nullptr || !pages->CanInteract() || !sheet->TabVisible || !sheet->Enabled) continue;
      if (AcceleratorOf(sheet->Caption) != wanted) continue;
      pages->SelectPage(sheet);
      return true;
    }
    if (!control->CanInteract() || AcceleratorOf(control->Caption) != wanted) continue;
    if (auto* label = dynamic_cast<TLabel*>(control)) {
      // A label without a usable target is passed over, leaving the letter to a later control that
      // marks the same one.
      if (label->FocusControl == nullptr || !label->FocusControl->CanFocus()) continue;
      SetActiveControl(label->FocusControl);
      return true;
    }
    if (dynamic_cast<TButton*>(control) != nullptr || dynamic_cast<TSpeedButton*>(control) != nullptr ||
        dynamic_cast<TToolButton*>(control) != nullptr || dynamic_cast<TCheckBox*>(control) != nullptr ||
        dynamic_cast<TRadioButton*>(control) != nullptr) {
      control->Click();
      return true;
    }
  }
  return false;
}

TDesktopKey TForm::DesktopKeyDown(Word key, TShiftState shift, char character) {
  TDesktopKey outcome;  // used up, unless the path below leaves it to the widget
  DispatchUserAction([&] {
    if (!KeyCommand(key, shift)) {
      char c = character;
      if (c == 0) {
        outcome = TDesktopKey{false, 0};
      } else {
        TControl* target = activeControl_ != nullptr ? static_cast<TControl*>(activeControl_) : this;
        if (KeyPreview && target != this && OnKeyPress) OnKeyPress(this, c);
        // The key-press handlers only: what the control types itself is the widget's to type.
        if (c != 0) target->TControl::DoKeyPress(c);
        // Enter gives the record what was typed, as leaving the box does.
        if (c == '\r' && activeControl_ != nullptr) activeControl_->WriteTypedText();
        // If a handler turned 'a' into 'A', the widget gets 'A' to type; if it set 0, the outcome
        // stays used and nothing is typed.
        if (c != 0) outcome = TDesktopKey{false, c};
      }
    }
    if (KeyPreview && OnKeyUp && key != 0) {
      Word k = key;
      OnKeyUp(this, k, shift);
    }
  });
  return outcome;
}

void TForm::PressChar(char ch) {
  DispatchUserAction([this, ch] {
    TControl* target = activeControl_ != nullptr ? static_cast<TControl*>(activeControl_) : this;
    char c = ch;
    if (KeyPreview && target != this) {
      if (OnKeyPress) OnKeyPress(this, c);
      if (c == 0) return;
    }
    target->DoKeyPress(c);
  });
}

void TForm::TypeText(TWinControl* control, const std::string& text) {
  if (control == nullptr) throw EScriptError("TypeText on no control");
  if (!control->CanInteract()) {
    throw EScriptError("Cannot type into " + control->Name() + ": it is disabled or hidden");
  }
  DispatchUserAction([this, control, text] {
    if (activeControl_ != control) SetActiveControl(control);
    // Tested again because the old control's exit handler may have sent the focus elsewhere; the
    // text is then not typed at all.
    if (activeControl_ == control) control->UserSetText(text);
  });
}

// --- showing and closing -------------------------------------------------------------------------

void TForm::Show() {
  // A form shown before its creation was completed would lack what OnCreate and the translation
  // pass set up, and would never fire OnDestroy: CreateForm and CreateOwned complete it.
  if (!created_)
    throw EComponentError(ClassName() + " " + Name() + " is shown before its creation was completed "
                          "(AfterConstruction)");
  const bool wasVisible = Visible;
  Visible = true;
  // Removing and appending makes the form the last shown without listing it twice. On a form
  // already visible, this and OnShow run again, but the driver gets no second FormShown.
  Forget(ShownOrder(), this);
  ShownOrder().push_back(this);
  if (!wasVisible) ActiveDriver().FormShown(*this);
  if (OnShow) OnShow(this);
  Activate();
  FocusFirstControl();
}

void TForm::MoveTo(int left, int top) {
  Left = left;
  Top = top;
  WMMove();
}

void TForm::Hide() {
  if (!Visible) return;
  // Cleared before the callbacks, so a Hide called from OnHide returns at once.
  Visible = false;
  ActiveDriver().FormHidden(*this);
  if (OnHide) OnHide(this);
}

// The activation arrives as a window message: what its handler raises goes to the module's
// handler (a silent abort is dropped) and the form stays shown.
void TForm::Activate() {
  if (OnActivate) DispatchUserAction([this] { OnActivate(this); });
}

TModalResult TForm::ShowModal() {
  if (modal_) throw EInvalidOperation("Cannot make a visible window modal");
  // A screen shown inside a transaction another screen holds neither commits nor ends it.
  data::NestedTransactionScope nested;
  // Comes before Show because it resets ModalResult and sets the modal state: a Close called in
  // OnShow then sets mrCancel, and that result is not wiped.
  BeginModal();
  {
    ModalLoopLevel level;
    try {
      Show();
      ActiveDriver().RunModal(*this);
    } catch (...) {
      // Takes the form off the stack and hides it when showing or the loop throws; otherwise it
      // would remain the current modal form.
      EndModal();
      throw;
    }
  }
  TModalResult result = EndModal();
  // Runs after the form has left the stack and the loop level has ended. The result is already in
  // a local, because a released form may be freed here.
  ProcessMessages();
  return result;
}

void TForm::BeginModal() {
  ModalResult = mrNone;
  modal_ = true;
  ModalStack().push_back(this);
}

TModalResult TForm::EndModal() {
  modal_ = false;
  auto& stack = ModalStack();
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
  if (Visible) Hide();
  return ModalResult;
}

TForm* TForm::CurrentModalForm() {
  auto& stack = ModalStack();
  return stack.empty() ? nullptr : stack.back();
}

TForm* TForm::FrontForm() {
  if (TForm* modal = CurrentModalForm()) return modal;
  auto& forms = ShownOrder();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
    if ((*it)->Visible) return *it;
  }
  return nullptr;
}

std::vector<TForm*> TForm::VisibleForms() {
  std::vector<TForm*> forms;
  auto& stack = ModalStack();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if ((*it)->Visible) forms.push_back(*it);
  auto& shown = ShownOrder();
  // A modal form is in both lists, hence the duplicate test. With shown order A, M, B and M modal,
  // the result is M, B, A.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    if ((*it)->Visible && std::find(forms.begin(), forms.end(), *it) == forms.end()) forms.push_back(*it);
  return forms;
}

void TForm::CloseModalFormIfDone() {
  TForm* form = CurrentModalForm();
  // The Visible test keeps a form that CloseModal has already hidden from being asked and closed a
  // second time.
  if (form != nullptr && form->ModalResult != mrNone && form->Visible) form->CloseModal();
}

void TForm::CloseModal() {
  if (!CloseQuery()) {
    // A refusal clears the result; left set, the next user action would try to close the form
    // again.
    ModalResult = mrNone;
    return;
  }
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) {
    ModalResult = mrNone;
    return;
  }
  // Every action but caNone hides a modal form, caMinimize included.
  Hide();
  if (action == caFree) Release();
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TForm::DoClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

void TForm::Close() {
  if (modal_) {
    // Only the result is set: CloseModal asks OnCloseQuery later, so asking here too would put the
    // question to the user twice.
    ModalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  // The default holds when OnClose is unassigned or leaves the action alone: an MDI child is
  // minimized, other forms are hidden.
  TCloseAction action = FormStyle == fsMDIChild ? caMinimize : caHide;
  DoClose(action);
  switch (action) {
    case caNone: break;
    case caHide: Hide(); break;
    // The form stays Visible, so FrontForm and VisibleForms still count it.
    case caMinimize: WindowState = wsMinimized; break;
    case caFree:
      Hide();
      Release();
      break;
  }
}

void TForm::Release() {
  // Queued rather than deleted directly, since the caller may be one of this form's own handlers.
  // Callers touch no member after Release, as the form may be gone.
  PostRelease(this);
  ProcessMessages();
}

// --- translation ---------------------------------------------------------------------------------

bool TForm::SetTranslatedText(const std::string& component, const std::string& property, const std::string& text) {
  // An empty name or the form's own name addresses the form itself; an unknown component gives
  // false.
  TComponent* target = component.empty() || component == Name() ? this : FindComponent(component);
  return target != nullptr && target->SetTextProperty(property, text);
}

}  // namespace korva
