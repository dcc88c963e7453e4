// The Quendara guide: blocks of 22 lines from line 15 at columns moved 5 to the left, the item's
// validity under it when the host's box is checked, "CONTINUA..." on the line the items reached,
// the memo's text in lines of 150 padded with "*" and the closing block at lines 38 to 51.
#include "certificate_fixture.h"
#include "frame/utils/string_utils.h"
#include "layouts/notarel/impressao_guia_transito_quendara.h"
#include "platform/base/datetime.h"

namespace korva::test {
namespace {

class QuendaraGuideTest : public CertificateTest {
 protected:
  // Selects order 10 through IN-list 0 before any guide runs.
  QuendaraGuideTest() { db.Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, 10)"); }
  // Identical rows let a test find or count all items, or all validity lines, by a single text.
  void AddValidRows(int count, const std::string& validade) {
    for (int i = 0; i < count; ++i) AddRow({.descricao = "ITEM", .validade = validade});
  }
};

// With validity lines each item takes two lines: items at 15, 17 and so on to 35, the eleventh
// validity at 36 and the mark at 37. Without them, 21 items fill 15 to 35 and the mark goes on 36.
// The page weights follow, 11 x 1.000,5 = 11.005,5 and 21 x 1.000,5 = 21.010,5.
TEST_F(QuendaraGuideTest, ValidityLinesHalveTheItemsOfAPage) {
  struct Case {
    bool checked;
    int itemsFirstPage;  // items on a page closed before a further item
    int lastItemLine;
  };
  for (const Case& c : {Case{true, 11, 35}, Case{false, 21, 35}}) {
    SCOPED_TRACE(c.checked);
    output->jobs.clear();
    ClearRows();
    // One row more than the first page takes, so page two always starts with a single item and the
    // rest of its block is stars.
    AddValidRows(c.itemsFirstPage + 1, "VALIDADE: 30/06/2024");
    form.CheckBox1.Checked = c.checked;
    Run(&ImpressaoGuiaTransitoQuendara);
    ASSERT_EQ(Pages(), 2);
    EXPECT_EQ(LinesAt(0, 7).back(), c.checked ? 36 : 35);
    EXPECT_EQ(LinesWith(0, 7, "ITEM").size(), static_cast<size_t>(c.itemsFirstPage));
    EXPECT_EQ(LinesWith(0, 7, "ITEM").back(), c.lastItemLine);
    // "CONTINUA..." on the line the items reached.
    EXPECT_EQ(TextAt(0, c.checked ? 37 : 36, 135), "CONTINUA...");
    EXPECT_EQ(TextAt(0, 38, 93), AlinhaDireita(c.checked ? "11.005,500" : "21.010,500", 15));
    EXPECT_EQ(TextAt(1, 15, 7), "ITEM");
    const std::string validity = "VALIDADE: 30/06/2024" + std::string(130, '*');
    if (c.checked) {
      EXPECT_EQ(TextAt(0, 16, 7), validity);
      EXPECT_EQ(TextAt(1, 16, 7), validity);
      EXPECT_EQ(LinesWith(1, 7, std::string(150, '*')), Range(17, 36));
    } else {
      EXPECT_EQ(TextAt(0, 36, 7), std::nullopt);
      EXPECT_EQ(LinesWith(1, 7, std::string(150, '*')), Range(16, 36));
    }
  }
}

// A validity of 160 characters is already past the 150 to which shorter ones are padded, so it
// prints whole on one line, neither cut nor wrapped. The observation then starts on the next line,
// and the text in edObsGeral must not appear.
TEST_F(QuendaraGuideTest, LongValidityHasNoStarsAndTheMemoAloneIsTheObservation) {
  AddValidRows(1, Observation(160));
  form.CheckBox1.Checked = true;
  form.edObsGeral.Text = "IGNORADA";
  form.Memo1.Text = "CARGA";
  Run(&ImpressaoGuiaTransitoQuendara);
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 16, 7), Observation(160));
  EXPECT_EQ(TextAt(0, 17, 7), "OBS: CARGA" + std::string(140, '*'));
  EXPECT_EQ(LinesWith(0, 7, std::string(150, '*')), Range(18, 36));
}

// The typed sender and emission date are printed, while the consignee comes from the rows and is
// also left in the form as its reference value.
TEST_F(QuendaraGuideTest, ClosingBlockAtFixedLinesWithTheReferenceValuesAndEmissionDate) {
  AddRows(2);
  form.edVias.Value = 0;
  form.edit_remetente.Text = "REMETENTE DIGITADO";
  form.edit_data_emissao.Date = EncodeDate(2023, 11, 5);
  Run(&ImpressaoGuiaTransitoQuendara);
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 15, 7), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 15, 93), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 15, 113), AlinhaDireita("10,00", 9));
  EXPECT_EQ(TextAt(0, 15, 130), "CAIXAS");
  EXPECT_EQ(TextAt(0, 38, 20), "101/102");
  EXPECT_EQ(TextAt(0, 38, 78), "A");
  EXPECT_EQ(TextAt(0, 38, 93), AlinhaDireita("2.001,000", 15));
  EXPECT_EQ(TextAt(0, 38, 113), std::nullopt);  // no quantity total
  EXPECT_EQ(TextAt(0, 38, 130), "0 GRAUS");
  EXPECT_EQ(TextAt(0, 41, 29), "CAMPINAS");
  EXPECT_EQ(TextAt(0, 41, 96), "REMETENTE DIGITADO");
  EXPECT_EQ(TextAt(0, 42, 28), "FERUNTO");
  EXPECT_EQ(TextAt(0, 42, 98), "MERCADO CENTRAL");
  EXPECT_EQ(TextAt(0, 43, 35), "FERUNTO - S.I.F 1234");
  EXPECT_EQ(TextAt(0, 43, 95), "TRANSPORTES SUL");
  EXPECT_EQ(TextAt(0, 44, 28), "CAMINHAO BAU");
  EXPECT_EQ(TextAt(0, 44, 93), "SAO PAULO");
  EXPECT_EQ(TextAt(0, 46, 25), "L-99");
  // Checks column 94 on the whole page, so a copies number on any line would fail.
  EXPECT_TRUE(LinesAt(0, 94).empty());  // no copies at 0
  EXPECT_EQ(TextAt(0, 51, 67), AlinhaDireita("CAMPINAS", 24));
  EXPECT_EQ(FontAt(0, 51, 67), print::FontSet(print::Fonte::normal));
  EXPECT_EQ(TextAt(0, 51, 115), "05");
  EXPECT_EQ(TextAt(0, 51, 152), "2023");
  EXPECT_EQ(form.Consignatario_Primeiro, "MERCADO CENTRAL");

  // The second print reuses the same rows. A date of 0 counts as not typed, so the day and year no
  // longer come from the field, and with both flags set "DIVERSOS" replaces the consignee and the
  // destination.
  output->jobs.clear();
  form.edit_data_emissao.Date = 0;
  form.ImprimeDiversos = true;
  form.ChecouDiversos = true;
  Run(&ImpressaoGuiaTransitoQuendara);
  EXPECT_EQ(TextAt(0, 42, 98), "DIVERSOS");
  EXPECT_EQ(TextAt(0, 44, 93), "DIVERSOS");
  EXPECT_EQ(TextAt(0, 51, 115), "15");
  EXPECT_EQ(TextAt(0, 51, 152), "2024");
}

}  // namespace
}  // namespace korva::test
