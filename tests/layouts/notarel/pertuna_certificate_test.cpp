// The Pertuna sanitary certificate: its own page once the goods are known, the edible item area
// from line 20 and the inedible one from line 24 with their observation budgets, the fixed sender,
// the origin that ignores the typed S.I.F., the truck's plate, the dates of the page-break blocks,
// and the lots stamped row by row.
#include "certificate_fixture.h"
#include "frame/utils/string_utils.h"
#include "layouts/notarel/impressao_certificado_sanitario_pertuna.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace korva::test {
namespace {

// One unused item line as the certificate prints it: 120 characters from column 8, the same width
// at which an observation is split.
const std::string kFill(120, 'x');

class PertunaCertificateTest : public CertificateTest {
 protected:
  PertunaCertificateTest() { form.AdrockRadioGroup1.ItemIndex = 1; }

  void RunPertuna() { Run(&Impressao_Certificado_Sanitario_Pertuna); }
  std::vector<int> FillLines(int page) const { return LinesWith(page, 8, kFill); }
  // Items, fills and observations all start at column 8, so items are told apart by the "PRODUTO "
  // prefix. Rows a test describes otherwise, such as "CARNE", are not counted.
  std::vector<int> ItemLines(int page) const {
    std::vector<int> lines;
    for (int line : LinesAt(page, 8))
      if (TextAt(page, line, 8)->rfind("PRODUTO ", 0) == 0) lines.push_back(line);
    return lines;
  }
};

TEST_F(PertunaCertificateTest, WritesItsPageOnceTheGoodsAreKnown) {
  AddRows(1);
  RunPertuna();
  EXPECT_EQ(form.RDprint1.TamanhoQteLinhas, 57);
  EXPECT_EQ(form.RDprint1.TamanhoQteColunas, 155);
  EXPECT_EQ(form.RDprint1.TamanhoQteLPP, print::TamanhoLPP::Oito);
  EXPECT_EQ(form.RDprint1.FonteTamanhoPadrao, print::FonteTamanho::S20cpp);

  // An order without invoiced goods stops before the page is touched and stamps nothing.
  output->jobs.clear();
  // These values differ from the 57 lines and S20cpp that the first run set, so a page setup done
  // before the check for goods would show.
  form.RDprint1.TamanhoQteLinhas = 66;
  form.RDprint1.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
  // Clears what the first run stamped; MAX skips NULLs, so the last check passes only if the
  // second run stamped no lot at all.
  db.Execute("UPDATE korva_pcp.lote_entrada SET tipo_documento = NULL");
  db.Execute("DELETE FROM korva_ven.item_saida_produto");
  driver.ExpectMessage("Não há produtos para imprimir!", mrOk);
  EXPECT_THROW(RunPertuna(), EAbort);
  EXPECT_EQ(form.RDprint1.TamanhoQteLinhas, 66);
  EXPECT_EQ(form.RDprint1.FonteTamanhoPadrao, print::FonteTamanho::S17cpp);
  EXPECT_TRUE(db.Scalar("SELECT MAX(tipo_documento) FROM korva_pcp.lote_entrada").IsNull());
}

TEST_F(PertunaCertificateTest, EdibleCertificateOfFiveRowsAndItsClosingBlock) {
  form.edit_remetente.Text = "REMETENTE DIGITADO";
  form.EdtSIF.Text = "5555";
  form.edGrau1.Text = "-18";
  form.AdrockDateTimeEdit3.Time = EncodeTime(6, 30, 0);
  AddRows(5);
  RunPertuna();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(ItemLines(0), Range(20, 24));
  EXPECT_EQ(TextAt(0, 20, 80), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 20, 103), AlinhaDireita("10,00", 10));
  EXPECT_EQ(TextAt(0, 20, 122), "CAIXAS");
  EXPECT_EQ(FillLines(0), Range(25, 35));
  EXPECT_EQ(FontAt(0, 20, 8), print::FontSet(print::Fonte::comp17));

  EXPECT_EQ(TextAt(0, 37, 30), "101/102");
  EXPECT_EQ(TextAt(0, 37, 60), "A");
  EXPECT_EQ(TextAt(0, 37, 80), AlinhaDireita("5.002,500", 15));
  EXPECT_EQ(TextAt(0, 37, 103), AlinhaDireita("50,00", 10));
  EXPECT_EQ(TextAt(0, 37, 122), "-18 GRAUS");
  EXPECT_EQ(TextAt(0, 40, 37), "CAMPINAS");
  EXPECT_EQ(TextAt(0, 40, 106), "FRIGORIFICO PERTUNA LTDA");
  EXPECT_EQ(TextAt(0, 41, 37), "FERUNTO");
  EXPECT_EQ(TextAt(0, 41, 110), "MERCADO CENTRAL");
  EXPECT_EQ(TextAt(0, 43, 49), "SIF - 1234");
  EXPECT_EQ(TextAt(0, 43, 110), "TRANSPORTES SUL");
  EXPECT_EQ(TextAt(0, 44, 36), "ROD: ABC1234");
  EXPECT_EQ(TextAt(0, 44, 49), TimeToStr(EncodeTime(6, 30, 0)));
  EXPECT_EQ(TextAt(0, 44, 106), "SAO PAULO");
  EXPECT_EQ(TextAt(0, 45, 106), "L-99");
  EXPECT_EQ(TextAt(0, 47, 88), "02");
  EXPECT_EQ(TextAt(0, 53, 64), AlinhaDireita("CAMPINAS", 30));
  EXPECT_EQ(TextAt(0, 53, 101), "02");
  EXPECT_EQ(TextAt(0, 53, 115), "Janeiro");
  EXPECT_EQ(TextAt(0, 53, 150), "2024");
}

