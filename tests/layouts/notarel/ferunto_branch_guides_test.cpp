// The Dravena and Helvaro branch guides: their item areas and closing-block plans, the closing
// blocks that stand elsewhere at some page breaks, the plate alone on the Dravena guide and the
// tagged statements of the Helvaro guide.
#include "certificate_fixture.h"
#include "frame/utils/string_utils.h"
#include "layouts/notarel/impressao_guia_transito_ferunto_dravena.h"
#include "layouts/notarel/full_shape.h"
#include "layouts/notarel/impressao_guia_transito_ferunto_helvaro.h"

namespace korva::test {
namespace {

const std::string kFill(120, 'x');

class FeruntoBranchGuideTest : public CertificateTest {
 protected:
  std::vector<int> FillLines(int page) const { return LinesWith(page, 8, kFill); }
  void RunDravena() { Run(&Impressao_Guia_Transito_Ferunto_Dravena); }
  void RunHelvaro() { Run(&ImpressaoGuiaTransitoFeruntoHelvaro); }
};

TEST_F(FeruntoBranchGuideTest, DravenaKeepsTwelveItemLinesAndPrintsThePlateAlone) {
  AddRows(10, Observation(200));
  RunDravena();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 26, 8), "PRODUTO 10");
  EXPECT_EQ(TextAt(0, 17, 85), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 17, 106), AlinhaDireita("10,00", 10));
  EXPECT_EQ(TextAt(0, 17, 130), "CAIXAS");
  EXPECT_EQ(TextAt(0, 27, 8), Observation(120));
  EXPECT_EQ(TextAt(0, 28, 8), Observation(200).substr(120));
  EXPECT_TRUE(FillLines(0).empty());
  EXPECT_EQ(TextAt(0, 29, 85), AlinhaDireita("10.005,000", 15));
  EXPECT_EQ(TextAt(0, 33, 107), "FRIGORIFICO FERUNTO");
  EXPECT_EQ(TextAt(0, 37, 40), "SIF - 1234");
  EXPECT_EQ(TextAt(0, 39, 34), "ROD: ABC1234");
  EXPECT_EQ(TextAt(0, 43, 85), "02");
  EXPECT_EQ(TextAt(0, 47, 64), AlinhaDireita("CAMPINAS", 30));
  EXPECT_EQ(TextAt(0, 47, 117), "Março");
  EXPECT_EQ(TextAt(0, 47, 150), "2024");
}

TEST_F(FeruntoBranchGuideTest, DravenaThirteenthItemOpensASecondPage) {
  AddRows(3);
  RunDravena();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(FillLines(0), Range(20, 28));

  output->jobs.clear();
  AddRows(10);
  RunDravena();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 28, 8), "PRODUTO 12");
  EXPECT_EQ(TextAt(1, 17, 8), "PRODUTO 13");
  EXPECT_EQ(FillLines(1), Range(18, 28));
  EXPECT_EQ(TextAt(1, 29, 85), AlinhaDireita("1.000,500", 15));
}

TEST_F(FeruntoBranchGuideTest, DravenaObservationReturnsOnTheLastPageAfterFullPages) {
  AddRows(22, Observation(200));
  RunDravena();
  ASSERT_EQ(Pages(), 3);
  EXPECT_EQ(TextAt(0, 26, 8), "PRODUTO 10");
  EXPECT_EQ(TextAt(0, 27, 8), Observation(120));
  EXPECT_EQ(TextAt(1, 17, 8), "PRODUTO 11");
  EXPECT_EQ(TextAt(1, 28, 8), "PRODUTO 22");
  EXPECT_EQ(FillLines(2), Range(17, 26));
  EXPECT_EQ(TextAt(2, 27, 8), Observation(120));
  EXPECT_EQ(TextAt(2, 28, 8), Observation(200).substr(120));
  EXPECT_EQ(TextAt(2, 29, 85), AlinhaDireita("0,000", 15));
}

TEST_F(FeruntoBranchGuideTest, DravenaInedibleMovesTheTransportOnItemPagesAndTheLastPage) {
  Comestivel(false);
  ImprimeDados(1);
  AddRows(13);
  RunDravena();
  ASSERT_EQ(Pages(), 2);
  for (int page : {0, 1}) {
    EXPECT_EQ(TextAt(page, 39, 37), "ROD: ABC1234");
    EXPECT_EQ(TextAt(page, 47, 117), "Março");
    EXPECT_EQ(TextAt(page, 47, 150), "2024");
  }

  // The edible guide keeps the transport at 34 and moves the last year left.
  output->jobs.clear();
  Comestivel(true);
  RunDravena();
  EXPECT_EQ(TextAt(0, 39, 34), "ROD: ABC1234");
  EXPECT_EQ(TextAt(0, 47, 150), "2024");
  EXPECT_EQ(TextAt(1, 47, 148), "2024");
}

