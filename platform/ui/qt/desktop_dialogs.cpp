#include "platform/ui/qt/desktop_dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QWindow>
#include <map>

#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/screen_record.h"

namespace korva::qt {

namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: return QMessageBox::NoIcon;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole RoleOf(TModalResult result) {
  switch (result) {
    case mrOk:
    case mrYes:
    case mrYesToAll:
    case mrAll:
    case mrRetry: return QMessageBox::AcceptRole;
    case mrNo:
    case mrNoToAll:
    case mrIgnore: return QMessageBox::NoRole;
    case mrCancel:
    case mrAbort:
    case mrClose: return QMessageBox::RejectRole;
    default: return QMessageBox::ActionRole;
  }
}

QWidget* FrontWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

}  // namespace

std::string ButtonCaption(TModalResult result) {
  switch (result) {
    case mrOk: return "OK";
    case mrCancel: return "&Cancelar";
    case mrAbort: return "&Abortar";
    case mrRetry: return "&Repetir";
    case mrIgnore: return "&Ignorar";
    case mrYes: return "&Sim";
    case mrNo: return "&Não";
    case mrAll: return "&Todos";
    case mrNoToAll: return "N&ão para Todos";
    case mrYesToAll: return "Sim para T&odos";
    case mrClose: return "&Fechar";
    default: return ModalResultName(result);
  }
}

TModalResult AskMessage(const MessageRequest& request, const std::string& recordFolder) {
  QMessageBox box(FrontWindow());
  box.setWindowTitle(ToQ(request.Caption.empty() ? std::string("Korva") : request.Caption));
  box.setText(ToQ(request.Text));
  box.setIcon(IconOf(request.Icon));
  std::map<QAbstractButton*, TModalResult> results;
  for (TModalResult result : request.Buttons) {
    QPushButton* button = box.addButton(ToQ(ButtonCaption(result)), RoleOf(result));
    // The answer's name, as scripts give it ("Yes"), goes with the button into the record.
    button->setProperty("korvaAnswer", ToQ(ModalResultName(result)));
    results[button] = result;
    if (result == request.DefaultButton) box.setDefaultButton(button);
    if (result == mrCancel || (result == mrNo && request.Buttons.size() == 2)) box.setEscapeButton(button);
  }
  if (!recordFolder.empty()) {
    box.show();
    // The record tells where the buttons stand on the screen, which holds once the box is exposed:
    // the wait ends then, or after twenty seconds on a machine busy with other work.
    QElapsedTimer waited;
    waited.start();
    while ((box.windowHandle() == nullptr || !box.windowHandle()->isExposed()) && waited.elapsed() < 20000)
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 20);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    WriteMessageRecord(box, recordFolder);
  }
  box.exec();
  auto found = results.find(box.clickedButton());
  if (found != results.end()) return found->second;
  // Closed with the window's button: the answer the box gives to Esc.
  for (TModalResult result : request.Buttons)
    if (result == mrCancel || result == mrNo) return result;
  return request.Buttons.empty() ? mrNone : request.Buttons.back();
}

std::optional<std::string> AskInput(const InputRequest& request) {
  bool accepted = false;
  const QString text = QInputDialog::getText(FrontWindow(), ToQ(request.Caption), ToQ(request.Prompt), QLineEdit::Normal,
                                             ToQ(request.Value), &accepted);
  if (!accepted) return std::nullopt;
  return FromQ(text);
}

std::string QtFilter(const std::string& filter) {
  if (filter.empty()) return "";
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::string qt;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string patterns = parts[i + 1];
    for (char& c : patterns)
      if (c == ';') c = ' ';
    if (!qt.empty()) qt += ";;";
    qt += parts[i] + " (" + patterns + ")";
  }
  return qt;
}

FileDialogAnswer AskFile(const FileDialogRequest& request) {
  FileDialogAnswer answer;
  QFileDialog dialog(FrontWindow(), ToQ(request.Title), ToQ(request.InitialDir), ToQ(QtFilter(request.Filter)));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  switch (request.Kind) {
    case FileDialogKind::Open:
      dialog.setFileMode(request.MultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      break;
    case FileDialogKind::Save:
      dialog.setFileMode(QFileDialog::AnyFile);
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      break;
    case FileDialogKind::Folder:
      dialog.setFileMode(QFileDialog::Directory);
      dialog.setOption(QFileDialog::ShowDirsOnly);
      break;
  }
  if (!request.DefaultExt.empty()) dialog.setDefaultSuffix(ToQ(request.DefaultExt));
  if (!request.FileName.empty()) dialog.selectFile(ToQ(request.FileName));
  if (dialog.exec() != QDialog::Accepted) return answer;
  for (const QString& file : dialog.selectedFiles()) answer.Files.push_back(FromQ(file));
  answer.Accepted = !answer.Files.empty();
  return answer;
}

bool AskPrint(PrintDialogRequest& request) {
  QPrinter printer;
  printer.setCopyCount(std::max(1, request.Copies));
  if (request.FromPage > 0 && request.ToPage >= request.FromPage) printer.setFromTo(request.FromPage, request.ToPage);
  QPrintDialog dialog(&printer, FrontWindow());
  if (request.Kind == PrintDialogKind::PrinterSetup) dialog.setWindowTitle("Configurar impressora");
  if (dialog.exec() != QDialog::Accepted) return false;
  request.Copies = printer.copyCount();
  request.FromPage = printer.fromPage();
  request.ToPage = printer.toPage();
  return true;
}

}  // namespace korva::qt