// With CheckBox2 checked, the sender and origin come from the transfer fields instead of the fixed
// sender and the "SIF - " text. Grades, seal time and copies are left at zero or untouched, and
// each must then print nothing rather than a zero.
TEST_F(PertunaCertificateTest, TheTransferSplitNamesTheSenderAndLeftOutParts) {
  form.CheckBox2.Checked = true;
  form.edtRemetente.Text = "REMETENTE DA TRANSFERENCIA";
  form.edtEstabelecimentoOrigem.Text = "ORIGEM DA TRANSFERENCIA";
  form.edVias.Value = 0;
  AddRows(1);
  RunPertuna();
  EXPECT_EQ(TextAt(0, 40, 106), "REMETENTE DA TRANSFERENCIA");
  EXPECT_EQ(TextAt(0, 43, 49), "ORIGEM DA TRANSFERENCIA");
  EXPECT_EQ(TextAt(0, 37, 122), std::nullopt);  // grades "0"
  EXPECT_EQ(TextAt(0, 44, 49), std::nullopt);   // no seal time
  EXPECT_EQ(TextAt(0, 47, 88), std::nullopt);   // no copies
}

// 130 characters of observation keep two lines: the first page holds 14 items.
TEST_F(PertunaCertificateTest, EdibleObservationBudgetAcrossPages) {
  const std::string obs = Observation(130);
  // Both lists have one entry per expected page, so the size of `items` is also the expected page
  // count; an empty entry means the page has no such lines.
  struct Case {
    int rows;
    std::vector<std::vector<int>> items;
    std::vector<std::vector<int>> fills;
  };
  // Two of the 16 lines are kept on the first page, leaving 14 for items. With 20 rows the other 6
  // go on page two and the observation closes it. With 30 rows the remaining 16 fill page two
  // completely, so the observation needs a third page that has no items.
  const std::vector<Case> cases = {
      {3, {Range(20, 22)}, {Range(23, 33)}},
      {14, {Range(20, 33)}, {{}}},
      {20, {Range(20, 33), Range(20, 25)}, {{}, Range(26, 33)}},
      {30, {Range(20, 33), Range(20, 35), {}}, {{}, {}, Range(20, 33)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    output->jobs.clear();
    ClearRows();
    AddRows(c.rows, obs);
    RunPertuna();
    ASSERT_EQ(Pages(), static_cast<int>(c.items.size()));
    for (int page = 0; page < Pages(); ++page) {
      SCOPED_TRACE(page);
      EXPECT_EQ(ItemLines(page), c.items[page]);
      EXPECT_EQ(FillLines(page), c.fills[page]);
      const bool observationHere = page == 0 || page == Pages() - 1;
      EXPECT_EQ(LinesWith(page, 8, obs.substr(0, 120)), observationHere ? std::vector<int>{34} : std::vector<int>{});
      EXPECT_EQ(LinesWith(page, 8, obs.substr(120)), observationHere ? std::vector<int>{35} : std::vector<int>{});
    }
  }
  // Reads the output of the 30-row case, which therefore has to stay last in the list: its third
  // page has no items and closes with a zero weight.
  EXPECT_EQ(TextAt(2, 37, 80), AlinhaDireita("0,000", 15));
}

TEST_F(PertunaCertificateTest, InedibleCertificateHasElevenItemLinesFromLineTwentyFour) {
  Comestivel(false);
  AddRows(12);
  RunPertuna();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(ItemLines(0), Range(24, 34));
  EXPECT_EQ(TextAt(0, 24, 78), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 24, 100), AlinhaDireita("10,00", 10));
  EXPECT_EQ(TextAt(0, 24, 119), "CAIXAS");
  EXPECT_EQ(ItemLines(1), std::vector<int>{24});
  EXPECT_EQ(FillLines(1), Range(25, 34));
  EXPECT_EQ(TextAt(0, 36, 78), AlinhaDireita("11.005,500", 15));
  EXPECT_EQ(TextAt(0, 36, 100), AlinhaDireita("110,00", 10));
  EXPECT_EQ(TextAt(0, 39, 37), "CAMPINAS");
  EXPECT_EQ(TextAt(0, 39, 106), "FRIGORIFICO PERTUNA LTDA");
  EXPECT_EQ(TextAt(0, 41, 106), "MERCADO CENTRAL");
  EXPECT_EQ(TextAt(0, 43, 106), "TRANSPORTES SUL");
  EXPECT_EQ(TextAt(0, 45, 36), "ROD: ABC1234");
  EXPECT_EQ(TextAt(0, 45, 106), "SAO PAULO");
  EXPECT_EQ(TextAt(0, 47, 110), "L-99");
  EXPECT_EQ(TextAt(0, 50, 88), "02");
  EXPECT_EQ(TextAt(1, 53, 52), AlinhaDireita("CAMPINAS", 30));
  EXPECT_EQ(TextAt(1, 53, 86), "02");
  EXPECT_EQ(TextAt(1, 53, 105), "Janeiro");
  EXPECT_EQ(TextAt(1, 53, 140), "2024");
}

// Goods without an edible flag count as inedible.
TEST_F(PertunaCertificateTest, GoodsWithoutAnEdibleFlagPrintTheInedibleForm) {
  db.Execute("UPDATE korva_ven.produto SET comestivel = NULL WHERE sequencial_produto = 5");
  AddRows(1);
  RunPertuna();
  EXPECT_EQ(ItemLines(0), std::vector<int>{24});
}

// Without an observation all 16 lines hold items, so row 17 forces the break and page one weighs
// 16 x 1.000,5 = 16.008 kg. Only row 17 gets the notes "999", yet they print in the first page's
// block: by the time it is written, the notes are those of the row that caused the break.
TEST_F(PertunaCertificateTest, TheFirstPagesBlockCarriesItsTotalsAndTheNextRowsNotes) {
  AddRows(17);
  db.Execute("UPDATE relatorio_certificado SET notas = '999' WHERE ordem = 17");
  RunPertuna();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 37, 80), AlinhaDireita("16.008,000", 15));
  EXPECT_EQ(TextAt(0, 37, 30), "999");
  EXPECT_EQ(ItemLines(1), std::vector<int>{20});
  EXPECT_EQ(TextAt(1, 37, 80), AlinhaDireita("1.000,500", 15));
}

