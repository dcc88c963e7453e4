#include "platform/ui/dialogs.h"

#include <filesystem>

#include "platform/ui/dispatch.h"

namespace korva {

namespace {

MessageIcon IconOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return MessageIcon::Warning;
    case mtError: return MessageIcon::Error;
    case mtInformation: return MessageIcon::Information;
    case mtConfirmation: return MessageIcon::Question;
    case mtCustom: return MessageIcon::None;
  }
  return MessageIcon::None;
}

const char* CaptionOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return "Aviso";
    case mtError: return "Erro";
    case mtInformation: return "Informação";
    case mtConfirmation: return "Confirmação";
    case mtCustom: return "";
  }
  return "";
}

TModalResult ResultOf(TMsgDlgBtn button) {
  switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbHelp: return mrNone;
  }
  return mrNone;
}

NoticesAfterTransaction* innermostNotices = nullptr;

TModalResult Ask(MessageRequest request) {
  data::Database* database = NoticesAfterTransaction::Current();
  if (database != nullptr && request.Buttons == std::vector<TModalResult>{mrOk} && database->InWriteTransaction()) {
    database->AfterTransaction([request] { ActiveDriver().Message(request); });
    return mrOk;
  }
  TModalResult answer = ActiveDriver().Message(request);
  for (TModalResult button : request.Buttons) {
    if (button == answer) return answer;
  }
  throw EScriptError("The answer " + ModalResultName(answer) + " is not a button of " + DescribeMessage(request));
}

}  // namespace

NoticesAfterTransaction::NoticesAfterTransaction(data::Database& database)
    : database_(database), outer_(innermostNotices) {
  innermostNotices = this;
}

NoticesAfterTransaction::~NoticesAfterTransaction() { innermostNotices = outer_; }

data::Database* NoticesAfterTransaction::Current() {
  return innermostNotices != nullptr ? &innermostNotices->database_ : nullptr;
}

TModalResult MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
  TMsgDlgBtn defaultButton = buttons.Contains(mbOK) ? mbOK : buttons.Contains(mbYes) ? mbYes : mbHelp;
  if (defaultButton == mbHelp) {
    for (int b = mbYes; b <= mbYesToAll; ++b) {
      if (buttons.Contains(static_cast<TMsgDlgBtn>(b))) {
        defaultButton = static_cast<TMsgDlgBtn>(b);
        break;
      }
    }
  }
  return MessageDlg(message, type, buttons, helpContext, defaultButton);
}

TModalResult MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int,
                        TMsgDlgBtn defaultButton) {
  MessageRequest request;
  request.Text = message;
  request.Caption = CaptionOf(type);
  request.Icon = IconOf(type);
  for (int b = mbYes; b <= mbYesToAll; ++b) {
    if (buttons.Contains(static_cast<TMsgDlgBtn>(b))) request.Buttons.push_back(ResultOf(static_cast<TMsgDlgBtn>(b)));
  }
  request.DefaultButton = ResultOf(defaultButton);
  return Ask(request);
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  MessageRequest request;
  request.Text = text;
  request.Caption = caption;
  switch (flags & 0xF) {
    case MB_OKCANCEL: request.Buttons = {mrOk, mrCancel}; break;
    case MB_ABORTRETRYIGNORE: request.Buttons = {mrAbort, mrRetry, mrIgnore}; break;
    case MB_YESNOCANCEL: request.Buttons = {mrYes, mrNo, mrCancel}; break;
    case MB_YESNO: request.Buttons = {mrYes, mrNo}; break;
    case MB_RETRYCANCEL: request.Buttons = {mrRetry, mrCancel}; break;
    default: request.Buttons = {mrOk}; break;
  }
  switch (flags & 0xF0) {
    case MB_ICONERROR: request.Icon = MessageIcon::Error; break;
    case MB_ICONQUESTION: request.Icon = MessageIcon::Question; break;
    case MB_ICONWARNING: request.Icon = MessageIcon::Warning; break;
    case MB_ICONINFORMATION: request.Icon = MessageIcon::Information; break;
    default: request.Icon = MessageIcon::None; break;
  }
  size_t defaultIndex = (flags & 0xF00) >> 8;
  request.DefaultButton = request.Buttons[defaultIndex < request.Buttons.size() ? defaultIndex : 0];
  return Ask(request);
}

void ShowMessage(const std::string& message) {
  MessageRequest request;
  request.Text = message;
  request.Buttons = {mrOk};
  request.DefaultButton = mrOk;
  Ask(request);
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue) {
  std::string value = defaultValue;
  return InputQuery(caption, prompt, value) ? value : defaultValue;
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  auto answer = ActiveDriver().Input(InputRequest{caption, prompt, value});
  if (!answer) return false;
  value = *answer;
  return true;
}

bool SelectDirectory(const std::string& caption, const std::string& root, std::string& directory) {
  FileDialogRequest request;
  request.Kind = FileDialogKind::Folder;
  request.Title = caption;
  request.InitialDir = directory.empty() ? root : directory;
  FileDialogAnswer answer = ActiveDriver().FileDialog(request);
  if (!answer.Accepted || answer.Files.empty()) return false;
  directory = answer.Files.front();
  return true;
}

bool TOpenDialog::Execute() {
  FileDialogRequest request;
  request.Kind = Kind();
  request.Title = Title;
  request.Filter = Filter;
  request.DefaultExt = DefaultExt;
  request.InitialDir = InitialDir;
  request.FileName = FileName;
  request.MultiSelect = Options.Contains(ofAllowMultiSelect);
  FileDialogAnswer answer = ActiveDriver().FileDialog(request);
  if (!answer.Accepted || answer.Files.empty()) return false;
  Files.clear();
  for (std::string file : answer.Files) {
    if (!DefaultExt.empty() && std::filesystem::path(file).extension().empty()) {
      file += (DefaultExt.front() == '.' ? "" : ".") + DefaultExt;
    }
    Files.push_back(file);
  }
  FileName = Files.front();
  return true;
}

bool TSaveDialog::Execute() {
  if (!TOpenDialog::Execute()) return false;
  if (Options.Contains(ofOverwritePrompt) && std::filesystem::exists(FileName)) {
    std::string name = std::filesystem::path(FileName).filename().string();
    if (MessageDlg(name + " já existe.\nDeseja substituí-lo?", mtWarning, mbYesNo, 0, mbNo) != mrYes) return false;
  }
  return true;
}

bool TPrintDialog::Execute() {
  PrintDialogRequest request{PrintDialogKind::Print, Copies, FromPage, ToPage};
  if (!ActiveDriver().PrintDialog(request)) return false;
  Copies = request.Copies;
  FromPage = request.FromPage;
  ToPage = request.ToPage;
  return true;
}

bool TPrinterSetupDialog::Execute() {
  PrintDialogRequest request{PrintDialogKind::PrinterSetup, 1, 0, 0};
  return ActiveDriver().PrintDialog(request);
}

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

}  // namespace korva
