// The window of a form on the desktop, with real Qt events: a form taller than its window scrolls
// under its tool bar and its row of buttons, which stay in sight; what the clerk typed into a box
// is the record's whichever way the clerk leaves it (Tab, a click elsewhere, Enter) and before a
// tool button acts on it; a grid that cannot show every text whole gives the room it has left to
// the texts it cuts.
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>
#include <string>

#include "desktop_fixture.h"
#include "platform/data/memory_dataset.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/qt/display.h"
#include "platform/ui/standard_controls.h"

namespace korva::test {
namespace {

// A record of two typed columns, a tool bar whose button reads the record, forty more boxes than
// its window holds, and a row of buttons at its foot.
class TF_Ficha : public TForm {
  KORVA_COMPONENT(TF_Ficha, TForm)

 public:
  explicit TF_Ficha(TComponent* owner) : TForm(owner) {
    Caption = "Ficha";
    Height = 360;
    linha.Name = "Q_Ficha";
    linha.AddField("CODIGO", data::ftString, 20);
    linha.AddField("NOME", data::ftString, 40);
    linha.CreateDataSet();
    linha.AppendRecord({Variant(""), Variant("")});
    linha.First();
    fonte.SetDataSet(&linha);
    Barra = Add<TToolBar>("Barra");
    Barra->Align = alTop;
    B_Grava = Add<TSpeedButton>("B_Grava", Barra);
    B_Grava->Caption = "&Grava";
    B_Grava->OnClick = [this](TObject*) { gravado = linha.FieldByName("CODIGO").AsString(); };
    Add<TLabel>("L_Codigo")->Caption = "Código";
    E_Codigo = Add<TDBEdit>("E_Codigo");
    E_Codigo->SetDataSource(&fonte);
    E_Codigo->SetDataField("CODIGO");
    E_Codigo->OnExit = [this](TObject*) { lidoAoSair = linha.FieldByName("CODIGO").AsString(); };
    Add<TLabel>("L_Nome")->Caption = "Nome";
    E_Nome = Add<TDBEdit>("E_Nome");
    E_Nome->SetDataSource(&fonte);
    E_Nome->SetDataField("NOME");
    for (int i = 1; i <= 40; ++i) {
      Add<TLabel>("L_Campo" + std::to_string(i))->Caption = "Campo " + std::to_string(i);
      E_Ultimo = Add<TEdit>("E_Campo" + std::to_string(i));
      E_Ultimo->Width = 900;
    }
    Botoes = Add<TPanel>("Botoes");
    Botoes->Align = alBottom;
    Add<TButton>("B_Ok", Botoes)->Caption = "OK";
  }
  data::MemoryDataSet linha;
  data::DataSource fonte;
  TToolBar* Barra;
  TSpeedButton* B_Grava;
  TDBEdit* E_Codigo;
  TDBEdit* E_Nome;
  TEdit* E_Ultimo;
  TPanel* Botoes;
  std::string gravado, lidoAoSair;
};

// A list whose one long text cannot show whole beside short columns.
class TF_Cartas : public TForm {
  KORVA_COMPONENT(TF_Cartas, TForm)

