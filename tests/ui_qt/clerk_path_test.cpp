// One clerk's path by real input through the X server: on the invoicing screen of the demo
// company, shown by korva-host run --show with no script, the clerk ticks the ready load lists,
// looks them up, marks the first, clicks "&Faturar", answers "Sim" and "OK" with the mouse, and
// leaves; the database then holds the notes of that load list. The positions come from the
// screen records the windows leave.
#include <chrono>

#include "desktop_fixture.h"
#include "desktop_input.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

using namespace std::chrono_literals;

class ClerkPathTest : public DesktopTest {};

TEST_F(ClerkPathTest, InvoicesALoadListByMouse) {
  const std::string folder = ScreensFolder("clerk_path");
  ChildProcess host(ShowCommand("faturel", "executa_faturamento", folder, {"--modal"}));

  auto screen = WaitFor<ScreenRecord>([&] { return ReadScreenRecord(folder, "TF_Faturamento"); }, host);
  ASSERT_TRUE(screen.has_value()) << host.Output();
  for (const char* box : {"cbAptosFaturar", "cbFaturados"}) {
    const RecordedControl* control = screen->Find(box);
    ASSERT_NE(control, nullptr) << box;
    if (control->model.find("[off]") != std::string::npos) ClickControl(*control);
  }
  ClickControl(*screen->Find("B_Localiza"));
  // The ready load lists are listed: the first row's mark cell is the first column's.
  auto listed = WaitFor<ScreenRecord>(
      [&]() -> std::optional<ScreenRecord> {
        auto record = ReadScreenRecord(folder, "TF_Faturamento");
        const RecordedControl* grid = record ? record->Find("cxGrid1DBTableView1") : nullptr;
        if (grid != nullptr && grid->model.rfind("2 row(s)", 0) == 0 && !record->rows.empty()) return record;
        return std::nullopt;
      },
      host);
  ASSERT_TRUE(listed.has_value()) << host.Output();
  const RecordedRow& first = listed->rows.front();
  ClickAt(first.screenX + 11, first.screenY + first.height / 2);
  ClickControl(*listed->Find("b_faturar"));
  Answer(folder, "Confirma a geração do Faturamento ?", "&Sim", host);
  Answer(folder, "Processamento Concluído!", "OK", host);
  ClickControl(*listed->Find("B_Sair"));
  ASSERT_EQ(host.Wait(kDesktopDeadline), 0) << host.Output();

  EXPECT_EQ(Sql("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1"), "3\n");
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 2"), "0\n");
}

// The same path by the keyboard but for the boxes and the mark the clerk clicks: F9 (the screen's
// menu shortcut) looks the load lists up, Alt+F is "&Faturar", Enter takes the message boxes'
// default buttons and Esc (the menu's "Sair") leaves the screen.
TEST_F(ClerkPathTest, InvoicesALoadListByKeyboard) {
  const std::string folder = ScreensFolder("clerk_keyboard");
  ChildProcess host(ShowCommand("faturel", "executa_faturamento", folder, {"--modal"}));
  auto screen = WaitFor<ScreenRecord>([&] { return ReadScreenRecord(folder, "TF_Faturamento"); }, host);
  ASSERT_TRUE(screen.has_value()) << host.Output();
  for (const char* box : {"cbAptosFaturar", "cbFaturados"}) {
    const RecordedControl* control = screen->Find(box);
    ASSERT_NE(control, nullptr) << box;
    if (control->model.find("[off]") != std::string::npos) ClickControl(*control);
  }
  PressKeys({"F9"});
  auto listed = WaitFor<ScreenRecord>(
      [&]() -> std::optional<ScreenRecord> {
        auto record = ReadScreenRecord(folder, "TF_Faturamento");
        const RecordedControl* grid = record ? record->Find("cxGrid1DBTableView1") : nullptr;
        if (grid != nullptr && grid->model.rfind("2 row(s)", 0) == 0 && !record->rows.empty()) return record;
        return std::nullopt;
      },
      host);
  ASSERT_TRUE(listed.has_value()) << host.Output();
  const RecordedRow& first = listed->rows.front();
  ClickAt(first.screenX + 11, first.screenY + first.height / 2);  // marks the row and takes the keyboard
  PressKeys({"alt+f"});
  ASSERT_TRUE(WaitMessage(folder, "Confirma a geração do Faturamento ?", host).has_value()) << host.Output();
  PressKeys({"Return"});
  ASSERT_TRUE(WaitMessage(folder, "Processamento Concluído!", host).has_value()) << host.Output();
  PressKeys({"Return"});
  // Esc once the box is gone: the key must reach the screen, not the box.
  ASSERT_TRUE(WaitFor<bool>([&]() -> std::optional<bool> {
    const ProcessResult found = RunProcess({"/usr/bin/xdotool", "search", "--onlyvisible", "--name", "^Informação$"});
    return found.exitCode != 0 ? std::optional<bool>(true) : std::nullopt;
  }, host));
  // Without a window manager the keyboard stays with the closed box: a click gives it back.
  ClickAt(first.screenX + first.width / 2, first.screenY + first.height / 2);
  PressKeys({"Escape"});
  ASSERT_EQ(host.Wait(kDesktopDeadline), 0) << host.Output();
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1"), "3\n");
}

}  // namespace
}  // namespace korva::test
