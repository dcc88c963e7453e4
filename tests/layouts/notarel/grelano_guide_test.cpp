// The Grelano guides on the in-line shape: blocks of 10 (Vintara 14) items from line 15 on
// RDprint2 at 17 cpi, one "*" line, the memo joined with the order's certificate observation and
// printed justified to 72 behind "OBS:", the memo set back afterwards, and closing blocks that name
// the plant by its S.I.F.
#include "certificate_fixture.h"
#include "frame/korva_text.h"
#include "frame/utils/string_utils.h"
#include "layouts/notarel/impressao_guia_transito_grelano.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::test {
namespace {

// Each test seeds report rows, sets form fields, runs one layout on RDprint2 and then checks the
// recorded job by zero-based page, line and column. The layout under test is a plain function over
// the form, so whatever a test leaves in the form's boxes and memo is input to the next run in the
// same test. Expected totals come from the fixture's rows, which weigh 1.000,500 and hold 10,00
// each.
class GrelanoGuideTest : public CertificateTest {
 protected:
  // This one-argument overload hides the base class's Run, so the base call has to be qualified.
  // Without an argument the plain Grelano layout runs; the Vintara tests pass theirs.
  void Run(void (*layout)(TF_CertificadoInspecao**) = &Impressao_Guia_Transito_Grelano) {
    CertificateTest::Run(layout, &TF_CertificadoInspecao::RDprint2);
  }
  // Collects every text placed at the position, in print order, so that a label printed twice on
  // the same spot shows up as two entries. An index past the last page throws from at().
  std::vector<std::string> TextsAt(int page, int line, int column) const {
    std::vector<std::string> texts;
    for (const print::Placement& p : Job().pages.at(page).placements)
      if (p.line == line && p.column == column) texts.push_back(p.text);
    return texts;
  }
};

TEST_F(GrelanoGuideTest, PageOfTenItemsThenTheNextRowWithItsStarLineAndTotals) {
  // Starts from another font size, so the S17cpp check after the run proves that the layout sets
  // it itself.
  form.RDprint2.FonteTamanhoPadrao = print::FonteTamanho::S10cpp;
  AddRows(11);
  Run();
  EXPECT_EQ(form.RDprint2.FonteTamanhoPadrao, print::FonteTamanho::S17cpp);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 15, 6), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 24, 6), "PRODUTO 10");
  EXPECT_EQ(TextAt(0, 24, 70), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 24, 90), AlinhaDireita("10,00", 9));
  EXPECT_EQ(TextAt(0, 24, 110), "CAIXAS");
  EXPECT_TRUE(LinesWith(0, 6, std::string(74, '*')).empty());
  EXPECT_EQ(TextAt(0, 25, 22), "101/102");
  EXPECT_EQ(TextAt(0, 25, 52), "A");
  // Ten rows of 1.000,500 make 10.005,000. Totals belong to the page: the second page shows
  // 1.000,500 for its single row, not the running 11.005,500.
  EXPECT_EQ(TextAt(0, 25, 70), AlinhaDireita("10.005,000", 15));
  EXPECT_EQ(TextAt(0, 25, 90), AlinhaDireita("100,00", 9));
  EXPECT_EQ(TextAt(0, 25, 110), "Temp.: 0 GRAUS");
  EXPECT_EQ(TextAt(0, 27, 90), "1234 - FRIGORIFICO FERUNTO");
  EXPECT_EQ(TextAt(0, 28, 25), "GRELANO - S.I.F.: 1234");
  EXPECT_EQ(TextAt(0, 28, 90), "MERCADO CENTRAL");
  EXPECT_EQ(TextAt(0, 29, 90), "1234 - TRANSPORTES SUL");
  EXPECT_EQ(TextAt(0, 30, 50), "ABC1234");
  EXPECT_EQ(TextAt(0, 30, 90), "SAO PAULO");
  EXPECT_EQ(TextAt(0, 31, 35), std::nullopt);  // no seal time
  EXPECT_EQ(TextAt(0, 31, 90), "L-99 / S.I.F 1234");
  EXPECT_EQ(TextAt(0, 35, 54), "CAMPINAS");
  EXPECT_EQ(FontAt(0, 35, 54), print::FontSet(print::Fonte::normal));
  // The emission date of the first row.
  EXPECT_EQ(TextAt(0, 35, 91), "02");
  // The plain guide prints a two-digit year, while the Vintara guide prints all four digits.
  EXPECT_EQ(TextAt(0, 35, 132), "24");
  EXPECT_EQ(TextAt(1, 15, 6), "PRODUTO 11");
  EXPECT_EQ(TextAt(1, 16, 6), std::string(74, '*'));
  EXPECT_EQ(FontAt(1, 16, 6), print::FontSet(print::Fonte::normal));
  EXPECT_EQ(TextAt(1, 25, 70), AlinhaDireita("1.000,500", 15));
}

