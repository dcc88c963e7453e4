// The Ferunto transit guide: its line plans (edible and inedible), the observation budget and
// fill lines, page breaks with per-page totals, the closing block's rules and the lot stamp.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "certificate_fixture.h"
#include "frame/utils/string_utils.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

const std::string kFill(120, 'x');

class FeruntoGuideTest : public CertificateTest {
 protected:
  // Lines of page `page` holding a fill line.
  std::vector<int> FillLines(int page) const {
    std::vector<int> lines;
    for (int line : LinesAt(page, 8))
      if (TextAt(page, line, 8) == kFill) lines.push_back(line);
    return lines;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> lines;
    for (int line = from; line <= to; ++line) lines.push_back(line);
    return lines;
  }
};

TEST_F(FeruntoGuideTest, EdibleGuideKeepsObservationLinesAtTheFootOfTheItemArea) {
  AddRows(3, Observation(200));
  RunFerunto();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 17, 8), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 19, 8), "PRODUTO 3");
  EXPECT_EQ(TextAt(0, 17, 80), "      1.000,500");
  EXPECT_EQ(TextAt(0, 17, 103), "     10,00");
  EXPECT_EQ(TextAt(0, 17, 122), "CAIXAS");
  EXPECT_EQ(FillLines(0), Range(20, 32));
  EXPECT_EQ(TextAt(0, 33, 8), Observation(120));
  EXPECT_EQ(TextAt(0, 34, 8), Observation(200).substr(120));
  EXPECT_EQ(TextAt(0, 36, 80), "      3.001,500");
  EXPECT_EQ(TextAt(0, 36, 103), "     30,00");
  EXPECT_EQ(TextAt(0, 51, 64), AlinhaDireita("CAMPINAS", 30));
  EXPECT_EQ(TextAt(0, 51, 101), "15");
  EXPECT_EQ(TextAt(0, 51, 115), "Março");
  EXPECT_EQ(TextAt(0, 51, 150), "2024");
  for (const print::Placement& p : Job().pages[0].placements) EXPECT_EQ(p.fonts, print::FontSet(print::Fonte::comp17));
}

TEST_F(FeruntoGuideTest, InedibleGuideHasOneItemLineLessAndItsClosingBlockOneLineHigher) {
  Comestivel(false);
  AddRows(3, Observation(200));
  RunFerunto();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(FillLines(0), Range(20, 31));
  EXPECT_EQ(TextAt(0, 32, 8), Observation(120));
  EXPECT_EQ(TextAt(0, 33, 8), Observation(200).substr(120));
  EXPECT_EQ(TextAt(0, 35, 30), "101/102");
  EXPECT_EQ(TextAt(0, 44, 36), "ROD: ABC1234/DEF5678");
  EXPECT_EQ(TextAt(0, 42, 49), "SIF - 1234");
  EXPECT_EQ(TextAt(0, 46, 107), "L-99");
  EXPECT_EQ(TextAt(0, 48, 104), "02");
  EXPECT_EQ(TextAt(0, 50, 150), "2024");
}

TEST_F(FeruntoGuideTest, EighteenItemsFillOnePageAndTheNineteenthOpensAnother) {
  AddRows(18);
  RunFerunto();
  EXPECT_EQ(Pages(), 1);
  EXPECT_TRUE(FillLines(0).empty());

  output->jobs.clear();
  AddRows(1);
  RunFerunto();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 36, 80), AlinhaDireita("18.009,000", 15));
  EXPECT_EQ(TextAt(1, 17, 8), "PRODUTO 19");
  EXPECT_EQ(FillLines(1), Range(18, 34));
  EXPECT_EQ(TextAt(1, 36, 80), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(1, 36, 103), AlinhaDireita("10,00", 10));
}

TEST_F(FeruntoGuideTest, FirstPageFilledUpToTheReservedLinePrintsTheObservationRightAfterTheItems) {
  AddRows(17, Observation(100));
  RunFerunto();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 33, 8), "PRODUTO 17");
  EXPECT_EQ(TextAt(0, 34, 8), Observation(100));
  EXPECT_TRUE(FillLines(0).empty());
}

TEST_F(FeruntoGuideTest, ObservationLongerThanEightLinesFollowsTheItemsOntoFurtherPages) {
  AddRows(2, Observation(961 + 18 * 120));
  RunFerunto();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 19, 8), Observation(120));
  EXPECT_TRUE(FillLines(0).empty());
  // The further page voids its first item line, then goes on with the text.
  EXPECT_EQ(FillLines(1), std::vector<int>{17});
  EXPECT_EQ(TextAt(1, 18, 8), Observation(961 + 18 * 120).substr(16 * 120, 120));
  EXPECT_EQ(TextAt(1, 36, 80), AlinhaDireita("0,000", 15));
}

TEST_F(FeruntoGuideTest, ObservationOnlyOnTheLastRowStillEndsTheGuide) {
  AddRows(2);
  AddRow({.descricao = "ULTIMO", .observacao = Observation(50)});
  RunFerunto();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(FillLines(0), Range(20, 34));
  EXPECT_EQ(TextAt(1, 17, 8), Observation(50));
}

TEST_F(FeruntoGuideTest, ObservationJoinsTheMemoAndTheOrdersTextWithLineBreaksAsBlanks) {
  form.Memo1.Text = "  CARGA REFRIGERADA\r\nMANTER A -18  ";
  AddRows(1, "LACRADO");
  RunFerunto();
  EXPECT_EQ(TextAt(0, 34, 8), "CARGA REFRIGERADA  MANTER A -18 LACRADO");
  EXPECT_EQ(FillLines(0), Range(18, 33));
}

