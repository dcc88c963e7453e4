// The Tovarelo guide: its own page geometry, one item area of 14 lines for edible and inedible
// goods, observation lines of 131 characters at column 1 and the first row's emission date.
#include "certificate_fixture.h"
#include "frame/utils/string_utils.h"
#include "layouts/notarel/impressao_guia_transito_tovarelo.h"

namespace korva::test {
namespace {

const std::string kFill(131, 'x');

class TovareloGuideTest : public CertificateTest {
 protected:
  std::vector<int> FillLines(int page) const { return LinesWith(page, 1, kFill); }
  void RunTovarelo() { Run(&Impressao_Guia_Transito_Tovarelo); }
  std::vector<print::Placement> Placements(int page) const { return Job().pages.at(page).placements; }
};

TEST_F(TovareloGuideTest, SetsItsPageAndPrintsEdibleAndInedibleGoodsAlike) {
  AddRows(3, Observation(200));
  RunTovarelo();
  EXPECT_EQ(form.RDprint1.TamanhoQteLinhas, 48);
  EXPECT_EQ(form.RDprint1.TamanhoQteColunas, 136);
  EXPECT_EQ(form.RDprint1.TamanhoQteLPP, print::TamanhoLPP::Oito);
  EXPECT_EQ(form.RDprint1.FonteTamanhoPadrao, print::FonteTamanho::S17cpp);
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 17, 1), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 19, 68), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 19, 86), AlinhaDireita("10,00", 10));
  EXPECT_EQ(TextAt(0, 19, 108), "CAIXAS");
  EXPECT_EQ(FillLines(0), Range(20, 28));
  EXPECT_EQ(TextAt(0, 29, 1), Observation(131));
  EXPECT_EQ(TextAt(0, 30, 1), Observation(200).substr(131));
  EXPECT_EQ(TextAt(0, 33, 68), AlinhaDireita("3.001,500", 15));
  EXPECT_EQ(TextAt(0, 42, 25), "ROD: ABC1234/DEF5678");
  EXPECT_EQ(TextAt(0, 49, 33), AlinhaDireita("CAMPINAS", 30));
  // No date typed: the first row's emission date.
  EXPECT_EQ(TextAt(0, 49, 73), "02");
  EXPECT_EQ(TextAt(0, 49, 83), "Janeiro");
  EXPECT_EQ(TextAt(0, 49, 123), "2024");
  const std::vector<print::Placement> edible = Placements(0);

  output->jobs.clear();
  Comestivel(false);
  RunTovarelo();
  const std::vector<print::Placement> inedible = Placements(0);
  ASSERT_EQ(edible.size(), inedible.size());
  for (size_t i = 0; i < edible.size(); ++i) {
    EXPECT_EQ(edible[i].line, inedible[i].line);
    EXPECT_EQ(edible[i].column, inedible[i].column);
    EXPECT_EQ(edible[i].text, inedible[i].text);
  }
}

TEST_F(TovareloGuideTest, FourteenItemsFillAPageAndTheObservationReturnsOnTheLastOne) {
  AddRows(14);
  RunTovarelo();
  ASSERT_EQ(Pages(), 1);
  EXPECT_TRUE(FillLines(0).empty());

  output->jobs.clear();
  AddRows(1);
  RunTovarelo();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(1, 17, 1), "PRODUTO 15");
  EXPECT_EQ(FillLines(1), Range(18, 30));
  EXPECT_EQ(TextAt(1, 33, 68), AlinhaDireita("1.000,500", 15));

  output->jobs.clear();
  ClearRows();
  AddRows(13, Observation(100));
  RunTovarelo();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 30, 1), Observation(100));
  EXPECT_TRUE(FillLines(0).empty());

  output->jobs.clear();
  AddRows(1, Observation(100));
  RunTovarelo();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 30, 1), Observation(100));
  EXPECT_EQ(TextAt(1, 17, 1), "PRODUTO 14");
  EXPECT_EQ(FillLines(1), Range(18, 29));
  EXPECT_EQ(TextAt(1, 30, 1), Observation(100));
}

TEST_F(TovareloGuideTest, ObservationLinesHoldOneHundredAndThirtyOneCharacters) {
  struct Case {
    int length;
    std::vector<int> fill;
  };
  for (const Case& c : {Case{131, Range(18, 29)}, Case{132, Range(18, 28)}, Case{1048, Range(18, 22)}}) {
    SCOPED_TRACE(c.length);
    output->jobs.clear();
    ClearRows();
    AddRows(1, Observation(c.length));
    RunTovarelo();
    EXPECT_EQ(FillLines(0), c.fill);
  }
}

TEST_F(TovareloGuideTest, EmptyGradesSealTimeAndCopiesLeaveTheirPlacesEmpty) {
  form.edVias.Value = 0;
  form.edit_data_emissao.Date = EncodeDate(2024, 7, 9);
  AddRows(1);
  RunTovarelo();
  EXPECT_EQ(TextAt(0, 33, 115), std::nullopt);
  EXPECT_TRUE(LinesAt(0, 42).empty());
  for (const print::Placement& p : Placements(0)) EXPECT_NE(p.line, 46);
  EXPECT_EQ(TextAt(0, 49, 73), "09");
  EXPECT_EQ(TextAt(0, 49, 83), "Julho");
}

}  // namespace
}  // namespace korva::test