TEST_F(GrelanoGuideTest, MemoCarriesTheOrdersObservationForThePrintOnlyAndTheOverridesApply) {
  AddRows(1, "MANTER CONGELADO");
  // The closing blank is what separates the memo from the order's observation in the joined line.
  // It must also survive the run, since the memo is compared with the blank still in place.
  form.Memo1.Text = "CARGA LACRADA ";
  form.edit_remetente.Text = "OUTRO REMETENTE";
  form.edit_data_emissao.Date = EncodeDate(2023, 11, 5);
  form.AdrockDateTimeEdit3.Time = EncodeTime(6, 30, 0, 0);
  form.edtPontoEmbarque.Text = "PONTO DE EMBARQUE MUITO LONGO";
  form.CheckBox2.Checked = true;
  form.edtEmbarcador.Text = "EMBARCADOR DA TRANSFERENCIA";
  Run();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 16, 6), std::string(74, '*'));
  EXPECT_EQ(TextsAt(0, 17, 6), std::vector<std::string>{"OBS:"});
  EXPECT_EQ(TextAt(0, 17, 12), " " + JustificaTexto("CARGA LACRADA MANTER CONGELADO", 72));
  EXPECT_EQ(form.Memo1.Text, "CARGA LACRADA ");
  // The transfer split replaces whole texts, prefixes included; an empty split box prints nothing.
  EXPECT_EQ(TextAt(0, 27, 90), std::nullopt);
  EXPECT_EQ(TextAt(0, 29, 90), "EMBARCADOR DA TRANSFERENCIA");
  // The boarding point is cut to 21 characters, which ends the text at "MUI".
  EXPECT_EQ(TextAt(0, 35, 54), "PONTO DE EMBARQUE MUI");
  EXPECT_EQ(TextAt(0, 31, 35), TimeToStr(EncodeTime(6, 30, 0, 0)));
  EXPECT_EQ(TextAt(0, 35, 91), "05");
  EXPECT_EQ(TextAt(0, 35, 132), "23");

  // Drops the first job so that the checks below read the second print only.
  output->jobs.clear();
  form.CheckBox2.Checked = false;
  Run();
  // With the split off, the typed sender replaces only the name, and the "1234 - " prefix stays.
  EXPECT_EQ(TextAt(0, 27, 90), "1234 - OUTRO REMETENTE");
}

TEST_F(GrelanoGuideTest, VintaraMovesNotesAndSeriesWhenObservationLinesFillAPage) {
  std::string memo = "PRIMEIRA";
  for (int i = 2; i <= 15; ++i) memo += "\r\nLINHA " + std::to_string(i);
  form.Memo1.Text = memo + "\r\n";
  form.ImprimeDiversos = true;
  form.ChecouDiversos = true;
  AddRows(1);
  db.Execute("DELETE FROM relatorio_certificado");  // an empty report
  form.edit_data_emissao.Date = EncodeDate(2024, 7, 9);
  Run(&Impressao_Guia_Transito_Grelano_Vintara);
  ASSERT_EQ(Pages(), 2);
  EXPECT_TRUE(LinesWith(0, 4, std::string(74, '*')).empty());
  EXPECT_EQ(TextAt(0, 15, 4), "OBS:");
  EXPECT_EQ(FontAt(0, 15, 4), print::FontSet(print::Fonte::normal));
  EXPECT_EQ(TextAt(0, 15, 10), " PRIMEIRA");
  // Justifying to 72 puts all the padding into the single gap: 5 letters, 65 blanks and 2 digits.
  // The leading blank comes on top of the 72. "PRIMEIRA" has no gap to stretch and stays as it is.
  EXPECT_EQ(TextAt(0, 28, 10), " LINHA" + std::string(65, ' ') + "14");
  // The block closing the page of observation lines, then the last one.
  EXPECT_EQ(TextAt(0, 30, 66), AlinhaDireita("0,000", 15));
  EXPECT_EQ(TextAt(0, 30, 85), AlinhaDireita("0,00", 10));
  EXPECT_EQ(TextAt(0, 30, 108), "Temp.: 0 GRAUS");
  // The series sits at column 50 on a page closed because observation lines filled it, and at
  // column 53 in the last block. The next test expects 53 at an item break too.
  EXPECT_EQ(TextAt(0, 30, 50), "A");
  EXPECT_EQ(TextAt(0, 33, 88), "DIVERSOS");
  EXPECT_EQ(TextAt(0, 35, 88), "DIVERSOS");
  EXPECT_EQ(TextAt(0, 40, 75), "09");
  EXPECT_EQ(TextAt(0, 40, 125), "2024");
  EXPECT_EQ(TextAt(1, 15, 4), "OBS:");
  EXPECT_EQ(TextAt(1, 15, 10), " LINHA" + std::string(65, ' ') + "15");
  EXPECT_EQ(TextAt(1, 30, 53), "A");
  EXPECT_TRUE(LinesAt(1, 25).empty());  // no brand line
  // The closing line break added to the memo above is gone after the run: this layout sets back
  // the trimmed text, whereas the plain Grelano test gets its closing blank back.
  EXPECT_EQ(form.Memo1.Text, Trim(memo));
}

TEST_F(GrelanoGuideTest, VintaraHoldsFourteenItemsAndNotesStayInPlaceAtAnItemBreak) {
  AddRows(15);
  Run(&Impressao_Guia_Transito_Grelano_Vintara);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 28, 4), "PRODUTO 14");
  EXPECT_EQ(TextAt(0, 28, 66), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 30, 23), "101/102");
  EXPECT_EQ(TextAt(0, 30, 53), "A");
  EXPECT_EQ(TextAt(0, 30, 85), AlinhaDireita("140,00", 10));
  EXPECT_EQ(TextAt(1, 15, 4), "PRODUTO 15");
  EXPECT_EQ(TextAt(1, 16, 4), std::string(74, '*'));
  EXPECT_EQ(TextAt(1, 40, 125), "2024");
}

}  // namespace
}  // namespace korva::test