TEST_F(FeruntoGuideTest, YearMovesLeftOnTheLastEdibleClosingBlockWhenCompanyDataIsPrinted) {
  ImprimeDados(1);
  AddRows(19);
  RunFerunto();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 51, 150), "2024");
  EXPECT_EQ(TextAt(1, 51, 148), "2024");
  EXPECT_EQ(TextAt(1, 51, 150), std::nullopt);

  output->jobs.clear();
  Comestivel(false);
  RunFerunto();
  EXPECT_EQ(TextAt(1, 50, 150), "2024");
}

TEST_F(FeruntoGuideTest, ClosingBlockTakesOverridesDiversosAndTheTransferSplit) {
  AddRows(2);
  form.edit_consignatario.Text = "   ";  // blanks: wins over DIVERSOS, yet the reference is the report's
  form.Quantidade_Selecao = 2;  // with consignee and destination apart from the host's reference
  form.edit_notas.Text = "555";
  form.edGrau1.Text = "-18";
  form.edit_data_emissao.Date = EncodeDate(2023, 12, 5);
  form.AdrockDateTimeEdit3.Time = EncodeTime(8, 30, 0, 0);
  form.edVias.Value = 0;
  form.EdtSIF.Text = "777";
  RunFerunto();
  EXPECT_EQ(TextAt(0, 36, 30), "555");
  EXPECT_EQ(TextAt(0, 36, 60), "A");
  EXPECT_EQ(TextAt(0, 36, 122), "-18 GRAUS");
  EXPECT_EQ(TextAt(0, 40, 107), "   ");
  EXPECT_EQ(TextAt(0, 44, 107), "DIVERSOS");
  EXPECT_EQ(TextAt(0, 42, 49), "SIF - 777");
  EXPECT_EQ(TextAt(0, 38, 107), "FRIGORIFICO FERUNTO");
  EXPECT_EQ(TextAt(0, 47, 49), "08:30:00");
  EXPECT_EQ(TextAt(0, 49, 104), std::nullopt);
  EXPECT_EQ(TextAt(0, 51, 101), "05");
  EXPECT_EQ(TextAt(0, 51, 115), "Dezembro");
  EXPECT_EQ(TextAt(0, 51, 150), "2023");

  output->jobs.clear();
  form.edit_consignatario.Text = "";
  form.Quantidade_Selecao = 1;
  form.ChecouDiversos = false;
  form.ImprimeDiversos = false;
  form.CheckBox2.Checked = true;
  form.edtPontoEmbarque.Text = "PORTO";
  form.edtRemetente.Text = "FILIAL";
  form.edtMarca.Text = "MARCA 2";
  form.edtEstabelecimentoOrigem.Text = "ORIGEM 2";
  form.edtEmbarcador.Text = "EMBARCADOR 2";
  RunFerunto();
  EXPECT_EQ(TextAt(0, 40, 107), "MERCADO CENTRAL");
  EXPECT_EQ(TextAt(0, 38, 37), "PORTO");
  EXPECT_EQ(TextAt(0, 38, 107), "FILIAL");
  EXPECT_EQ(TextAt(0, 40, 37), "MARCA 2");
  EXPECT_EQ(TextAt(0, 42, 49), "ORIGEM 2");
  EXPECT_EQ(TextAt(0, 42, 107), "EMBARCADOR 2");
  EXPECT_EQ(TextAt(0, 44, 107), "SAO PAULO");
}

TEST_F(FeruntoGuideTest, StampsOnlyTheFirstProductsLotsOfTheCompanysPlant) {
  AddRows(2);
  RunFerunto();
  EXPECT_EQ(db.Scalar("SELECT tipo_documento || '/' || numero_documento FROM korva_pcp.lote_entrada "
                      "WHERE id_lote_entrada = 3000").AsString(),
            "G/4711");
  EXPECT_TRUE(db.Scalar("SELECT tipo_documento FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 3001").IsNull());
  EXPECT_TRUE(db.Scalar("SELECT tipo_documento FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 3002").IsNull());

  output->jobs.clear();
  form.AdrockRadioGroup1.ItemIndex = 1;
  RunFerunto();
  EXPECT_EQ(db.Scalar("SELECT tipo_documento FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 3000").AsString(),
            "C");
}

TEST_F(FeruntoGuideTest, OrderWithoutProductsStopsBeforePrintingOrStamping) {
  db.Execute("DELETE korva_ven.item_saida_produto");
  AddRows(2);
  driver.ExpectMessage("Não há produtos para imprimir!", mrOk);
  EXPECT_THROW(RunFerunto(), EAbort);
  EXPECT_TRUE(Job().pages.empty() || Job().pages[0].placements.empty());
  EXPECT_TRUE(db.Scalar("SELECT tipo_documento FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 3000").IsNull());
}

TEST_F(FeruntoGuideTest, EmptySelectionFindsNoProducts) {
  driver.ExpectMessage("Não há produtos para imprimir!", mrOk);
  EXPECT_THROW(RunFerunto(), EAbort);
  EXPECT_TRUE(db.Scalar("SELECT tipo_documento FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 3000").IsNull());
}

TEST_F(FeruntoGuideTest, EdibleGuideMatchesItsGoldenPage) {
  AddRows(3, Observation(200));
  RunFerunto();
  const std::string actual = print::DumpTextJob(Job());
  const std::filesystem::path path =
      std::filesystem::path(KORVA_SOURCE_DIR) / "tests/layouts/golden/ferunto_edible_guide.txt";
  if (std::getenv("KORVA_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(expected.str(), actual) << "golden file " << path;
}

}  // namespace
}  // namespace korva::test
