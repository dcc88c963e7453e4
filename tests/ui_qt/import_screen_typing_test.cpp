// The supplier XML import screen typed by a clerk through the X server: the file chosen in Qt's
// own file picker (in Portuguese), the entry date and the category typed key by key; the items
// grid then shows its four items, the header stands where it stood, and moving between an item
// applied directly (its cost distribution shown) and another (the distribution hidden) moves
// nothing, the distribution keeping its room.
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <regex>

#include "desktop_fixture.h"
#include "desktop_input.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

using namespace std::chrono_literals;

class ImportScreenTypingTest : public DesktopTest {};

// The demo supplier's NF-e with its two items given twice: four items on the screen.
std::string NotaDeQuatroItens(const TempDir& dir) {
  std::ifstream in(SourceDir() + "/scripts/roteiros/jornada4/50261266777888000181550010000045211452145213-nfe.xml");
  std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::regex det(R"(<det nItem="\d+">[\s\S]*?</det>)");
  std::string extras;
  int item = 2;
  size_t fim = 0;
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), det); it != std::sregex_iterator(); ++it) {
    extras += std::regex_replace(it->str(), std::regex(R"(nItem="\d+")"), "nItem=\"" + std::to_string(++item) + "\"",
                                 std::regex_constants::format_first_only);
    fim = static_cast<size_t>(it->position() + it->length());
  }
  xml.insert(fim, extras);
  const std::string path = dir.File("quatro-itens-nfe.xml");
  std::ofstream(path) << xml;
  return path;
}

// Whether a window whose title matches `title` is on the screen.
bool WindowShown(const std::string& title) {
  return RunProcess({"/usr/bin/xdotool", "search", "--onlyvisible", "--name", title}).exitCode == 0;
}

std::string Hoje() {
  const std::time_t agora = std::time(nullptr);
  char texto[16];
  std::strftime(texto, sizeof texto, "%d/%m/%Y", std::localtime(&agora));
  return texto;
}

// The items grid's rows the record shows inside the grid.
int LinhasVisiveis(const ScreenRecord& record) {
  const RecordedControl* grade = record.Find("cxGridDBBandedTableView1");
  if (grade == nullptr) return 0;
  int linhas = 0;
  for (const RecordedRow& row : record.rows)
    if (row.grid == "cxGridDBBandedTableView1" && row.screenY >= grade->screenY &&
        row.screenY + row.height <= grade->screenY + grade->height)
      ++linhas;
  return linhas;
}

TEST_F(ImportScreenTypingTest, TheItemsShowWholeAndTheDistributionKeepsItsRoom) {
  // The quarters' rear material goes straight to consumption: its items show their distribution.
  Sql("UPDATE korva_mat.material SET aplicacao_direta = 1 WHERE codigo_material = 203");
  const std::string arquivo = NotaDeQuatroItens(dir_);
  const std::string folder = ScreensFolder("import_screen_typing");
  ChildProcess host(ShowCommand("faturel", "ex_importacao_xml_entrada", folder, {}));
  ASSERT_TRUE(WaitFor<bool>([] { return WindowShown("^Importação de XML$") ? std::optional<bool>(true) : std::nullopt; },
                            host))
      << host.Output();
  // The picker's file name box has the keyboard.
  Type(arquivo);
  PressKeys({"Return"});
  auto antes = WaitRecord(folder, "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", host);
  ASSERT_TRUE(antes.has_value()) << host.Output();
  ClickControl(*antes->Find("edt_Data"));
  Type(Hoje());
  PressKeys({"Tab"});
  ClickControl(*antes->Find("edt_CategoriaEntrada"));
  Type("1");
  PressKeys({"Tab"});
  auto depois = WaitRecord(folder, "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", host,
                           [](const ScreenRecord& record) { return LinhasVisiveis(record) == 4; });
  ASSERT_TRUE(depois.has_value()) << "the items grid does not show its four items\n" << host.Output();
  // The header the clerk typed in stands where it stood.
  for (const char* nome : {"edt_Data", "edt_CategoriaEntrada", "L_NotaEntrada", "L_Remetente"})
    EXPECT_EQ(depois->Find(nome)->top, antes->Find(nome)->top) << nome;
  // The last item is the rear quarter's: its distribution shows. The first hides it: nothing else
  // moves, and back on the last item the distribution is where it was.
  ASSERT_NE(depois->Find("GBDistribuicao"), nullptr);
  const RecordedRow* primeira = nullptr;
  for (const RecordedRow& row : depois->rows)
    if (row.grid == "cxGridDBBandedTableView1" && row.row == 1) primeira = &row;
  ASSERT_NE(primeira, nullptr);
  ClickAt(primeira->screenX + 40, primeira->screenY + primeira->height / 2);
  auto semDistribuicao = WaitRecord(folder, "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", host,
                                    [](const ScreenRecord& record) { return record.Find("GBDistribuicao") == nullptr; });
  ASSERT_TRUE(semDistribuicao.has_value()) << host.Output();
  for (const std::string& fault : MovedControls(*depois, *semDistribuicao)) ADD_FAILURE() << fault;
  EXPECT_EQ(LinhasVisiveis(*semDistribuicao), 4);
  // The clerk leaves without importing.
  ClickControl(*semDistribuicao->Find("B_Sair"));
  ASSERT_EQ(host.Wait(kDesktopDeadline), 0) << host.Output();
}

}  // namespace
}  // namespace korva::test
