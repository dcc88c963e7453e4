// A clerk's typing on the desktop, key by key: every printable ASCII character and the Portuguese
// letters reach an edit, a memo, a masked edit and a grid's cell whole, while the keys with a
// meaning of their own (a handler's filter, Tab) keep it; a date or time box left with what is no
// date or time, or a masked box left half typed, says so in Portuguese; a money box left shows its
// value in its display format.
#include <QLineEdit>
#include <cmath>

#include "desktop_fixture.h"
#include "support/scripted_driver_helpers.h"
#include "platform/data/memory_dataset.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/standard_controls.h"

namespace korva::test {
namespace {

// Every printable ASCII character, then the letters of Portuguese words.
QString EveryCharacter() {
  QString text;
  for (char16_t c = 0x20; c <= 0x7E; ++c) text += QChar(c);
  return text + QString::fromUtf8("çãõáéíóúâêô ÇÃÉ");
}

std::string Utf8(const QString& text) { return text.toStdString(); }

class TF_Digitacao : public TForm {
  KORVA_COMPONENT(TF_Digitacao, TForm)

 public:
  explicit TF_Digitacao(TComponent* owner) : TForm(owner) {
    Caption = "Digitação";
    Add<TLabel>("L_Texto")->Caption = "Texto";
    E_Texto = Add<TEdit>("E_Texto");
    Add<TLabel>("L_Mascara")->Caption = "Máscara";
    E_Mascara = Add<TMaskEdit>("E_Mascara");
    E_Mascara->SetEditMask(std::string(120, 'c') + ";0;_");
    Add<TLabel>("L_Cep")->Caption = "CEP";
    E_Cep = Add<TMaskEdit>("E_Cep");
    E_Cep->SetEditMask("00000-000;1;_");
    Add<TLabel>("L_Digitos")->Caption = "Dígitos";
    E_Digitos = Add<TEdit>("E_Digitos");
    // Digits only, as the screens' code edits filter them.
    E_Digitos->OnKeyPress = [](TObject*, char& key) {
      if ((key < '0' || key > '9') && key != '\b') key = 0;
    };
    Add<TLabel>("L_Memo")->Caption = "Observações";
    M_Texto = Add<TMemo>("M_Texto");
    linhas.Name = "Q_Linhas";
    linhas.AddField("TEXTO", data::ftString, 200);
    linhas.CreateDataSet();
    linhas.AppendRecord({Variant("")});
    linhas.First();
    fonte.SetDataSet(&linhas);
    Add<TLabel>("L_Data")->Caption = "Data";
    E_Data = Add<TDateEdit>("E_Data");
    Add<TLabel>("L_Hora")->Caption = "Hora";
    E_Hora = Add<TTimeEdit>("E_Hora");
    Grade = Add<TGridView>("Grade");
    Grade->SetDataSource(&fonte);
    auto* coluna = Add<TGridColumn>("GradeTEXTO", Grade);
    coluna->FieldName = "TEXTO";
    coluna->Caption = "Texto";
  }
  TEdit* E_Texto;
  TMaskEdit* E_Mascara;
  TMaskEdit* E_Cep;
  TEdit* E_Digitos;
  TMemo* M_Texto;
  TDateEdit* E_Data;
  TTimeEdit* E_Hora;
  TGridView* Grade;
  data::MemoryDataSet linhas;
  data::DataSource fonte;
};

// Two money boxes of a record, as the screens bind them: the value in its display format once
// left, the second one's exit writing its field again (a total worked out).
class TF_Valores : public TForm {
  KORVA_COMPONENT(TF_Valores, TForm)

