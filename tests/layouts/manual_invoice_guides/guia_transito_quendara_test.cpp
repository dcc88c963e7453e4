// The Quendara transit guide: 22 items from line 15, the form's Quendara block, the break before the
// observation marked "CONTINUA..." at column 120 of the last item line, and the joined rows of 150
// padded and filled with '*'.
#include <gtest/gtest.h>

#include <string>

#include "frame/utils/string_utils.h"
#include "guia_transito_avulso_fixture.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"

namespace korva::test {
namespace {

class GuiaQuendaraTest : public GuiaTransitoAvulsoFixture {
 protected:
  void Imprime() { Guia("ex_impressao_guia_transito_Quendara", &ImpressaoGuiaTransitoAvulsoQuendara); }
};

TEST_F(GuiaQuendaraTest, AFullBlockClosesOnItsPageOrBreaksBeforeTheObservation) {
  Items(22);
  Imprime();
  EXPECT_EQ(form->RDprint1.TamanhoQteLinhas, 64);
  EXPECT_EQ(form->RDprint1.TamanhoQteColunas, 160);
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 15, 7), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 36, 7), "PRODUTO 22");
  EXPECT_EQ(TextAt(0, 15, 93), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 15, 113), AlinhaDireita("10,00", 10));
  EXPECT_EQ(TextAt(0, 15, 130), "CAIXAS");
  EXPECT_EQ(TextAt(0, 38, 25), "70");  // the form's Quendara block
  EXPECT_EQ(TextAt(0, 36, 120), std::nullopt);

  form->Memo1->SetText("MANTER\r\nCONGELADO");
  Imprime();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 36, 120), "CONTINUA..");  // up to the last item's next column
  const std::string obs = "OBS: MANTER CONGELADO";
  EXPECT_EQ(TextAt(1, 15, 7), obs + Replicar('*', 150 - static_cast<int>(obs.size())));
  EXPECT_EQ(LinesAt(1, 7), Range(15, 36));
  EXPECT_EQ(TextAt(1, 36, 7), Replicar('*', 150));
  EXPECT_EQ(TextAt(1, 38, 25), "70");
}

TEST_F(GuiaQuendaraTest, ObservationRowsOf150) {
  Items(1);
  const std::string a150 = "OBS: " + std::string(145, 'A');
  form->Memo1->SetText(std::string(145, 'A'));
  Imprime();
  EXPECT_EQ(TextAt(0, 16, 7), a150);
  EXPECT_EQ(TextAt(0, 17, 7), Replicar('*', 150));
  form->Memo1->SetText(std::string(146, 'A'));
  Imprime();
  EXPECT_EQ(TextAt(0, 16, 7), a150);
  EXPECT_EQ(TextAt(0, 17, 7), "A" + Replicar('*', 149));
  EXPECT_EQ(LinesAt(0, 7), Range(15, 36));
}

TEST_F(GuiaQuendaraTest, TheTwentyThirdItemContinuesOnTheLastItemLine) {
  Items(23);
  Imprime();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 36, 120), "CONTINUA..");  // up to the last item's next column
  EXPECT_EQ(TextAt(1, 15, 7), "PRODUTO 23");
  EXPECT_EQ(TextAt(1, 16, 7), Replicar('*', 150));
  EXPECT_DOUBLE_EQ(form->Total_Peso, 1000.5);
}

}  // namespace
}  // namespace korva::test
