// Resolving a configured layout name, the export table that backs it, and what a layout needs
// of the manual-invoice screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "layouts/engine/placement.h"
#include "layouts/engine/text_chunks.h"
#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_calvoro.h"
#include "manual_invoice_fixture.h"

namespace korva::test {
namespace {

// Looks layouts up by export name and compares function addresses, holds the table of names
// against the source text of the exports, and checks a refused print call and two text helpers.
// The tests share no fixture, and each stands alone.
TEST(ResolveLayout, FindsAnExportedLayoutByItsExactName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Calvoro"), &Impressao_Nota_Avulsa_Calvoro);
  EXPECT_EQ(ResolveLayoutRDprint("  ex_impressao_nota_avulsa_Calvoro "), &Impressao_Nota_Avulsa_Calvoro);
}

TEST(ResolveLayout, NameThatResolvesToNothingRaisesErroCarregandoDll) {
  // Blanks around a name are dropped but case counts: the third name differs from the real export
  // only in the "c" of "calvoro".
  for (const char* name : {"", "   ", "ex_impressao_nota_avulsa_calvoro", "ex_impressao_nota_avulsa_Inexistente",
                           "DBSync", "LibExit"})
    EXPECT_THROW(ResolveLayoutRDprint(name), ErroCarregandoDll) << '"' << name << '"';
}

TEST(ResolveLayout, LayoutOfTheOtherSignatureIsNotReturned) {
  EXPECT_THROW(ResolveLayoutForm("ex_impressao_nota_avulsa_Calvoro"), ErroCarregandoDll);
}

// Every layout entry is exported under its name, and every layout export has its entry.
TEST(ResolveLayout, EntryTableAndExportsNameTheSameLayouts) {
  const std::filesystem::path path = std::filesystem::path(KORVA_SOURCE_DIR) / "exports/faturel/layout_exports.cpp";
  std::ifstream input(path);
  // Stops here if the source can't be opened, since the comparison below would otherwise run on an
  // empty text.
  ASSERT_TRUE(input) << path;
  std::stringstream text;
  text << input.rdbuf();
  const std::string source = text.str();

  std::set<std::string> exported;
  // Captures the function name between "KORVA_EXPORT void " and the bracket, so an export must
  // keep this spelling on one line to be counted.
  const std::regex exportLine(R"(KORVA_EXPORT void (\w+)\()");
  for (auto it = std::sregex_iterator(source.begin(), source.end(), exportLine); it != std::sregex_iterator(); ++it)
    exported.insert((*it)[1]);
  const std::vector<std::string> names = LayoutExportNames();
  // Comparing sets ignores order and repeats; a name present on one side alone fails the test.
  EXPECT_EQ(exported, std::set<std::string>(names.begin(), names.end()));
}

TEST(ManualInvoiceScreen, LayoutCannotAskForThePrinterWithoutTheScreen) {
  print::TRDprint printer;
  EXPECT_THROW(Impressao_Nota_Avulsa_Calvoro(nullptr, &printer), Exception);
  // The exception has to come before a print job is opened, or the open job would outlast the
  // failed call.
  EXPECT_FALSE(print::TRDprint::JobOpen());
}

TEST(TextHelpers, PreencheEsquerdaPadsButNeverCuts) {
  EXPECT_EQ(layouts::PreencheEsquerda("12", 5), "   12");
  // Width counts characters, not bytes: two accented letters in a width of 3 get one space.
  EXPECT_EQ(layouts::PreencheEsquerda("çã", 3), " çã");
  EXPECT_EQ(layouts::PreencheEsquerda("123456", 5), "123456");
}

TEST(TextHelpers, ChunksStopAtTheirCount) {
  using Chunks = std::vector<std::string>;
  EXPECT_EQ(layouts::Chunks("", 3, 4), Chunks{});
  EXPECT_EQ(layouts::Chunks("abcdefg", 3, 4), (Chunks{"abc", "def", "g"}));
  // The count limits the pieces, so the seventh letter is dropped here, while a count of 4 above
  // keeps it as a short last piece.
  EXPECT_EQ(layouts::Chunks("abcdefg", 3, 2), (Chunks{"abc", "def"}));
  EXPECT_EQ(layouts::Chunks("áéíó", 2, 4), (Chunks{"áé", "íó"}));
}

}  // namespace
}  // namespace korva::test
