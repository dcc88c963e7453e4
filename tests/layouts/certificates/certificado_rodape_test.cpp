// The foot-remarks page of the Ferunto family (item block from line 16 of 18 lines): the first page
// holds N - k items and then the k remark lines, later pages N items, the last page crosses its
// free lines with 'x' above the remarks, and every page closes with its own totals.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/utils/string_utils.h"
#include "layouts/certificates/certificado_rodape.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/print/rdprint.h"
#include "support/fixture_database.h"

namespace korva::test {
namespace {

using layouts::CertificadoRodape;
using layouts::FechamentoRodape;

class CertificadoRodapeTest : public ::testing::Test {
 protected:
  CertificadoRodapeTest()
      : db({"CREATE TABLE rodape (ordem NUMBER(5), descricao VARCHAR2(60), peso NUMBER(15,3), "
            "quantidade NUMBER(15,3), natureza_volume VARCHAR2(30))"}) {
    print::SetTextJobOutput(output);
  }
  ~CertificadoRodapeTest() override { print::SetTextJobOutput(nullptr); }

  // Prints `items` rows of weight 1 with the remarks; one line of marks per page for lines 16 to
  // 33: I item, x crossing line, R remark piece, . nothing; and the weight each block printed.
  std::vector<std::string> Print(int items, const std::string& remarks, const std::string& finalRemarks = "") {
    db.Execute("DELETE FROM rodape");
    for (int i = 1; i <= items; ++i)
      db.Execute(fmt::format("INSERT INTO rodape VALUES ({0}, 'PRODUTO {0}', 1, 2, 'CX')", i));
    output->jobs.clear();
    blocks.clear();
    data::Query report("Data_Base");
    report.SQL.SetText("SELECT * FROM rodape ORDER BY ordem");
    report.Open();
    print::TRDprint printer("RDprint1");
    printer.TamanhoQteLinhas = 57;
    printer.TamanhoQteColunas = 155;
    printer.Abrir();
    CertificadoRodape rodape(
        report, printer,
        {.firstLine = 16,
         .itemsPerPage = 18,
         .description = 8,
         .weight = 80,
         .quantity = 103,
         .packing = 122,
         .remarksColumn = 8,
         .closingBlock = [this](CertificadoRodape& c, FechamentoRodape) { blocks.push_back(c.PageWeight()); },
         .afterItem = [] {},
         .finalRemarks = [&] { return finalRemarks.empty() ? remarks : finalRemarks; },
         .removeChar = [](const std::string& text) { return text; }});
    rodape.Print(remarks);
    printer.Fechar();
    std::vector<std::string> pages;
    for (const print::TextPage& page : output->jobs.back().job.pages) {
      std::string marks(18, '.');
      for (const print::Placement& p : page.placements) {
        if (p.column != 8 || p.line < 16 || p.line > 33) continue;
        char& mark = marks[static_cast<size_t>(p.line - 16)];
        if (p.text.rfind("PRODUTO", 0) == 0)
          mark = 'I';
        else if (p.text == Replicar('x', 120))
          mark = 'x';
        else if (!p.text.empty())
          mark = 'R';
      }
      pages.push_back(marks);
    }
    return pages;
  }

  FixtureDatabase db;
  std::shared_ptr<print::RecordingTextJobOutput> output = std::make_shared<print::RecordingTextJobOutput>();
  std::vector<double> blocks;
};

std::string Marks(int items, int crossed, int remarks) {
  return std::string(static_cast<size_t>(items), 'I') + std::string(static_cast<size_t>(crossed), 'x') +
         std::string(static_cast<size_t>(remarks), 'R') + std::string(static_cast<size_t>(18 - items - crossed - remarks), '.');
}

TEST_F(CertificadoRodapeTest, ItemsCrossingLinesAndRemarksTakeTheirPlaces) {
  const std::string r130(130, 'A');
  const struct {
    int items;
    std::string remarks;
    std::vector<std::string> pages;
    std::vector<double> blocks;
  } cases[] = {
      {5, "", {Marks(5, 13, 0)}, {5}},
      {18, "", {Marks(18, 0, 0)}, {18}},
      {5, "A", {Marks(5, 12, 1)}, {5}},
      {5, r130, {Marks(5, 11, 2)}, {5}},
      {16, r130, {Marks(16, 0, 2)}, {16}},
      {20, r130, {Marks(16, 0, 2), Marks(4, 12, 2)}, {16, 4}},
      {34, r130, {Marks(16, 0, 2), Marks(18, 0, 0), Marks(0, 16, 2)}, {16, 18, 0}},
      // 33 items: page 2 ends with the first remark line; page 3 holds the last ten characters
      // on line 32 and leaves line 33 blank.
      {33, r130, {Marks(16, 0, 2), Marks(17, 0, 1), Marks(0, 16, 1) }, {16, 17, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} items, {} characters", c.items, c.remarks.size()));
    EXPECT_EQ(Print(c.items, c.remarks), c.pages);
    EXPECT_EQ(blocks, c.blocks);
  }
}

TEST_F(CertificadoRodapeTest, RemarkLinesCountPiecesOfOneHundredTwentyUpToEight) {
  const struct {
    int length, lines;
  } cases[] = {{0, 0}, {1, 1}, {120, 1}, {121, 2}, {960, 8}, {961, 8}};
  for (const auto& c : cases)
    EXPECT_EQ(CertificadoRodape::RemarkLines(std::string(static_cast<size_t>(c.length), 'A')), c.lines) << c.length;
}

TEST_F(CertificadoRodapeTest, RemarksLongerThanEightLinesGoOnOverFurtherPagesAndTheRunEnds) {
  // 1000 characters: eight lines at the foot of each page until the text is used up.
  const std::vector<std::string> pages = Print(2, std::string(1000, 'A'));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], Marks(2, 8, 8));
  EXPECT_EQ(pages[1], Marks(0, 10, 1));
  EXPECT_EQ(blocks, (std::vector<double>{2, 0}));
}

TEST_F(CertificadoRodapeTest, RemarksThatAppearOnlyAtTheEndStillTakeTheFootLines) {
  // No remarks at the start (k = 0), the last row's remarks at the end: one line at the foot.
  const std::vector<std::string> pages = Print(3, "", "OBSERVACAO DO PEDIDO");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], Marks(3, 14, 1));
}

}  // namespace
}  // namespace korva::test
