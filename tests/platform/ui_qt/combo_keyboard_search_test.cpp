// A drop-down list chosen by the letters a clerk types on it: the letters struck in one go find the
// item whose text starts with them even when a loaded machine handles each of them late; a
// pause longer than the keyboard input interval starts a new search, and the same letter again
// goes on to the next item with it, as on Qt's own combo box.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>

#include "desktop_fixture.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::test {
namespace {

using namespace std::chrono_literals;

class TF_Forma : public TForm {
  KORVA_COMPONENT(TF_Forma, TForm)

 public:
  explicit TF_Forma(TComponent* owner) : TForm(owner) {
    Caption = "Forma";
    Add<TLabel>("L_Forma")->Caption = "Forma de lançamento";
    C_Forma = Add<TComboBox>("C_Forma");
    C_Forma->Style = csDropDownList;
    for (const char* forma : {"Crédito em Conta Corrente", "OP à disposição", "Pagamento de Títulos de outros Bancos",
                              "Pagamento de Contas e Tributos com Código de Barras", "Tributo - DARF Normal"})
      C_Forma->Items.Add(forma);
    // A machine loaded by other work: the form is slow over each key, and the keys struck
    // meanwhile wait their turn.
    C_Forma->OnKeyPress = [this](TObject*, char&) { std::this_thread::sleep_for(busy); };
  }
  TComboBox* C_Forma;
  std::chrono::milliseconds busy{0};
};

struct Digitacao {
  const char* typed;
  std::chrono::milliseconds apart;  // between the keys struck
  std::chrono::milliseconds busy;   // how long the form takes over each key
  const char* chosen;
};

void PrintTo(const Digitacao& d, std::ostream* out) {
  *out << '"' << d.typed << "\" struck " << d.apart.count() << " ms apart, the form taking " << d.busy.count() << " ms over each";
}

class ComboKeyboardSearchTest : public OffscreenDesktopTest, public ::testing::WithParamInterface<Digitacao> {
 protected:
  void SetUp() override {
    OffscreenDesktopTest::SetUp();
    interval_ = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(100);
    form = CreateForm<TF_Forma>();
    form->Show();
    Settle();
  }
  void TearDown() override {
    form.reset();
    QApplication::setKeyboardInputInterval(interval_);
    OffscreenDesktopTest::TearDown();
  }
  // Strikes the letters of `text` `apart` from each other, as the keyboard stamps them.
  void Strike(const QString& text, std::chrono::milliseconds apart) {
    quint64 at = 1000000;
    for (QChar c : text) {
      QWidget* target = QApplication::focusWidget();
      ASSERT_NE(target, nullptr);
      const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
      const Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
      QKeyEvent press(QEvent::KeyPress, key, shift, QString(c));
      press.setTimestamp(at);
      QApplication::sendEvent(target, &press);
      QKeyEvent release(QEvent::KeyRelease, key, shift, QString(c));
      release.setTimestamp(at + 5);
      QApplication::sendEvent(target, &release);
      at += static_cast<quint64>(apart.count());
    }
    Settle();
  }
  Owned<TF_Forma> form;

 private:
  int interval_ = 400;
};

TEST_P(ComboKeyboardSearchTest, TheTypedLettersChooseTheItem) {
  const Digitacao& d = GetParam();
  form->busy = d.busy;
  Focus(*form, *form->C_Forma);
  Strike(QString::fromUtf8(d.typed), d.apart);
  EXPECT_EQ(form->C_Forma->Text(), d.chosen);
  EXPECT_EQ(form->C_Forma->ItemIndex(), form->C_Forma->Items.IndexOf(d.chosen));
}

INSTANTIATE_TEST_SUITE_P(
    Digitacoes, ComboKeyboardSearchTest,
    ::testing::Values(Digitacao{"Pagamento", 20ms, 0ms, "Pagamento de Títulos de outros Bancos"},
                      Digitacao{"Pagamento", 20ms, 150ms, "Pagamento de Títulos de outros Bancos"},
                      Digitacao{"pagamento", 20ms, 150ms, "Pagamento de Títulos de outros Bancos"},
                      Digitacao{"PP", 20ms, 150ms, "Pagamento de Contas e Tributos com Código de Barras"},
                      // Each letter after a pause: a new search each time, the last one "o".
                      Digitacao{"Pagamento", 300ms, 0ms, "OP à disposição"},
                      Digitacao{"Pt", 300ms, 0ms, "Tributo - DARF Normal"}),
    [](const ::testing::TestParamInfo<Digitacao>& info) {
      std::string name = std::string(info.param.typed) + "_" + std::to_string(info.param.apart.count()) + "msApart_" +
                         std::to_string(info.param.busy.count()) + "msBusy";
      return name;
    });

}  // namespace
}  // namespace korva::test
