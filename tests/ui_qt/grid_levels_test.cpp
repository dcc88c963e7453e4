// A grid view's detail level on the desktop, by real input: on the order list of the demo
// company the clerk looks the orders up, clicks the expand button of the first order and sees its
// items under it in the items' own columns; a second click hides them again.
#include <chrono>

#include "desktop_fixture.h"
#include "desktop_input.h"

namespace korva::test {
namespace {

using namespace std::chrono_literals;

class GridLevelsTest : public DesktopTest {};

bool Shows(const ScreenRecord& record, const std::string& grid, const std::string& text) {
  const RecordedControl* control = record.Find(grid);
  return control != nullptr && control->shown.find(text) != std::string::npos && control->shown == control->model;
}

TEST_F(GridLevelsTest, AnOrderExpandsIntoItsItemsAndCollapsesAgain) {
  const std::string folder = ScreensFolder("grid_levels");
  ChildProcess host(ShowCommand("faturel", "ex_digitacao_pedido", folder, {"--modal"}));
  auto screen = WaitRecord(folder, "TF_DigitacaoPedido", host);
  ASSERT_TRUE(screen.has_value()) << host.Output();
  ClickControl(*screen->Find("B_Localiza"));
  auto listed = WaitRecord(folder, "TF_DigitacaoPedido", host, [](const ScreenRecord& record) {
    return Shows(record, "view_Pedido", "5 row(s)") && !record.rows.empty();
  });
  ASSERT_TRUE(listed.has_value()) << host.Output();
  EXPECT_FALSE(Shows(*listed, "view_Pedido", "detail"));

  // The first order of the list (1005) has two items; its expand button is the row's first cell.
  const RecordedRow first = listed->rows.front();
  ClickAt(first.screenX + 8, first.screenY + first.height / 2);
  auto expanded = WaitRecord(folder, "TF_DigitacaoPedido", host, [](const ScreenRecord& record) {
    return Shows(record, "view_Pedido", "detail 2 row(s): Produto; Descrição; Quantidade; Peso; Und.; Unitário; Total;");
  });
  ASSERT_TRUE(expanded.has_value()) << ReadScreenRecord(folder, "TF_DigitacaoPedido")->Find("view_Pedido")->shown;
  // The table shows the five orders, the items' title line and the two items.
  EXPECT_EQ(expanded->rows.size(), 8u);

  // (Elsewhere on the button: xdotool's synchronous move waits for a motion.)
  ClickAt(first.screenX + 14, first.screenY + first.height / 2);
  auto collapsed = WaitRecord(folder, "TF_DigitacaoPedido", host, [](const ScreenRecord& record) {
    return Shows(record, "view_Pedido", "5 row(s)") && !Shows(record, "view_Pedido", "detail");
  });
  ASSERT_TRUE(collapsed.has_value()) << host.Output();
  ClickControl(*collapsed->Find("B_Sair"));
  ASSERT_EQ(host.Wait(kDesktopDeadline), 0) << host.Output();
}

}  // namespace
}  // namespace korva::test