TEST_F(FeruntoBranchGuideTest, DravenaInedibleKeepsTheTransportLeftWhenTheObservationCarriesOn) {
  Comestivel(false);
  // Longer than eight lines: it follows the two items down the page and carries on to a second.
  AddRows(2, Observation(1300));
  RunDravena();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 19, 8), Observation(120));
  EXPECT_EQ(TextAt(0, 39, 34), "ROD: ABC1234");
  EXPECT_EQ(FillLines(1), std::vector<int>{17});
  EXPECT_EQ(TextAt(1, 18, 8), Observation(1300).substr(1200));
  EXPECT_EQ(TextAt(1, 39, 37), "ROD: ABC1234");
}

TEST_F(FeruntoBranchGuideTest, HelvaroPrintsEighteenItemsFromLineSixteen) {
  AddRows(5, Observation(100));
  RunHelvaro();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 16, 8), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 20, 8), "PRODUTO 5");
  EXPECT_EQ(FillLines(0), Range(21, 32));
  EXPECT_EQ(TextAt(0, 33, 8), Observation(100));
  EXPECT_EQ(TextAt(0, 35, 80), AlinhaDireita("5.002,500", 15));
  EXPECT_EQ(TextAt(0, 37, 106), "FRIGORIFICO FERUNTO");
  EXPECT_EQ(TextAt(0, 43, 36), "ROD: ABC1234/DEF5678");
  EXPECT_EQ(TextAt(0, 47, 99), "02");
  EXPECT_EQ(TextAt(0, 50, 115), "Março");

  output->jobs.clear();
  ClearRows();
  AddRows(18);
  RunHelvaro();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 33, 8), "PRODUTO 18");
}

TEST_F(FeruntoBranchGuideTest, HelvaroEdibleDatesThePageTheObservationCarriesOnToOneLineLower) {
  ImprimeDados(1);
  AddRows(35, Observation(100));
  RunHelvaro();
  ASSERT_EQ(Pages(), 3);
  EXPECT_EQ(TextAt(0, 32, 8), "PRODUTO 17");
  EXPECT_EQ(TextAt(0, 33, 8), Observation(100));
  EXPECT_EQ(TextAt(1, 16, 8), "PRODUTO 18");
  EXPECT_EQ(TextAt(1, 33, 8), "PRODUTO 35");
  EXPECT_EQ(TextAt(1, 51, 115), "Março");
  EXPECT_EQ(TextAt(1, 51, 150), "2024");
  EXPECT_EQ(FillLines(2), Range(16, 32));
  EXPECT_EQ(TextAt(2, 33, 8), Observation(100));
  EXPECT_EQ(TextAt(2, 35, 80), AlinhaDireita("0,000", 15));
  EXPECT_EQ(TextAt(2, 50, 115), "Março");
  EXPECT_EQ(TextAt(2, 50, 148), "2024");
}

TEST_F(FeruntoBranchGuideTest, HelvaroTaggedStatementsCheckAndStampAsTheOthers) {
  AddRows(2);
  RunHelvaro();
  EXPECT_EQ(db.Scalar("SELECT tipo_documento || '/' || numero_documento FROM korva_pcp.lote_entrada "
                      "WHERE id_lote_entrada = 3000").AsString(),
            "G/4711");
  EXPECT_TRUE(db.Scalar("SELECT tipo_documento FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 3001").IsNull());

  output->jobs.clear();
  db.Execute("DELETE korva_ven.item_saida_produto");
  driver.ExpectMessage("Não há produtos para imprimir!", mrOk);
  EXPECT_THROW(RunHelvaro(), EAbort);
}

// A certificate of the full shape stamps the lots of every row's order and product as its row
// comes up, not only the first row's.
TEST_F(FeruntoBranchGuideTest, FullShapeStampingEveryRowCoversEachRowsProduct) {
  static const layouts::ClosingBlockPositions kAt{};
  static const layouts::FullShapeLayout kCertificado{
      .printer = &TF_CertificadoInspecao::RDprint1,
      .geometry = std::nullopt,
      .programTag = "",
      .lotStamp = layouts::LotStamp::EveryRow,
      .font = print::Fonte::comp17,
      .firstItemLine = 17,
      .columnOffset = 0,
      .items = {.description = 8, .weight = 80, .quantity = 103, .packing = 122},
      .weightWidth = 15,
      .quantityWidth = 10,
      .observationWidth = 120,
      .observationColumn = 8,
      .cityWidth = 30,
      .transportPrefix = "ROD: ",
      .transportField = "PLACAS",
      .emissionFallback = layouts::EmissionFallback::Today,
      .edible = {.blockLines = 18, .closing = kAt},
      .inedible = {.blockLines = 17, .closing = kAt},
  };
  AddRow({.descricao = "CARNE"});
  AddRow({.descricao = "SEBO", .produto = 7});
  form.AdrockRadioGroup1.ItemIndex = 1;
  Run([](TF_CertificadoInspecao** f) { layouts::ImprimeFormaCompleta(kCertificado, **f); });
  for (int lot : {3000, 3002})
    EXPECT_EQ(db.Scalar("SELECT tipo_documento || '/' || numero_documento FROM korva_pcp.lote_entrada "
                        "WHERE id_lote_entrada = " + std::to_string(lot)).AsString(),
              "C/4711");
  EXPECT_TRUE(db.Scalar("SELECT tipo_documento FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 3001").IsNull());
}

}  // namespace
}  // namespace korva::test
