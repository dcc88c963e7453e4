// The desktop's message boxes answer in Portuguese: their buttons read "&Sim", "&Não", "OK",
// "&Cancelar", and the one the clerk clicks is the answer the screen gets.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gmock/gmock.h>

#include "desktop_fixture.h"
#include "platform/ui/qt/desktop_dialogs.h"

namespace korva::test {
namespace {

class MessageBoxTest : public OffscreenDesktopTest {
 protected:
  // Asks with `buttons`; once the box is up, keeps its captions and clicks `click`.
  TModalResult Ask(const std::vector<TModalResult>& buttons, const QString& click) {
    QTimer::singleShot(0, [this, click] { Answer(click); });
    MessageRequest request;
    request.Caption = "Atenção";
    request.Text = "Confirma a geração do Faturamento ?";
    request.Icon = MessageIcon::Question;
    request.Buttons = buttons;
    request.DefaultButton = buttons.front();
    return qt::AskMessage(request, "");
  }
  void Answer(const QString& click) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      QTimer::singleShot(10, [this, click] { Answer(click); });
      return;
    }
    captions.clear();
    for (QAbstractButton* button : box->buttons()) captions.push_back(button->text().toStdString());
    for (QAbstractButton* button : box->buttons())
      if (button->text() == click) button->click();
  }
  std::vector<std::string> captions;
};

TEST_F(MessageBoxTest, ButtonsReadInPortugueseAndAnswerWhatTheyRead) {
  EXPECT_EQ(Ask({mrYes, mrNo}, "&Sim"), mrYes);
  EXPECT_THAT(captions, ::testing::UnorderedElementsAre("&Sim", "&Não"));
  EXPECT_EQ(Ask({mrYes, mrNo, mrCancel}, "&Não"), mrNo);
  EXPECT_THAT(captions, ::testing::UnorderedElementsAre("&Sim", "&Não", "&Cancelar"));
  EXPECT_EQ(Ask({mrOk, mrCancel}, "&Cancelar"), mrCancel);
  EXPECT_THAT(captions, ::testing::UnorderedElementsAre("OK", "&Cancelar"));
  EXPECT_EQ(Ask({mrOk}, "OK"), mrOk);
}

}  // namespace
}  // namespace korva::test
