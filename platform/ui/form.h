#pragma once
// Forms. A screen is a class derived (through the frame's base forms) from TForm that builds its
// components in its constructor with Add<T>(name, parent) and binds its handlers there:
//
//   class TF_Exemplo : public TF_Single_Form5 {
//     KORVA_COMPONENT(TF_Exemplo, TF_Single_Form5)
//    public:
//     explicit TF_Exemplo(TComponent* owner) : TF_Single_Form5(owner) {
//       E_Nome = Add<TEdit>("E_Nome", Panel1);
//       B_Ok = Add<TButton>("B_Ok", ToolBar1);
//       B_Ok->OnClick = [this](TObject* s) { B_OkClick(s); };
//     }
//   };
//   auto form = CreateForm<TF_Exemplo>();   // OnCreate runs, translators switch the texts
//   form->ShowModal();                      // through the active driver
//
// ShowModal goes through the active driver (driver.h); the scripted driver runs the callback a
// test registered for the form's class. Closing: Close() on a modal form sets ModalResult to
// mrCancel; a modal result closes the modal form after the user action that set it (OnCloseQuery,
// OnClose). OnClose's caFree and Release free the form once no handler runs any more.
#include <functional>
#include <string>
#include <vector>

#include "platform/i18n/translator.h"
#include "platform/ui/control.h"

