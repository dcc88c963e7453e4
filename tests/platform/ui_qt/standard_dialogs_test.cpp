// Qt's own dialogs that the dialog service opens on the desktop speak Portuguese: the file picker's
// captions and buttons and the print dialog's title and buttons are read in Portuguese, never in
// Qt's English.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <functional>

#include <gmock/gmock.h>

#include "desktop_fixture.h"
#include "platform/ui/qt/desktop_dialogs.h"

namespace korva::test {
namespace {

// The texts a clerk reads on a dialog: its title, its labels and its buttons, without the marks of
// their accelerators.
std::vector<std::string> TextsOf(QDialog& dialog) {
  std::vector<std::string> texts = {dialog.windowTitle().toStdString()};
  const auto plain = [](QString text) { return text.remove('&').toStdString(); };
  for (QLabel* label : dialog.findChildren<QLabel*>())
    if (label->isVisibleTo(&dialog)) texts.push_back(plain(label->text()));
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
    if (button->isVisibleTo(&dialog)) texts.push_back(plain(button->text()));
  return texts;
}

class StandardDialogsTest : public OffscreenDesktopTest {
 protected:
  // Once a dialog is up, keeps what it reads and closes it unanswered.
  void ReadAndClose() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      QTimer::singleShot(10, [this] { ReadAndClose(); });
      return;
    }
    texts = TextsOf(*dialog);
    dialog->reject();
  }
  std::vector<std::string> texts;
};

TEST_F(StandardDialogsTest, TheFilePickerSpeaksPortuguese) {
  QTimer::singleShot(0, [this] { ReadAndClose(); });
  FileDialogRequest request;
  request.Kind = FileDialogKind::Open;
  request.Title = "Selecione o arquivo XML";
  request.Filter = "Arquivos XML|*.xml";
  EXPECT_FALSE(qt::AskFile(request).Accepted);
  EXPECT_THAT(texts, ::testing::IsSupersetOf({"Selecione o arquivo XML", "Procurar em:", "Nome do arquivo:",
                                              "Arquivos do tipo:", "Abrir", "Cancelar"}));
  for (const char* english : {"Look in:", "File name:", "Files of type:", "Open", "Cancel"})
    EXPECT_THAT(texts, ::testing::Not(::testing::Contains(english)));
}

TEST_F(StandardDialogsTest, ThePrintDialogSpeaksPortuguese) {
  QTimer::singleShot(0, [this] { ReadAndClose(); });
  PrintDialogRequest request;
  EXPECT_FALSE(qt::AskPrint(request));
  EXPECT_THAT(texts, ::testing::IsSupersetOf({"Imprimir", "Nome:", "Propriedades", "Opções >>", "Cancelar"}));
  for (const char* english : {"Print", "Name:", "Properties", "Options >>", "Cancel"})
    EXPECT_THAT(texts, ::testing::Not(::testing::Contains(english)));
}

// The other dialogs of the service, each read as it comes up: the file picker that saves, the
// folder picker, the printer's setup and the input box.
TEST_F(StandardDialogsTest, TheOtherStandardDialogsSpeakPortuguese) {
  const struct {
    const char* caso;
    std::function<void()> abre;
    std::vector<std::string> portugues, ingles;
  } casos[] = {
      {"file to save",
       [] {
         FileDialogRequest request;
         request.Kind = FileDialogKind::Save;
         request.Title = "Salvar o arquivo";
         qt::AskFile(request);
       },
       {"Salvar o arquivo", "Salvar", "Cancelar", "Nome do arquivo:"},
       {"Save", "Cancel", "File name:", "Look in:"}},
      {"folder",
       [] {
         FileDialogRequest request;
         request.Kind = FileDialogKind::Folder;
         request.Title = "Selecione a pasta";
         qt::AskFile(request);
       },
       {"Selecione a pasta", "Escolher", "Cancelar"},
       {"Choose", "Cancel", "Directory:", "Look in:"}},
      {"printer setup",
       [] {
         PrintDialogRequest request;
         request.Kind = PrintDialogKind::PrinterSetup;
         qt::AskPrint(request);
       },
       {"Configurar impressora", "Nome:", "Propriedades", "Cancelar"},
       {"Print", "Name:", "Properties", "Options >>", "Cancel"}},
      {"input box",
       [] {
         InputRequest request;
         request.Caption = "Informe";
         request.Prompt = "Número do formulário";
         qt::AskInput(request);
       },
       {"Informe", "Número do formulário", "OK", "Cancelar"},
       {"Cancel"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    texts.clear();
    QTimer::singleShot(0, [this] { ReadAndClose(); });
    caso.abre();
    EXPECT_THAT(texts, ::testing::IsSupersetOf(caso.portugues));
    for (const std::string& english : caso.ingles) EXPECT_THAT(texts, ::testing::Not(::testing::Contains(english)));
  }
}

}  // namespace
}  // namespace korva::test
