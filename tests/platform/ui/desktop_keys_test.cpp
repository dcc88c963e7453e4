// Keys as a desktop renderer hands them to a form: Alt with a caption's marked letter acts as the
// control (TForm::ClickAccelerator), and DesktopKeyDown runs the form's key path while leaving
// the typing to the widget, punctuation and accented letters (keys of no code) included.
#include <gtest/gtest.h>

#include <string>

#include "support/scripted_driver_helpers.h"
#include "test_forms.h"

namespace korva::test {
namespace {

// A form with one control of each kind an accelerator reaches, each noting what happened.
class TF_Atalhos : public TForm {
  KORVA_COMPONENT(TF_Atalhos, TForm)

 public:
  explicit TF_Atalhos(TComponent* owner) : TForm(owner) {
    Faturar = Add<TSpeedButton>("Faturar");
    Faturar->Caption = "&Faturar";
    Faturar->OnClick = [this](TObject*) { log += "faturar;"; };
    Oculto = Add<TButton>("Oculto");
    Oculto->Caption = "&Gravar";
    Oculto->Visible = false;
    Oculto->OnClick = [this](TObject*) { log += "oculto;"; };
    Gravar = Add<TButton>("Gravar");
    Gravar->Caption = "&Gravar";
    Gravar->OnClick = [this](TObject*) { log += "gravar;"; };
    Ativo = Add<TCheckBox>("Ativo");
    Ativo->Caption = "A&tivo";
    Nome = Add<TEdit>("Nome");
    Rotulo = Add<TLabel>("Rotulo");
    Rotulo->Caption = "&Nome";
    Rotulo->FocusControl = Nome;
    Codigo = Add<TEdit>("Codigo");
    Paginas = Add<TPageControl>("Paginas");
    Geral = Add<TTabSheet>("Geral", Paginas);
    Geral->Caption = "&Geral";
    Itens = Add<TTabSheet>("Itens", Paginas);
    Itens->Caption = "&Itens";
    Paginas->SetActivePage(Geral);
    E_Comum = Add<TEdit>("E_Comum");
    Literal = Add<TButton>("Literal");
    Literal->Caption = "P&&D";
  }
  std::string log;
  TSpeedButton* Faturar;
  TButton* Oculto;
  TButton* Gravar;
  TCheckBox* Ativo;
  TEdit* Nome;
  TLabel* Rotulo;
  TEdit* Codigo;
  TPageControl* Paginas;
  TTabSheet* Geral;
  TTabSheet* Itens;
  TEdit* E_Comum;
  TButton* Literal;
};

TEST(DesktopKeys, AltWithAMarkedLetterActsAsTheControl) {
  TestDriver driver;
  auto form = CreateForm<TF_Atalhos>();
  form->Show();
  form->SetActiveControl(form->Codigo);

  form->PressKey('F', {ssAlt});
  EXPECT_EQ(form->log, "faturar;");
  // The hidden button of the same letter is passed over for the shown one.
  form->PressKey('G', {ssAlt});
  EXPECT_EQ(form->log, "faturar;gravar;");
  form->PressKey('T', {ssAlt});
  EXPECT_TRUE(form->Ativo->Checked());
  form->PressKey('N', {ssAlt});
  EXPECT_EQ(form->ActiveControl(), form->Nome);
  form->PressKey('I', {ssAlt});
  EXPECT_EQ(form->Paginas->ActivePage(), form->Itens);
  // Without Alt, or for a letter no caption marks ("&&" is a plain ampersand), nothing acts.
  EXPECT_FALSE(form->ClickAccelerator('D'));
  form->PressKey('F', {});
  EXPECT_EQ(form->log, "faturar;gravar;");
  // A disabled control is passed over too.
  form->Faturar->Enabled = false;
  EXPECT_FALSE(form->ClickAccelerator('F'));
}

TEST(DesktopKeys, TheWidgetTypesWhatTheFormLeavesIt) {
  TestDriver driver;
  auto form = CreateForm<TF_Atalhos>();
  form->Show();
  form->SetActiveControl(form->E_Comum);
  std::string keys;
  form->E_Comum->OnKeyDown = [&](TObject*, Word& key, TShiftState) {
    keys += "down " + std::to_string(key) + ";";
    if (key == VK_F3) key = 0;
  };
  form->E_Comum->OnKeyPress = [&](TObject*, char& key) {
    if (key == '.') key = ',';
    if (key == 'x') key = 0;
  };

  struct Case {
    Word key;
    TShiftState shift;
    char character;
    bool used;
    char typed;
  } cases[] = {
      {'A', {}, 'a', false, 'a'},        // a plain letter: the widget types it
      {0xBE, {}, '.', false, ','},       // a key-press handler changes the character
      {'X', {}, 'x', true, 0},           // a handler takes the character away
      {VK_F3, {}, 0, true, 0},           // a key-down handler uses the key
      {VK_LEFT, {}, 0, false, 0},        // a key the form leaves alone: the widget moves its cursor
      {'F', {ssAlt}, 0, true, 0},        // an accelerator
      // Keys of no code of their own: their characters reach the widget, through the handlers.
      {0, {}, '!', false, '!'},
      {0, {ssShift}, '@', false, '@'},
      {0, {ssShift}, '(', false, '('},
      {0, {}, '\xE7', false, '\xE7'},  // "ç", as Latin-1 gives it
      {0, {ssShift}, 'x', true, 0},   // a handler still takes a character away
  };
  for (const Case& c : cases) {
    const TDesktopKey outcome = form->DesktopKeyDown(c.key, c.shift, c.character);
    EXPECT_EQ(outcome.Used, c.used) << c.key;
    EXPECT_EQ(outcome.Character, c.typed) << c.key;
  }
  // The control's own typing is the widget's: the model's text is untouched.
  EXPECT_EQ(form->E_Comum->Text(), "");
  EXPECT_EQ(form->log, "faturar;");
  // Tab moves the focus in the form, and the widget must not move it again.
  EXPECT_TRUE(form->DesktopKeyDown(VK_TAB, {}, 0).Used);
  EXPECT_NE(form->ActiveControl(), form->E_Comum);
}

}  // namespace
}  // namespace korva::test