 public:
  explicit TF_Valores(TComponent* owner) : TForm(owner) {
    Caption = "Valores";
    valores.Name = "Q_Valores";
    valores.AddField("VALOR", data::ftFloat).DisplayFormat = ",0.00";
    valores.AddField("TOTAL", data::ftFloat).DisplayFormat = ",0.00";
    valores.CreateDataSet();
    valores.AppendRecord({Variant(), Variant()});
    valores.First();
    fonte.SetDataSet(&valores);
    for (const char* nome : {"VALOR", "TOTAL"}) {
      Add<TLabel>(std::string("L_") + nome)->Caption = nome;
      auto* caixa = Add<TDBEdit>(std::string("E_") + nome);
      caixa->SetDataSource(&fonte);
      caixa->SetDataField(nome);
    }
    E_Total = static_cast<TDBEdit*>(FindComponent("E_TOTAL"));
    E_Total->OnExit = [this](TObject*) {
      data::Field& total = valores.FieldByName("TOTAL");
      total.SetAsFloat(std::round(total.AsFloat() * 100) / 100);
    };
  }
  TDBEdit* E_Total;
  data::MemoryDataSet valores;
  data::DataSource fonte;
};

class TypingTest : public OffscreenDesktopTest {
 protected:
  void SetUp() override {
    OffscreenDesktopTest::SetUp();
    form = CreateForm<TF_Digitacao>();
    form->Show();
    Settle();
  }
  void TearDown() override {
    form.reset();
    OffscreenDesktopTest::TearDown();
  }
  Owned<TF_Digitacao> form;
};

TEST_F(TypingTest, EveryCharacterReachesAnEditWhole) {
  Focus(*form, *form->E_Texto);
  Type(EveryCharacter());
  EXPECT_EQ(form->E_Texto->Text(), Utf8(EveryCharacter()));
  // Tab still moves on, and the text stays as typed.
  Press(Qt::Key_Tab);
  EXPECT_NE(form->ActiveControl(), form->E_Texto);
  EXPECT_EQ(form->E_Texto->Text(), Utf8(EveryCharacter()));
}

TEST_F(TypingTest, EveryCharacterReachesAMaskedEditThatTakesAnyWhole) {
  Focus(*form, *form->E_Mascara);
  Type(EveryCharacter());
  Press(Qt::Key_Tab);  // the masked edit takes the text when the clerk is done
  EXPECT_EQ(form->E_Mascara->Text(), Utf8(EveryCharacter()));
}

TEST_F(TypingTest, EveryCharacterReachesAMemoWhole) {
  Focus(*form, *form->M_Texto);
  Type(EveryCharacter());
  ASSERT_EQ(form->M_Texto->Lines.Count(), 1);
  EXPECT_EQ(form->M_Texto->Lines[0], Utf8(EveryCharacter()));
}

TEST_F(TypingTest, EveryCharacterReachesAGridCellWhole) {
  Focus(*form, *form->Grade);
  Type(EveryCharacter());
  Press(Qt::Key_Return);  // the cell's editor gives its text to the row
  EXPECT_EQ(form->linhas.FieldByName("TEXTO").AsString(), Utf8(EveryCharacter()));
}

TEST_F(TypingTest, AKeyPressFilterStillTakesWhatItRefuses) {
  Focus(*form, *form->E_Digitos);
  Type(QString::fromUtf8("1a!2ç(3"));
  EXPECT_EQ(form->E_Digitos->Text(), "123");
}

// A masked box left half typed says in Portuguese what is wrong and how to leave it, and keeps the
// focus with what was typed; emptied, it lets the clerk go.
TEST_F(TypingTest, AMaskedBoxLeftHalfTypedIsToldInPortuguese) {
  ExceptionRecorder erros;
  Focus(*form, *form->E_Cep);
  Type("162");
  Press(Qt::Key_Tab);
  ASSERT_EQ(erros.messages.size(), 1u);
  EXPECT_EQ(erros.messages.front(),
            "Valor incompleto para este campo. Complete-o ou apague o que foi digitado para sair dele.");
  EXPECT_EQ(form->ActiveControl(), form->E_Cep);
  auto* linha = static_cast<QLineEdit*>(WidgetOf(*form, *form->E_Cep));
  linha->selectAll();
  Press(Qt::Key_Backspace);
  Press(Qt::Key_Tab);
  EXPECT_EQ(erros.messages.size(), 1u);
  EXPECT_NE(form->ActiveControl(), form->E_Cep);
}

// A money box left by Tab shows its value in its display format, on the screen as in the model,
// also when its exit handler writes the field again; the record holds the value typed.
TEST_F(TypingTest, AMoneyBoxLeftByTabShowsItsValueInItsDisplayFormat) {
  Owned<TF_Valores> valores = CreateForm<TF_Valores>();
  valores->Show();
  Settle();
  const struct {
    const char* caixa;
    const char* digitado;
    const char* mostrado;
    double valor;
  } casos[] = {{"E_VALOR", "600", "600,00", 600}, {"E_VALOR", "69,9", "69,90", 69.9}, {"E_TOTAL", "450", "450,00", 450},
               {"E_TOTAL", "1234,567", "1.234,57", 1234.57}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.digitado);
    auto* caixa = static_cast<TDBEdit*>(valores->FindComponent(caso.caixa));
    Focus(*valores, *caixa);
    auto* linha = static_cast<QLineEdit*>(WidgetOf(*valores, *caixa));
    linha->selectAll();
    Type(QString::fromUtf8(caso.digitado));
    Press(Qt::Key_Tab);
    Settle();
    EXPECT_NE(valores->ActiveControl(), caixa);
    EXPECT_EQ(caixa->Text(), caso.mostrado);
    EXPECT_EQ(Utf8(linha->text()), caso.mostrado);
    EXPECT_DOUBLE_EQ(caixa->Field()->AsFloat(), caso.valor);
  }
  valores.reset();
}

// A date or a time that does not exist, typed and left: the clerk reads in Portuguese what is
// wrong and how to type it, and the box keeps the focus with the text as typed.
TEST_F(TypingTest, ADateOrATimeThatDoesNotExistIsToldInPortugueseWhenTheBoxIsLeft) {
  const struct {
    TCustomEdit* caixa;
    const char* digitado;
    const char* mensagem;
  } casos[] = {
      {form->E_Data, "31/02/2026", "'31/02/2026' não é uma data válida. Digite o dia, o mês e o ano como DD/MM/AAAA."},
      {form->E_Hora, "25:61", "'25:61' não é uma hora válida. Digite a hora como HH:MM."},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.digitado);
    ExceptionRecorder erros;
    Focus(*form, *caso.caixa);
    Type(QString::fromUtf8(caso.digitado));
    Press(Qt::Key_Tab);
    ASSERT_EQ(erros.messages.size(), 1u);
    EXPECT_EQ(erros.messages.front(), caso.mensagem);
    EXPECT_EQ(form->ActiveControl(), caso.caixa);
    EXPECT_EQ(caso.caixa->Text(), caso.digitado);
    caso.caixa->SetText("");
  }
}

}  // namespace
}  // namespace korva::test