namespace korva {

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// What became of a key a desktop renderer handed to the form (TForm::DesktopKeyDown).
struct TDesktopKey {
  // A shortcut, an accelerator, a focus move, a button or a handler took the key: the widget must
  // not act on it.
  bool Used = true;
  // The character the widget types (a key-press handler may have changed it); 0 for none.
  char Character = 0;
};
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TForm : public TWinControl, public TranslationTarget {
  KORVA_COMPONENT(TForm, TWinControl)

 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  TFormBorderStyle BorderStyle = bsSizeable;
  TBorderIcons BorderIcons{biSystemMenu, biMinimize, biMaximize};
  TPosition Position = poDesigned;
  TWindowState WindowState = wsNormal;
  TFormStyle FormStyle = fsNormal;
  bool KeyPreview = false;
  TModalResult ModalResult = mrNone;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnHide;
  TNotifyEvent OnDestroy;
  TCloseQueryEvent OnCloseQuery;
  TCloseEvent OnClose;
  // A key released on the form (with KeyPreview), after its key-down did what it does.
  TKeyEvent OnKeyUp;

  // --- focus ---
  TWinControl* ActiveControl() const { return activeControl_; }
  // Moves the focus: the old control's exit (a data-aware control posts its text first), then the
  // new control's enter. nullptr takes the focus away from every control. An exception of an exit
  // handler keeps the focus where it was and propagates. An exit handler that moves the focus
  // itself (to another control, or back to its own) decides where the focus goes: its control's
  // exit does not run again and the move that ran the exit does not happen. Raises
  // EInvalidOperation for a control that cannot take the focus.
  void SetActiveControl(TWinControl* control);
  // A program placing the focus of a form the user is not on (the owner of a closing modal form):
  // the control becomes the active control and its enter runs, but the control that had the focus
  // runs no exit, since the user never left it (its checks are not the user's request). Raises
  // EInvalidOperation as SetActiveControl does.
  void ReturnFocusTo(TWinControl* control);
  // Focus to the next (previous) control in tab order from `current`.
  void SelectNext(TWinControl* current, bool goForward = true, bool checkTabStop = true);
  // The dialog-next-control message: focus from the active control to the next one in tab order.
  void NextControl(bool goForward = true) { SelectNext(activeControl_, goForward, true); }

  // --- keyboard, as the user types on this form ---
  // A key on the focused control (or the form): menu shortcuts of the control's and its parents'
  // popup menus, Tab / default and cancel buttons, the form's OnKeyDown when KeyPreview, the
  // control's OnKeyDown, then for keys with a character the same path for the character.
  // Then, with KeyPreview, the form's OnKeyUp.
  void PressKey(Word key, TShiftState shift = {});
  // A character without a key-down (KeyPreview, the control's OnKeyPress, the control's own use).
  void PressChar(char ch);
  // Focuses `control` and replaces its text as the user types it (the exit runs on the next
  // focus change).
  void TypeText(TWinControl* control, const std::string& text);
  // Runs the first enabled menu item with this shortcut in the popup menus of `control`, its
  // parents and the form; true when one ran.
  bool IsShortCut(TShortCut shortCut, TControl* control);
  // Alt with a letter or digit: the first usable control whose caption marks that character
  // ("&Faturar" for F) acts as its click would (a button, a check box, a radio button), a label
  // focuses its FocusControl and a tab sheet's tab is chosen. True when one did.
  bool ClickAccelerator(Word key);
  // A key pressed on a desktop whose widgets type and move themselves (line edits, lists): the
  // path PressKey runs — shortcuts, accelerators, Tab and the default and cancel buttons, the
  // form's key preview, the control's key-down, then for `character` (the character the key
  // gives the widget, Latin-1, 0 for none) the form's and the control's key-press handlers —
  // except the control's own typing, which is left to the widget. The form's key-up follows. A
  // key of no code (`key` 0: punctuation, accented letters) runs only its character's path.
  TDesktopKey DesktopKeyDown(Word key, TShiftState shift, char character);

  // --- showing and closing ---
  void Show();
  void Hide();
  // Shows the form modally through the active driver and returns its ModalResult.
  TModalResult ShowModal();
  bool IsModal() const { return modal_; }
  // Modal: sets ModalResult to mrCancel (the loop closes the form). Otherwise OnCloseQuery,
  // OnClose, then hide / free as the close action says.
  void Close();
  // Frees the form once no handler runs any more.
  void Release();
  // OnCloseQuery's answer (true when none is assigned).
  bool CloseQuery();
  // Activation as the driver reports it.
  void Activate();

  // The modal form at the top of the stack, or nullptr.
  static TForm* CurrentModalForm();
  // The form the user sees in front: the current modal form, else the visible form shown last,
  // else nullptr.
  static TForm* FrontForm();
  // Every visible form, the front one first (modal forms, newest first, then the others in the
  // reverse order of showing).
  static std::vector<TForm*> VisibleForms();
  // After each user action: a modal form whose ModalResult was set is closed (OnCloseQuery may
  // refuse: ModalResult goes back to mrNone).
  static void CloseModalFormIfDone();

  // --- for the driver ---
  // Entering and leaving the modal state around the driver's loop.
  void BeginModal();
  TModalResult EndModal();

  // --- position ---
  // The user drags the form to (left, top): the position changes, then WMMove runs.
  void MoveTo(int left, int top);
  // The window-move message, after the position changed; nothing by default.
  virtual void WMMove() {}

  // --- translation ---
  bool SetTranslatedText(const std::string& component, const std::string& property,
                         const std::string& text) override;

  // What the clerk typed into the box that has the focus goes to its record: a button or a menu
  // command that takes no focus acts on the record as the clerk sees it.
  void WriteTypedText() override;
  void AfterConstruction() override;
  // A control of this form is being destroyed.
  void ControlDestroyed(TControl* control);

 protected:
  void BeforeDestruction() override;
  // What the modal loop does once ModalResult is set: OnCloseQuery, OnClose, hide.
  void CloseModal();

 private:
  void DoClose(TCloseAction& action);
  void FocusFirstControl();
  // What pressing the key does (PressKey without the key's release).
  void KeyDown(Word key, TShiftState shift);
  // The part of a key-down before its character: shortcuts, accelerators, dialog keys and the
  // key-down handlers. True when one of them used the key up.
  bool KeyCommand(Word key, TShiftState shift);

  TWinControl* activeControl_ = nullptr;
  // The control whose exit handler is running, and whether that handler moved the focus.
  TWinControl* exiting_ = nullptr;
  bool focusMovedInExit_ = false;
  bool modal_ = false;
  bool created_ = false;
};

// Sets up the registries forms enter and leave (shown order, modal stack, release queue). The
// application owner calls it before it comes to exist itself, so that the registries outlive it:
// the forms it owns leave them when its static destructor frees them at exit or unload.
void PrepareFormRegistries();

}  // namespace korva
