// The controls drawn by their own class and the navigator's buttons, used by real input through
// the X server: the delivery orders of the agricultural branch in the report preview, paged by
// its buttons and scrolled by the wheel, and the criteria of the order list's filter added and
// removed with the navigator's buttons.
#include <QColor>
#include <QImage>
#include <algorithm>
#include <chrono>

#include "desktop_fixture.h"
#include "desktop_input.h"

namespace korva::test {
namespace {

using namespace std::chrono_literals;

class PaintedControlsTest : public DesktopTest {};

// The viewer's record: "left L top T" and then the texts drawn, each after a "\n" (as the record
// writes line breaks); shown is what the last paint drew, model what the viewer holds.
bool Drew(const ScreenRecord& record, const std::string& text) {
  const RecordedControl* viewer = record.Find("ppViewer1");
  return viewer != nullptr && viewer->shown == viewer->model && viewer->shown.find(text) != std::string::npos;
}

// How far the bluest pixel of a control's part of the window's screenshot leans to blue: the
// navy of the invoicing screen's buttons, or the grey of a disabled one.
int Blueness(const std::string& folder, const ScreenRecord& record, const std::string& name) {
  const QImage shot(QString::fromStdString(folder + "/" + record.className + ".png"));
  const RecordedControl* control = record.Find(name);
  if (shot.isNull() || control == nullptr) return -1;
  int most = 0;
  for (int y = control->top; y < control->Bottom() && y < shot.height(); ++y)
    for (int x = control->left; x < control->Right() && x < shot.width(); ++x) {
      const QColor pixel = shot.pixelColor(x, y);
      most = std::max(most, pixel.blue() - std::max(pixel.red(), pixel.green()));
    }
  return most;
}

TEST_F(PaintedControlsTest, TheReportPreviewPagesAndScrollsByTheMouse) {
  const std::string folder = ScreensFolder("preview_by_mouse");
  ChildProcess host(ShowCommand("faturel", "executa_faturamento", folder, {"--modal", "--empresa", "6"}));
  auto screen = WaitRecord(folder, "TF_Faturamento", host);
  ASSERT_TRUE(screen.has_value()) << host.Output();
  // The delivery orders wait for a list of load lists: until then their button is greyed, not
  // drawn in the navy of the others.
  EXPECT_GT(Blueness(folder, *screen, "b_faturar"), 60);
  EXPECT_LT(Blueness(folder, *screen, "b_ordem_entrega"), 20);
  ClickControl(*screen->Find("cbFaturados"));
  ASSERT_TRUE(WaitRecord(folder, "TF_Faturamento", host, [](const ScreenRecord& record) {
    return record.Find("cbFaturados")->model == "Faturados [on]";
  }));
  ClickControl(*screen->Find("b_ordem_entrega"));
  auto parameters = WaitRecord(folder, "TF_Faturamento_Impressao_Parametros", host);
  ASSERT_TRUE(parameters.has_value()) << host.Output();
  ClickControl(*parameters->Find("Romaneio_Inicial"));
  PressKeys({"ctrl+a", "6", "0", "Tab", "ctrl+a", "6", "2", "Tab"});
  ASSERT_TRUE(WaitRecord(folder, "TF_Faturamento_Impressao_Parametros", host, [](const ScreenRecord& record) {
    return record.Find("Romaneio_Final")->model == "62";
  }));
  ClickControl(*parameters->Find("B_OK"));

  // One page per load list: the first is headed by load list 60's order, the last by 62's.
  auto first = WaitRecord(folder, "TF_Preview", host, [](const ScreenRecord& record) {
    return Drew(record, "left 0 top 0\\n") && Drew(record, "Nº\\n60\\n") &&
           record.Find("L_Status")->model == "Página 1 de 3";
  });
  ASSERT_TRUE(first.has_value()) << host.Output();
  EXPECT_FALSE(Drew(*first, "Nº\\n62\\n"));
  ClickControl(*first->Find("SpeedButton6"));  // the last page
  auto last = WaitRecord(folder, "TF_Preview", host, [](const ScreenRecord& record) {
    return record.Find("L_Status")->model == "Página 3 de 3" && Drew(record, "Nº\\n62\\n");
  });
  ASSERT_TRUE(last.has_value()) << ReadScreenRecord(folder, "TF_Preview")->Find("ppViewer1")->shown;

  // The page is taller than the window at the page's width: the wheel moves down it.
  const RecordedControl& viewer = *last->Find("ppViewer1");
  WheelDownAt(viewer.screenX + viewer.width / 2, viewer.screenY + viewer.height / 2, 2);
  auto scrolled = WaitRecord(folder, "TF_Preview", host, [](const ScreenRecord& record) {
    const RecordedControl* shown = record.Find("ppViewer1");
    return shown->shown == shown->model && shown->shown.rfind("left 0 top 0\\n", 0) != 0;
  });
  ASSERT_TRUE(scrolled.has_value()) << ReadScreenRecord(folder, "TF_Preview")->Find("ppViewer1")->shown;
  EXPECT_TRUE(Drew(*scrolled, "Ordem de Entrega"));

  ClickControl(*last->Find("B_Sair"));
  auto back = WaitRecord(folder, "TF_Faturamento", host);
  ASSERT_TRUE(back.has_value()) << host.Output();
  ClickControl(*back->Find("B_Sair"));
  ASSERT_EQ(host.Wait(kDesktopDeadline), 0) << host.Output();
}

TEST_F(PaintedControlsTest, TheFilterNavigatorAddsAndRemovesCriteriaByTheMouse) {
  const std::string folder = ScreensFolder("navigator_by_mouse");
  ChildProcess host(ShowCommand("faturel", "ex_digitacao_pedido", folder, {"--modal"}));
  auto screen = WaitRecord(folder, "TF_DigitacaoPedido", host);
  ASSERT_TRUE(screen.has_value()) << host.Output();
  ClickControl(*screen->Find("B_Filtro"));
  // The dialog's navigator shows its insert and delete buttons only.
  auto filter = WaitRecord(folder, "TF_FiltroGlobal2", host);
  ASSERT_TRUE(filter.has_value()) << host.Output();
  for (const char* hidden : {"nbFirst", "nbPrior", "nbNext", "nbLast", "nbEdit", "nbPost", "nbCancel", "nbRefresh"})
    EXPECT_EQ(filter->Find(hidden), nullptr) << hidden;
  const RecordedControl* insert = filter->Find("nbInsert");
  const RecordedControl* remove = filter->Find("nbDelete");
  ASSERT_NE(insert, nullptr);
  ASSERT_NE(remove, nullptr);
  EXPECT_EQ(insert->parent, "DBNavigator1");
  ASSERT_NE(filter->Find("DBComboBox2"), nullptr);
  EXPECT_EQ(filter->Find("DBComboBox2")->model, "") << "no criterion yet";
  for (const std::string& fault : ReadabilityFaults(*filter)) ADD_FAILURE() << fault;

  ClickControl(*insert);
  auto inserted = WaitRecord(folder, "TF_FiltroGlobal2", host, [](const ScreenRecord& record) {
    const RecordedControl* operador = record.Find("DBComboBox2");
    return operador != nullptr && operador->model == "IGUAL";
  });
  ASSERT_TRUE(inserted.has_value()) << host.Output();
  ClickControl(*remove);
  auto removed = WaitRecord(folder, "TF_FiltroGlobal2", host, [](const ScreenRecord& record) {
    return record.Find("DBComboBox2")->model.empty();
  });
  ASSERT_TRUE(removed.has_value()) << host.Output();

  ClickControl(*removed->Find("B_Cancela"));
  auto back = WaitRecord(folder, "TF_DigitacaoPedido", host);
  ASSERT_TRUE(back.has_value()) << host.Output();
  ClickControl(*back->Find("B_Sair"));
  ASSERT_EQ(host.Wait(kDesktopDeadline), 0) << host.Output();
}

}  // namespace
}  // namespace korva::test