// An edible certificate dates its page-break blocks by today's date unless the company prints its
// data, and its last block by the emission date; an inedible one always takes the emission date.
TEST_F(PertunaCertificateTest, PageBreakBlocksOfEdibleGoodsFollowThePrintDataSwitch) {
  struct Case {
    bool edible;
    int dados;
    const char* firstMonth;
  };
  const std::vector<Case> cases = {
      {true, 0, "Março"}, {true, 1, "Janeiro"}, {false, 0, "Janeiro"}, {false, 1, "Janeiro"}};
  // Seventeen rows give two pages on either form, 16 + 1 edible or 11 + 6 inedible, so each case
  // has one page-break block and one last block to compare. The rows stay in place; only the flag
  // and the switch change.
  AddRows(17);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edible ? "edible " : "inedible ") + std::to_string(c.dados));
    output->jobs.clear();
    Comestivel(c.edible);
    ImprimeDados(c.dados);
    RunPertuna();
    ASSERT_EQ(Pages(), 2);
    // The inedible form prints the month ten columns further left.
    const int monthColumn = c.edible ? 115 : 105;
    EXPECT_EQ(TextAt(0, 53, monthColumn), c.firstMonth);
    EXPECT_EQ(TextAt(1, 53, monthColumn), "Janeiro");
  }
}

// Nothing was kept for an observation only the last row brings: it goes on one more page.
TEST_F(PertunaCertificateTest, AnObservationOnlyTheLastRowBringsPrintsOnAFurtherPage) {
  AddRows(2);
  AddRow({.descricao = "PRODUTO 3", .observacao = "FIM DA CARGA"});
  RunPertuna();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(FillLines(0), Range(23, 35));
  EXPECT_EQ(TextAt(1, 20, 8), "FIM DA CARGA");
  EXPECT_TRUE(FillLines(1).empty());
  EXPECT_EQ(TextAt(1, 37, 80), AlinhaDireita("0,000", 15));
}

// The rows name different products, so both 3000 and 3002 must be stamped; lot 3001 must stay
// NULL, which rules out a stamp on the whole table.
TEST_F(PertunaCertificateTest, EveryRowStampsItsProductsLots) {
  AddRow({.descricao = "CARNE"});
  AddRow({.descricao = "SEBO", .produto = 7});
  RunPertuna();
  for (int lot : {3000, 3002})
    EXPECT_EQ(db.Scalar("SELECT tipo_documento || '/' || numero_documento FROM korva_pcp.lote_entrada "
                        "WHERE id_lote_entrada = " + std::to_string(lot)).AsString(),
              "C/4711");
  EXPECT_TRUE(db.Scalar("SELECT tipo_documento FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 3001").IsNull());
}

}  // namespace
}  // namespace korva::test
