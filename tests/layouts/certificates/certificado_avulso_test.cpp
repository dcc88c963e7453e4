// The manual-invoice certificates over their page frame: a full item block closes without a page
// break, one item more breaks with "CONTINUA..." where the form wants it, the joined remarks pad
// their rows and fill the block with '*', the three-piece remarks print only the pieces their
// length reaches, and METODO_C moves the Lumarte form. Each run prints through the form's own
// print component and closing blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certificado_avulso_fixture.h"
#include "frame/utils/string_utils.h"
#include "layouts/certificates/impressao_certificado_avulso.h"

namespace korva::test {
namespace {

using CertificadoAvulsoTest = CertificadoAvulsoFixture;

TEST_F(CertificadoAvulsoTest, QuendaraFullBlockClosesOnOnePageAndRemarksBreakWithoutContinua) {
  Items(22);
  Run(&ImpressaoCertificadoAvulsoQuendara);
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 15, 7), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 36, 7), "PRODUTO 22");
  EXPECT_EQ(TextAt(0, 15, 93), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 15, 113), AlinhaDireita("10,00", 10));
  EXPECT_EQ(TextAt(0, 15, 130), "CAIXAS");
  EXPECT_EQ(TextAt(0, 38, 25), "70");  // the form's Quendara closing block
  EXPECT_EQ(TextAt(0, 36, 120), std::nullopt);
  EXPECT_EQ(form->Consignatario_Ini, "MERCADO CENTRAL");
  EXPECT_DOUBLE_EQ(form->Total_Peso, 22 * 1000.5);

  // Remarks on a full block: the closing block, a new page, no "CONTINUA...", the padded row
  // and the rest of the block in '*'.
  form->Memo1->SetText("MANTER\r\nCONGELADO");
  Run(&ImpressaoCertificadoAvulsoQuendara);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 36, 120), std::nullopt);
  const std::string obs = "OBS: MANTER CONGELADO";
  EXPECT_EQ(TextAt(1, 15, 7), obs + Replicar('*', 150 - static_cast<int>(obs.size())));
  EXPECT_EQ(LinesAt(1, 7), Range(15, 36));
  EXPECT_EQ(TextAt(1, 36, 7), Replicar('*', 150));
  EXPECT_EQ(TextAt(1, 38, 25), "70");
}

TEST_F(CertificadoAvulsoTest, QuendaraOneItemMoreContinuesOnTheLastItemLine) {
  Items(23);
  Run(&ImpressaoCertificadoAvulsoQuendara);
  ASSERT_EQ(Pages(), 2);
  // The mark stands among the last item's columns: it ends where the next column prints.
  EXPECT_EQ(TextAt(0, 36, 120), "CONTINUA..");
  EXPECT_EQ(TextAt(1, 15, 7), "PRODUTO 23");
  // An empty memo: no "OBS: " row, the block filled with '*'.
  EXPECT_EQ(TextAt(1, 16, 7), Replicar('*', 150));
  EXPECT_EQ(LinesAt(1, 7), Range(15, 36));
}

TEST_F(CertificadoAvulsoTest, LumartePageTotalsAndContinuaAtEveryBreak) {
  Items(11);
  Run(&Impressao_Certificado_Avulso_Lumarte);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 12, 15), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 21, 125), "CONTINUA...");
  // The form's closing block: the first page's ten items, the second page's last one.
  EXPECT_EQ(TextAt(0, 23, 76), AlinhaDireita("10.005,000", 15));
  EXPECT_EQ(TextAt(1, 23, 76), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(1, 12, 15), "PRODUTO 11");
  // An empty memo with room left: only the separator, in the normal font.
  EXPECT_EQ(TextAt(1, 13, 15), Replicar('*', 70));
  EXPECT_EQ(LinesAt(1, 15), (std::vector<int>{12, 13}));
}

TEST_F(CertificadoAvulsoTest, LumarteRemarksPrintThePiecesTheirLengthReaches) {
  Items(1);
  const struct {
    int length;
    int pieces;
  } cases[] = {{1, 0}, {2, 1}, {126, 1}, {127, 2}, {253, 2}, {254, 3}, {400, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    std::string text;
    for (int i = 0; i < c.length; ++i) text += static_cast<char>('A' + i % 26);
    form->Memo1->SetText(text);
    Run(&Impressao_Certificado_Avulso_Lumarte);
    ASSERT_EQ(Pages(), 1);
    // The item, the separator, then the pieces.
    EXPECT_EQ(LinesAt(0, 15), Range(12, 13 + c.pieces));
    if (c.pieces >= 2) {
      EXPECT_EQ(TextAt(0, 14, 15), text.substr(0, 126));
      EXPECT_EQ(TextAt(0, 15, 15), text.substr(126, 126));
    }
  }
}

TEST_F(CertificadoAvulsoTest, LumarteUnderMetodoCStartsLowerAndTenColumnsLeft) {
  MetodoC();
  Items(1);
  Run(&Impressao_Certificado_Avulso_Lumarte);
  EXPECT_EQ(TextAt(0, 13, 5), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 13, 66), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 14, 5), Replicar('*', 70));
}

}  // namespace
}  // namespace korva::test
