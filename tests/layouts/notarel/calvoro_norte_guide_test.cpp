// The Calvoro northern guide on the in-line shape: blocks of 12 items from line 11 on RDprint2, one
// "*" line, the memo filled with " X" and cut to 8 lines printed justified behind "OBS:", and the
// closing block at lines 24 to 34 whose origin moves when the items filled the page.
#include "certificate_fixture.h"
#include "frame/korva_text.h"
#include "frame/utils/string_utils.h"
#include "layouts/notarel/impressao_guia_transito_calvoro_norte.h"
#include "platform/base/format.h"

namespace korva::test {
namespace {

class CalvoroNorteGuideTest : public CertificateTest {
 protected:
  void Run() { CertificateTest::Run(&Impressao_Guia_Transito_CalvoroNorte, &TF_CertificadoInspecao::RDprint2); }
  // Every text placed at (line, column) of a page, in printing order.
  std::vector<std::string> TextsAt(int page, int line, int column) const {
    std::vector<std::string> texts;
    for (const print::Placement& p : Job().pages.at(page).placements)
      if (p.line == line && p.column == column) texts.push_back(p.text);
    return texts;
  }
};

TEST_F(CalvoroNorteGuideTest, FewItemsGetTheStarLineTheFilledMemoAndTheClosingBlock) {
  AddRows(3);
  Run();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 11, 9), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 13, 76), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 13, 97), AlinhaDireita("10,00", 9));
  EXPECT_EQ(TextAt(0, 13, 110), "CAIXAS");
  EXPECT_EQ(TextAt(0, 14, 9), std::string(74, '*'));
  EXPECT_EQ(FontAt(0, 14, 9), print::FontSet(print::Fonte::normal));
  // The label and the memo's first line share column 9: the label shows up to where the memo's
  // first character prints, past its leading blanks.
  const std::string filled = ReplicarTexto(" X", 584);
  EXPECT_EQ(TextsAt(0, 15, 9), (std::vector<std::string>{"OB", " " + filled.substr(0, 74)}));
  EXPECT_EQ(form.Memo1.Text, filled);
  EXPECT_EQ(TextAt(0, 24, 22), "101/102");
  EXPECT_EQ(TextAt(0, 24, 52), "A");
  EXPECT_EQ(TextAt(0, 24, 76), AlinhaDireita("3.001,500", 15));
  EXPECT_EQ(TextAt(0, 24, 96), AlinhaDireita("30,00", 10));
  EXPECT_EQ(TextAt(0, 24, 116), "0 GRAUS");
  EXPECT_EQ(TextAt(0, 26, 86), "FRIGORIFICO FERUNTO");
  EXPECT_EQ(TextAt(0, 27, 86), "MERCADO CENTRAL");
  EXPECT_EQ(LinesAt(0, 30), std::vector<int>{30});  // no origin: only the seal time at column 30
  EXPECT_EQ(TextAt(0, 28, 86), "TRANSPORTES SUL");
  EXPECT_EQ(TextAt(0, 29, 28), "CAMINHAO BAU");
  EXPECT_EQ(TextAt(0, 29, 86), "SAO PAULO");
  EXPECT_EQ(TextAt(0, 30, 30), TimeToStr(0));
  EXPECT_EQ(TextAt(0, 30, 86), "L-99 / S.I.F 1234");
  EXPECT_EQ(TextAt(0, 31, 61), "02");
  EXPECT_EQ(TextAt(0, 34, 78), "15");
  EXPECT_EQ(FontAt(0, 34, 78), print::FontSet(print::Fonte::normal));
  EXPECT_EQ(TextAt(0, 34, 128), "24");
}

TEST_F(CalvoroNorteGuideTest, OriginColumnDependsOnWhetherTheItemsFilledThePage) {
  AddRows(13);
  db.Execute("UPDATE relatorio_certificado SET estabelecimento_origem = 'CALVORO NORTE'");
  form.edVias.Value = 0;
  Run();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 28, 24), "CALVORO NORTE");
  EXPECT_EQ(TextAt(0, 31, 61), "00");
  EXPECT_EQ(TextAt(1, 11, 9), "PRODUTO 13");
  EXPECT_EQ(TextAt(1, 12, 9), std::string(74, '*'));
  EXPECT_EQ(TextAt(1, 28, 30), "CALVORO NORTE");
  EXPECT_EQ(TextAt(1, 24, 76), AlinhaDireita("1.000,500", 15));

  // Twelve items and an empty memo: no "*" line; the memo opens a page after a block with the
  // origin at column 30.
  output->jobs.clear();
  ClearRows();
  AddRows(12);
  db.Execute("UPDATE relatorio_certificado SET estabelecimento_origem = 'CALVORO NORTE'");
  form.Memo1.Text = "";
  Run();
  ASSERT_EQ(Pages(), 2);
  EXPECT_TRUE(LinesWith(0, 9, std::string(74, '*')).empty());
  EXPECT_EQ(TextAt(0, 28, 30), "CALVORO NORTE");
  EXPECT_EQ(TextsAt(1, 11, 9).at(0), "OB");
  EXPECT_EQ(TextAt(1, 24, 76), AlinhaDireita("0,000", 15));
}

TEST_F(CalvoroNorteGuideTest, MemoIsCutToEightJustifiedLines) {
  AddRows(1);
  form.Memo1.Text = "LINHA 1\r\nLINHA 2\r\nLINHA 3\r\nLINHA 4\r\nLINHA 5\r\nLINHA 6\r\nLINHA 7\r\nLINHA 8\r\nLINHA 9\r\nLINHA 10";
  form.ImprimeDiversos = true;
  form.ChecouDiversos = true;
  Run();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(form.Memo1.Lines().size(), 8u);
  EXPECT_EQ(TextAt(0, 12, 9), std::string(74, '*'));
  EXPECT_EQ(TextsAt(0, 13, 9), (std::vector<std::string>{"O", " LINHA" + std::string(68, ' ') + "1"}));
  EXPECT_EQ(TextsAt(0, 20, 9), (std::vector<std::string>{" LINHA" + std::string(68, ' ') + "8"}));
  EXPECT_TRUE(TextsAt(0, 21, 9).empty());
  EXPECT_EQ(TextAt(0, 27, 86), "DIVERSOS");
  EXPECT_EQ(TextAt(0, 29, 86), "DIVERSOS");
}

}  // namespace
}  // namespace korva::test
