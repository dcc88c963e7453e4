// The house layout keeps a field and its label in their place while they are hidden: hiding or
// showing them moves none of the others; a row whose every control is hidden takes no height, as a
// hidden panel gives its place up; a tool bar, and a label's row of action buttons, close up over
// their hidden buttons, and a tool bar draws one divider of two that come to stand side by side.
// A code's description beside its search button has a slot of its own: the controls after it stay
// where they are whatever it comes to read, and a caption that follows the data keeps the room of
// the widest it may take. A sign after a box ("%") stays beside it, and a lamp
// (a coloured panel holding nothing) beside its caption.
#include <QRect>
#include <QWidget>
#include <map>

#include "desktop_fixture.h"
#include "platform/ui/edits.h"
#include "platform/ui/qt/display.h"
#include "platform/ui/standard_controls.h"

namespace korva::test {
namespace {

class TF_Cabecalho : public TForm {
  KORVA_COMPONENT(TF_Cabecalho, TForm)

 public:
  explicit TF_Cabecalho(TComponent* owner) : TForm(owner) {
    Caption = "Cabeçalho";
    Barra = Add<TToolBar>("Barra");
    Barra->Align = alTop;
    Add<TToolButton>("B_Novo", Barra)->Caption = "&Novo";
    Add<TToolButton>("Divisor1", Barra)->Style = tbsDivider;
    B_Imprime = Add<TToolButton>("B_Imprime", Barra);
    B_Imprime->Caption = "&Imprime";
    Add<TToolButton>("Divisor2", Barra)->Style = tbsDivider;
    Add<TToolButton>("B_Sair", Barra)->Caption = "&Sair";
    Painel = Add<TPanel>("Painel");
    for (const char* nome : {"Cliente", "Propriedade", "Pedido", "Categoria"}) {
      Add<TLabel>(std::string("L_") + nome, Painel)->Caption = nome;
      Add<TEdit>(std::string("E_") + nome, Painel);
    }
    Atividade = Add<TPanel>("Atividade", Painel);
    Add<TLabel>("L_Atividade", Atividade)->Caption = "Atividade";
    Add<TEdit>("E_Atividade", Atividade);
    Add<TLabel>("L_Observacoes")->Caption = "Observações";
    Add<TMemo>("M_Observacoes");
  }
  TToolBar* Barra;
  TToolButton* B_Imprime;
  TPanel* Painel;
  TPanel* Atividade;
};

// Rows too wide to stand two on a line, and a label's row of actions.
class TF_Linhas : public TForm {
  KORVA_COMPONENT(TF_Linhas, TForm)

 public:
  explicit TF_Linhas(TComponent* owner) : TForm(owner) {
    Caption = "Linhas";
    for (const char* nome : {"Cliente", "Selo", "Pedido"}) {
      Add<TLabel>(std::string("L_") + nome)->Caption = nome;
      Add<TEdit>(std::string("E_") + nome)->Width = 520;
    }
    Add<TLabel>("L_Extras")->Caption = "Extras";
    for (const char* nome : {"B_Reenvia", "B_Exporta", "B_Inutiliza"}) Add<TButton>(nome)->Caption = nome + 2;
  }
};

// Two codes, each with its search button and the description the screen fills in once the code
// is read, on one row of a wide window.
class TF_Codigos : public TForm {
  KORVA_COMPONENT(TF_Codigos, TForm)

 public:
  explicit TF_Codigos(TComponent* owner) : TForm(owner) {
    Caption = "Códigos";
    Width = 1100;
    for (const char* nome : {"Instrucao", "Especie"}) {
      Add<TLabel>(std::string("L_") + nome)->Caption = nome;
      Add<TEdit>(std::string("E_") + nome);
      Add<TSpeedButton>(std::string("B_") + nome);
      Add<TLabel>(std::string("D_") + nome)->Caption = "< Nenhum >";
    }
    Add<TLabel>("L_Observacao")->Caption = "Observação";
    Add<TMemo>("M_Observacao");
  }
};

// A rate with its sign before the next caption, and a reader's lamp after its caption.
class TF_Sinais : public TForm {
  KORVA_COMPONENT(TF_Sinais, TForm)

 public:
  explicit TF_Sinais(TComponent* owner) : TForm(owner) {
    Caption = "Sinais";
    Add<TLabel>("L_Aliquota")->Caption = "Alíquota";
    Add<TEdit>("E_Aliquota");
    Add<TLabel>("L_Porcento")->Caption = "%";
    Add<TLabel>("L_Reducao")->Caption = "Redução Base";
    Add<TEdit>("E_Reducao");
    Add<TLabel>("L_Leitor")->Caption = "Leitor CodBar";
    auto* lampada = Add<TPanel>("P_Lampada");
    lampada->Color = clGreen;
    lampada->Width = 16;
    lampada->Height = 16;
  }
};

// Captions that follow the data: a field's caption and a button's, each given the captions it may
// take.
class TF_Legendas : public TForm {
  KORVA_COMPONENT(TF_Legendas, TForm)

