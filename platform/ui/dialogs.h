#pragma once
// The dialog service: message boxes, input boxes, file and folder pickers, print dialogs and the
// clipboard. Every dialog goes through the active driver (driver.h).
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/ui/component.h"
#include "platform/ui/driver.h"
#include "platform/ui/types.h"

namespace korva {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;
inline constexpr TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// The message dialog: returns the button pressed (mrYes, mrNo, mrOk …). The default button is OK
// when shown, else Yes, else the first, unless `defaultButton` names one.
TModalResult MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
TModalResult MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                        TMsgDlgBtn defaultButton);

// The system message box with its flags (MB_YESNO + MB_ICONQUESTION …); returns IDYES, IDNO …
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONASTERISK = 0x40;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_DEFBUTTON1 = 0x000;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_DEFBUTTON3 = 0x200;
int MessageBox(const std::string& text, const std::string& caption, unsigned flags);

// A message with an OK button.
void ShowMessage(const std::string& message);

// While it lives, a message box that only tells (its one button OK) asked while `database` holds
// the write lock is not shown at once but once that transaction ends, committed or undone, in the
// order asked; it counts as answered OK. For a unit of work that writes under the lock and is
// undone when it refuses: the clerk reads the refusal with no other clerk's write waiting. Boxes
// that ask a question are shown at once. Scopes nest; the innermost one holds.
class NoticesAfterTransaction {
 public:
  explicit NoticesAfterTransaction(data::Database& database);
  ~NoticesAfterTransaction();
  NoticesAfterTransaction(const NoticesAfterTransaction&) = delete;
  NoticesAfterTransaction& operator=(const NoticesAfterTransaction&) = delete;

  // The innermost scope's database; nullptr when none lives.
  static data::Database* Current();

 private:
  data::Database& database_;
  NoticesAfterTransaction* outer_;
};

// The entered text, or `defaultValue` when cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue);
// True when confirmed; `value` holds the default on entry and the entered text on exit.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

// Folder picker: true when confirmed, with the chosen folder in `directory`.
bool SelectDirectory(const std::string& caption, const std::string& root, std::string& directory);

enum TOpenOption { ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofAllowMultiSelect, ofPathMustExist, ofFileMustExist,
                   ofCreatePrompt, ofNoChangeDir, ofEnableSizing };
using TOpenOptions = TSet<TOpenOption>;

class TOpenDialog : public TComponent {
  KORVA_COMPONENT(TOpenDialog, TComponent)

 public:
  explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}
  std::string Title;
  std::string Filter;  // "Arquivos XML|*.xml|Todos os arquivos|*.*"
  int FilterIndex = 1;
  std::string DefaultExt;
  std::string InitialDir;
  std::string FileName;
  std::vector<std::string> Files;
  TOpenOptions Options{ofHideReadOnly, ofEnableSizing};
  // Shows the dialog: true with FileName (and Files) set when the user confirms. A chosen name
  // without an extension gets DefaultExt.
  virtual bool Execute();

 protected:
  virtual FileDialogKind Kind() const { return FileDialogKind::Open; }
};

class TSaveDialog : public TOpenDialog {
  KORVA_COMPONENT(TSaveDialog, TOpenDialog)

 public:
  using TOpenDialog::TOpenDialog;
  // With ofOverwritePrompt, choosing an existing file asks whether to replace it; No cancels.
  bool Execute() override;

 protected:
  FileDialogKind Kind() const override { return FileDialogKind::Save; }
};

class TPrintDialog : public TComponent {
  KORVA_COMPONENT(TPrintDialog, TComponent)

 public:
  explicit TPrintDialog(TComponent* owner) : TComponent(owner) {}
  int Copies = 1;
  int FromPage = 0, ToPage = 0, MinPage = 0, MaxPage = 0;
  bool Execute();
};

class TPrinterSetupDialog : public TComponent {
  KORVA_COMPONENT(TPrinterSetupDialog, TComponent)

 public:
  explicit TPrinterSetupDialog(TComponent* owner) : TComponent(owner) {}
  bool Execute();
};

// The clipboard's text (kept in the process).
class TClipboard {
 public:
  std::string AsText() const { return text_; }
  void SetAsText(const std::string& text) { text_ = text; }
  bool HasText() const { return !text_.empty(); }
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};
TClipboard& Clipboard();

}  // namespace korva