 public:
  explicit TF_Cartas(TComponent* owner) : TForm(owner) {
    Caption = "Cartas";
    Width = 900;
    cartas.Name = "Q_Cartas";
    cartas.AddField("ID", data::ftString, 10);
    cartas.AddField("TEXTO", data::ftString, 2000);
    cartas.CreateDataSet();
    cartas.AppendRecord({Variant("1"), Variant(std::string(60, 'x') + std::string(200, 'y'))});
    cartas.First();
    fonte.SetDataSet(&cartas);
    Grade = Add<TGridView>("Grade");
    Grade->Align = alClient;
    Grade->SetDataSource(&fonte);
    for (const char* campo : {"ID", "TEXTO"}) {
      auto* coluna = Add<TGridColumn>(std::string("Grade") + campo, Grade);
      coluna->FieldName = campo;
      coluna->Caption = campo;
    }
  }
  data::MemoryDataSet cartas;
  data::DataSource fonte;
  TGridView* Grade;
};

class FormWindowTest : public OffscreenDesktopTest {
 protected:
  void TearDown() override {
    ficha.reset();
    OffscreenDesktopTest::TearDown();
  }
  void Open() {
    ficha = CreateForm<TF_Ficha>();
    ficha->Show();
    Settle();
  }
  QPoint InWindow(TControl& control) {
    QWidget* widget = WidgetOf(*ficha, control);
    return widget->mapTo(widget->window(), QPoint(0, 0));
  }
  // A click of the mouse's left button in the middle of the control's widget; a widget that
  // takes the focus on a click takes it, as Qt gives it on the clerk's own click.
  void Click(TControl& control) {
    QWidget* widget = WidgetOf(*ficha, control);
    ASSERT_NE(widget, nullptr) << control.Name();
    if (widget->focusPolicy() & Qt::ClickFocus) widget->setFocus(Qt::MouseFocusReason);
    const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(middle);
    QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
    Settle();
  }
  Owned<TF_Ficha> ficha;
};

TEST_F(FormWindowTest, ATallFormScrollsUnderItsToolBarAndItsButtonsThatStayInSight) {
  Open();
  QWidget* window = WidgetOf(*ficha, *ficha->E_Codigo)->window();
  auto* area = window->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  ASSERT_GT(area->verticalScrollBar()->maximum(), 0) << "the form is taller than its window";
  const QPoint barra = InWindow(*ficha->Barra), botoes = InWindow(*ficha->Botoes), campo = InWindow(*ficha->E_Ultimo);
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  Settle();
  EXPECT_EQ(InWindow(*ficha->Barra), barra);
  EXPECT_EQ(InWindow(*ficha->Botoes), botoes);
  EXPECT_LT(InWindow(*ficha->E_Ultimo).y(), campo.y()) << "the boxes scroll";
  // Both stay whole in the window, the boxes scrolling between them.
  for (TControl* fixo : {static_cast<TControl*>(ficha->Barra), static_cast<TControl*>(ficha->Botoes)}) {
    QWidget* widget = WidgetOf(*ficha, *fixo);
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(window->rect().contains(place)) << fixo->Name();
  }
  EXPECT_GE(area->geometry().top(), InWindow(*ficha->Barra).y() + WidgetOf(*ficha, *ficha->Barra)->height());
  EXPECT_LE(area->geometry().bottom(), InWindow(*ficha->Botoes).y());
}

// How the clerk leaves the box the code was typed into.
enum class Saida { Tab, CliqueNoutraCaixa, Enter, BotaoDaBarra };

class LeavingABoxTest : public FormWindowTest, public ::testing::WithParamInterface<Saida> {};

TEST_P(LeavingABoxTest, TheTypedValueIsTheRecordsBeforeAnyButtonActs) {
  Open();
  Focus(*ficha, *ficha->E_Codigo);
  Type("4711");
  switch (GetParam()) {
    case Saida::Tab: Press(Qt::Key_Tab); break;
    case Saida::CliqueNoutraCaixa: Click(*ficha->E_Nome); break;
    case Saida::Enter: Press(Qt::Key_Return); break;
    case Saida::BotaoDaBarra: break;
  }
  if (GetParam() == Saida::Tab || GetParam() == Saida::CliqueNoutraCaixa) {
    EXPECT_EQ(ficha->ActiveControl(), ficha->E_Nome);
    EXPECT_EQ(ficha->lidoAoSair, "4711") << "the box's exit reads what was typed";
  }
  if (GetParam() != Saida::BotaoDaBarra) {
    EXPECT_EQ(ficha->linha.FieldByName("CODIGO").AsString(), "4711");
  }
  Click(*ficha->B_Grava);
  EXPECT_EQ(ficha->gravado, "4711");
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, LeavingABoxTest,
                         ::testing::Values(Saida::Tab, Saida::CliqueNoutraCaixa, Saida::Enter, Saida::BotaoDaBarra),
                         [](const ::testing::TestParamInfo<Saida>& info) {
                           switch (info.param) {
                             case Saida::Tab: return std::string("Tab");
                             case Saida::CliqueNoutraCaixa: return std::string("ClickOnAnotherBox");
                             case Saida::Enter: return std::string("Enter");
                             case Saida::BotaoDaBarra: return std::string("ToolButtonStraightAway");
                           }
                           return std::string();
                         });

TEST_F(FormWindowTest, AGridGivesTheRoomItHasLeftToTheTextItCuts) {
  auto cartas = CreateForm<TF_Cartas>();
  cartas->Show();
  Settle();
  qt::Display::Current()->SyncAll();
  Settle();
  auto* table = qobject_cast<QTableView*>(WidgetOf(*cartas, *cartas->Grade));
  if (table == nullptr) table = WidgetOf(*cartas, *cartas->Grade)->findChild<QTableView*>();
  ASSERT_NE(table, nullptr);
  QHeaderView* header = table->horizontalHeader();
  const int used = header->sectionSize(0) + header->sectionSize(1);
  EXPECT_GE(used, table->viewport()->width() - 2) << "the long text takes what the grid has left";
  EXPECT_LE(used, table->viewport()->width()) << "and no more: the grid does not scroll sideways";
  cartas.reset();
}

}  // namespace
}  // namespace korva::test
