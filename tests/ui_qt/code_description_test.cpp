// A code's description on the desktop, by real keys: on the demo company's collection
// instructions the clerk types an instruction's code and leaves the box; its description fills in
// beside the code, and the collection species after it stays where it was.
#include <chrono>

#include "desktop_fixture.h"
#include "desktop_input.h"

namespace korva::test {
namespace {

using namespace std::chrono_literals;

class CodeDescriptionTest : public DesktopTest {};

TEST_F(CodeDescriptionTest, TheInstructionsDescriptionMovesNothingAfterIt) {
  const std::string folder = ScreensFolder("code_description");
  ChildProcess host(ShowCommand("faturel", "ex_instrucao_titulo", folder, {"--modal"}));
  auto before = WaitRecord(folder, "TF_Instrucao_Titulo", host);
  ASSERT_TRUE(before.has_value()) << host.Output();
  ASSERT_EQ(before->Find("Lb_Instrucao")->shown, "< Nenhum >");
  ClickControl(*before->Find("Edit_Instrucao"));
  PressKeys({"5", "Tab"});
  auto after = WaitRecord(folder, "TF_Instrucao_Titulo", host, [](const ScreenRecord& record) {
    const RecordedControl* description = record.Find("Lb_Instrucao");
    return description != nullptr && description->shown == "BAIXAR / RETIRAR DO BANCO";
  });
  ASSERT_TRUE(after.has_value()) << host.Output();
  for (const char* name : {"Label_Especie", "Edit_Especie", "b_especie", "Lb_Especie", "GroupBox1"}) {
    const RecordedControl* was = before->Find(name);
    const RecordedControl* is = after->Find(name);
    ASSERT_NE(was, nullptr) << name;
    ASSERT_NE(is, nullptr) << name;
    EXPECT_EQ(is->left, was->left) << name << " moved when the description filled in";
    EXPECT_EQ(is->top, was->top) << name << " moved when the description filled in";
  }
  const RecordedControl* description = after->Find("Lb_Instrucao");
  EXPECT_LE(description->Right(), after->Find("Label_Especie")->left) << "the description reaches over the species";
  ClickControl(*after->Find("B_Sair"));
  ASSERT_EQ(host.Wait(kDesktopDeadline), 0) << host.Output();
}

}  // namespace
}  // namespace korva::test
