// The Brivanti guide over its own report of the orders selected in the grid: every note on pages of
// its own with its own totals, 15 items a page from line 12, one "*" line, the memo filled with
// " X" and cut to 10 lines with at most five pieces of 126 printed, one per line, and the plant
// rule for sender and shipper.
#include "frame/korva_text.h"
#include "frame/utils/string_utils.h"
#include "layouts/notarel/impressao_guia_transito_brivanti.h"
#include "own_report_fixture.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::test {
namespace {

class BrivantiGuideTest : public OwnReportGuideTest {
 protected:
  BrivantiGuideTest() {
    // The grid over the load list's orders, order 10 selected; the list starts empty so that only
    // the grid's selection fills it.
    db.Execute("DELETE FROM korva.clausula_in");
    form.Q_Pedidos.SQL.Add("SELECT SEQUENCIAL_PEDIDO FROM KORVA_VEN.PEDIDO ORDER BY 1");
    form.Q_Pedidos.Open();
    form.DBGrid2.SelectedRows = {form.Q_Pedidos.GetBookmark()};
    form.Memo1.Text = "";
  }
  void Run() { CertificateTest::Run(&Impressao_Guia_Transito_Brivanti, &TF_CertificadoInspecao::RDprint2); }
};

TEST_F(BrivantiGuideTest, EveryNoteGetsItsOwnPagesAndTotals) {
  AddProducts(3);
  AddNote(101, 125);
  AddProducts(2, 101);
  form.edVias.Value = 0;
  Run();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(LinesAt(0, 5), Range(12, 14));  // the "*" line comes only on the last page
  EXPECT_EQ(TextAt(0, 14, 5), "PRODUTO 3");
  EXPECT_EQ(TextAt(0, 27, 18), "123");
  EXPECT_EQ(TextAt(0, 27, 76), AlinhaDireita("3.001,500", 15));
  EXPECT_EQ(TextAt(1, 12, 5), "PRODUTO 4");
  EXPECT_EQ(TextAt(1, 27, 18), "125");
  EXPECT_EQ(TextAt(1, 27, 76), AlinhaDireita("2.001,000", 15));
  EXPECT_EQ(TextAt(1, 14, 5), std::string(74, '*'));
  for (int page = 0; page < 2; ++page) {
    EXPECT_EQ(TextAt(page, 29, 28), "CAMPINAS - SP");
    EXPECT_EQ(TextAt(page, 29, 84), "FRIGORIFICO");
    EXPECT_EQ(TextAt(page, 31, 28), "CARIMBO OFICIAL");
    EXPECT_EQ(TextAt(page, 32, 35), "S.I.F 4321");
    EXPECT_EQ(TextAt(page, 34, 33), "CAMINHAO BAU PLACA: ABC1234");
    EXPECT_EQ(TextAt(page, 35, 35), TimeToStr(0));
    EXPECT_EQ(TextAt(page, 35, 84), "L-99 / S.I.F 4321");
    EXPECT_EQ(TextAt(page, 37, 74), "00");
    EXPECT_EQ(TextAt(page, 39, 98), "15");
    EXPECT_EQ(TextAt(page, 39, 128), "2024");
  }
  EXPECT_EQ(TextAt(0, 31, 84), "MERCADO CENTRAL");
  EXPECT_EQ(TextAt(1, 34, 84), "MANAUS - AM");
}

TEST_F(BrivantiGuideTest, FifteenItemsFillThePageAndAMemoGoesToTheNext) {
  AddProducts(15);
  Run();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(LinesAt(0, 5), Range(12, 26));
  EXPECT_EQ(TextAt(0, 27, 76), AlinhaDireita("15.007,500", 15));

  // Fourteen items and a memo: the "*" line closes the area, the memo opens the next page.
  output->jobs.clear();
  db.Execute("DELETE FROM korva_ven.item_saida_produto WHERE sequencial_produto = 115");
  form.Memo1.Text = "MANTER REFRIGERADO";
  Run();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 26, 5), std::string(74, '*'));
  EXPECT_EQ(TextAt(1, 12, 5), "OBS:");
  const std::string filled = "MANTER REFRIGERADO" + ReplicarTexto(" X", 2016);
  EXPECT_EQ(TextAt(1, 12, 9), Trim(filled.substr(0, 126)));
  EXPECT_EQ(FontAt(1, 12, 9), print::FontSet(print::Fonte::normal));
  EXPECT_EQ(TextAt(1, 27, 76), AlinhaDireita("0,000", 15));
  EXPECT_EQ(form.Memo1.Text, filled);  // the memo keeps its fill
}

TEST_F(BrivantiGuideTest, AtMostFivePiecesOneForEachOfTheMemosFirstTenLines) {
  AddProducts(1);
  const std::vector<std::pair<int, int>> cases = {{3, 3}, {12, 5}};  // memo lines, pieces printed
  for (const auto& [lines, pieces] : cases) {
    SCOPED_TRACE(lines);
    output->jobs.clear();
    std::string memo;
    for (int i = 1; i <= lines; ++i)
      memo += (i > 1 ? "\r\n" : "") + std::string("LINHA ") + std::to_string(i) + " " + Observation(90);
    form.Memo1.Text = memo;
    Run();
    ASSERT_EQ(Pages(), 1);
    EXPECT_EQ(LinesAt(0, 9).size(), static_cast<size_t>(pieces));
    EXPECT_EQ(LinesWith(0, 5, "OBS:"), std::vector<int>{14});
    EXPECT_EQ(form.Memo1.Lines().size(), static_cast<size_t>(std::min(lines, 10)));
    // A line break inside a piece prints as blanks.
    EXPECT_NE(TextAt(0, 14, 9)->find(Observation(90) + "  LINHA 2 "), std::string::npos);
  }
}

TEST_F(BrivantiGuideTest, ThePlantsGuideNamesThePlantCompanyAndItsShipper) {
  AddProducts(1);
  AddNote(101, 125);
  AddProducts(1, 101);
  Settings("brivanti_guide_plant_name=FRIGORIFICO\nbrivanti_guide_plant_shipper=BRIVANTI ALIMENTOS LTDA\n");
  Run();
  ASSERT_EQ(Pages(), 2);
  for (int page = 0; page < 2; ++page) {
    EXPECT_EQ(TextAt(page, 29, 84), "CALVORO MATRIZ SA");
    EXPECT_EQ(TextAt(page, 32, 86), "BRIVANTI ALIMENTOS LTDA");
  }
}

TEST_F(BrivantiGuideTest, NoSelectedOrderPrintsOneEmptyPage) {
  AddProducts(2);
  form.DBGrid2.SelectedRows.clear();
  db.Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES ('0', 10)");
  Run();
  ASSERT_EQ(Pages(), 1);
  EXPECT_TRUE(LinesAt(0, 5).empty());
  EXPECT_EQ(TextAt(0, 27, 76), AlinhaDireita("0,000", 15));
}

}  // namespace
}  // namespace korva::test