 public:
  explicit TF_Legendas(TComponent* owner) : TForm(owner) {
    Caption = "Legendas";
    auto* barra = Add<TToolBar>("Barra");
    barra->Align = alTop;
    B_Fechar = Add<TToolButton>("B_Fechar", barra);
    B_Fechar->Caption = "&Fechar";
    B_Fechar->OtherCaptions = {"&Fechar", "&Reabrir Pedido"};
    Add<TToolButton>("B_Sair", barra)->Caption = "&Sair";
    Add<TLabel>("L_Quantidade")->Caption = "Quantidade";
    Add<TEdit>("E_Quantidade");
    Base = Add<TLabel>("L_Base");
    Base->Caption = "Base";
    Base->OtherCaptions = {"Base", "Base ICMS Monofásico"};
    Add<TEdit>("E_Base");
    Add<TLabel>("L_Valor")->Caption = "Valor";
    Add<TEdit>("E_Valor");
  }
  TToolButton* B_Fechar;
  TLabel* Base;
};

class HouseLayoutTest : public OffscreenDesktopTest {
 protected:
  void SetUp() override {
    OffscreenDesktopTest::SetUp();
    form = CreateForm<TF_Cabecalho>();
    form->Show();
    Settle();
  }
  void TearDown() override {
    form.reset();
    OffscreenDesktopTest::TearDown();
  }
  // Where each control shown of `shown` stands in its window.
  std::map<std::string, QRect> PlacesOf(TForm& shown) {
    qt::Display::Current()->SyncAll();
    Settle();
    std::map<std::string, QRect> places;
    for (TControl* control : shown.AllControls()) {
      QWidget* widget = WidgetOf(shown, *control);
      if (widget == nullptr || !widget->isVisibleTo(widget->window())) continue;
      places[control->Name()] = QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    }
    return places;
  }
  std::map<std::string, QRect> Places() { return PlacesOf(*form); }
  // The controls of `before` still shown in `after`, each where it was.
  void ExpectInPlace(const std::map<std::string, QRect>& before, const std::map<std::string, QRect>& after) {
    for (const auto& [name, place] : after) {
      auto was = before.find(name);
      if (was != before.end()) {
        EXPECT_EQ(place, was->second) << name << " moved";
      }
    }
  }
  Owned<TF_Cabecalho> form;
};

TEST_F(HouseLayoutTest, AFieldAndItsLabelHiddenOrShownMoveNoneOfTheOthers) {
  const auto shown = Places();
  ASSERT_TRUE(shown.count("E_Propriedade"));
  const auto mostra = [this](bool visible) {
    for (const char* nome : {"L_Propriedade", "E_Propriedade"})
      dynamic_cast<TControl*>(form->FindComponent(nome))->Visible = visible;
  };
  mostra(false);
  const auto hidden = Places();
  EXPECT_FALSE(hidden.count("E_Propriedade"));
  ExpectInPlace(shown, hidden);
  mostra(true);
  EXPECT_EQ(Places(), shown);
}

TEST_F(HouseLayoutTest, AHiddenPanelGivesItsPlaceUp) {
  const auto shown = Places();
  form->Atividade->Visible = false;
  const auto hidden = Places();
  EXPECT_FALSE(hidden.count("E_Atividade"));
  EXPECT_EQ(hidden.at("E_Cliente"), shown.at("E_Cliente"));
  EXPECT_LT(hidden.at("M_Observacoes").top(), shown.at("M_Observacoes").top());
}

TEST_F(HouseLayoutTest, ARowThatShowsNothingTakesNoHeightAndARowOfActionsClosesUp) {
  Owned<TF_Linhas> linhas = CreateForm<TF_Linhas>();
  linhas->Show();
  Settle();
  const auto places = [&] { return PlacesOf(*linhas); };
  const auto shown = places();
  ASSERT_LT(shown.at("E_Cliente").bottom(), shown.at("E_Selo").top()) << "the rows stand one under the other";
  for (const char* nome : {"L_Selo", "E_Selo"}) dynamic_cast<TControl*>(linhas->FindComponent(nome))->Visible = false;
  dynamic_cast<TControl*>(linhas->FindComponent("B_Exporta"))->Visible = false;
  const auto hidden = places();
  EXPECT_EQ(hidden.at("E_Cliente"), shown.at("E_Cliente"));
  EXPECT_EQ(hidden.at("E_Pedido").top(), shown.at("E_Selo").top()) << "the hidden row still takes its height";
  EXPECT_EQ(hidden.at("B_Reenvia").left(), shown.at("B_Reenvia").left());
  EXPECT_EQ(hidden.at("B_Inutiliza").top(), hidden.at("B_Reenvia").top());
  EXPECT_EQ(hidden.at("B_Inutiliza").left(), shown.at("B_Exporta").left()) << "the hidden button leaves a hole";
  for (const char* nome : {"L_Selo", "E_Selo", "B_Exporta"}) dynamic_cast<TControl*>(linhas->FindComponent(nome))->Visible = true;
  EXPECT_EQ(places(), shown);
  linhas.reset();
}

TEST_F(HouseLayoutTest, ToolBarDrawsOneDividerOfTwoThatMeet) {
  EXPECT_TRUE(Places().count("Divisor2"));
  form->B_Imprime->Visible = false;
  const auto places = Places();
  EXPECT_TRUE(places.count("Divisor1"));
  EXPECT_FALSE(places.count("Divisor2")) << "two dividers side by side";
  EXPECT_LT(places.at("Divisor1").right(), places.at("B_Sair").left());
  form->B_Imprime->Visible = true;
  EXPECT_TRUE(Places().count("Divisor2"));
}

TEST_F(HouseLayoutTest, ACodesDescriptionMovesNothingAfterItWhateverItReads) {
  Owned<TF_Codigos> codigos = CreateForm<TF_Codigos>();
  codigos->Show();
  Settle();
  const auto places = [&] { return PlacesOf(*codigos); };
  const auto descricao = [&](const char* nome) { return dynamic_cast<TLabel*>(codigos->FindComponent(nome)); };
  const auto before = places();
  ASSERT_EQ(before.at("E_Especie").top(), before.at("E_Instrucao").top()) << "the two codes share a row";
  for (const char* texto : {"ALTERAR ESPÉCIE DE COBRANÇA", "", "BAIXAR / RETIRAR DO BANCO E PROTESTAR O TÍTULO"}) {
    descricao("D_Instrucao")->Caption = texto;
    const auto after = places();
    for (const char* nome : {"L_Instrucao", "E_Instrucao", "B_Instrucao", "L_Especie", "E_Especie", "B_Especie"})
      EXPECT_EQ(after.at(nome), before.at(nome)) << nome << " moved when the description read \"" << texto << "\"";
    EXPECT_EQ(after.at("D_Especie").topLeft(), before.at("D_Especie").topLeft()) << texto;
  }
  // The last description of its row reads whole.
  descricao("D_Especie")->Caption = "BOLETO BANCÁRIO REGISTRADO COM CARTEIRA DE DESCONTO";
  const auto especie = places();
  EXPECT_EQ(especie.at("D_Especie").topLeft(), before.at("D_Especie").topLeft());
  EXPECT_EQ(especie.at("E_Especie"), before.at("E_Especie"));
  codigos.reset();
}

TEST_F(HouseLayoutTest, ACaptionThatFollowsTheDataMovesNothing) {
  Owned<TF_Legendas> legendas = CreateForm<TF_Legendas>();
  legendas->Show();
  Settle();
  const auto places = [&] { return PlacesOf(*legendas); };
  const auto before = places();
  legendas->Base->Caption = "Base ICMS Monofásico";
  legendas->B_Fechar->Caption = "&Reabrir Pedido";
  const auto after = places();
  for (const char* nome : {"E_Quantidade", "L_Base", "E_Base", "L_Valor", "E_Valor", "B_Sair"})
    EXPECT_EQ(after.at(nome).topLeft(), before.at(nome).topLeft()) << nome << " moved";
  legendas.reset();
}

// A sign after a box is its unit, beside it whatever caption follows; a coloured panel that
// holds nothing (a lamp) stands in its row at its own size, beside its caption.
TEST_F(HouseLayoutTest, ASignStaysBesideItsBoxAndALampBesideItsCaption) {
  Owned<TF_Sinais> sinais = CreateForm<TF_Sinais>();
  sinais->Show();
  Settle();
  qt::Display::Current()->SyncAll();
  Settle();
  const auto place = [&](const char* nome) {
    QWidget* widget = WidgetOf(*sinais, *dynamic_cast<TControl*>(sinais->FindComponent(nome)));
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
  };
  const QRect aliquota = place("E_Aliquota"), porcento = place("L_Porcento");
  EXPECT_EQ(porcento.top(), aliquota.top());
  EXPECT_LE(porcento.left() - aliquota.right(), 12) << "the sign stands right after its box";
  EXPECT_GT(place("L_Reducao").left(), porcento.right());
  const QRect leitor = place("L_Leitor"), lampada = place("P_Lampada");
  EXPECT_EQ(lampada.size(), QSize(16, 16));
  EXPECT_TRUE(leitor.top() <= lampada.top() && lampada.bottom() <= leitor.bottom()) << "on its caption's row";
  EXPECT_LE(lampada.left() - leitor.right(), 12);
  sinais.reset();
}

}  // namespace
}  // namespace korva::test
