// The DalMoro transit guide of a manual invoice: its product check, the item block of 10 from line
// 15 and its page breaks, the break before the observation, the observation's rows and fill, the
// totals written back into the form, and the header/totals block on lines 26 to 36.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "frame/utils/string_utils.h"
#include "guia_transito_avulso_fixture.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"
#include "layouts/services/layout_settings.h"
#include "support/temp_dir.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

// The name that AjustaGeometria turns into the page size, which the first test expects to be 44
// lines by 136 columns.
constexpr const char* kExport = "ex_ImpressaoGuiaTransitoDalMoro";

class GuiaDalMoroTest : public GuiaTransitoAvulsoFixture {
 protected:
  // Sets the page for the export name before running the guide, so a test puts its rows, memo and
  // form fields in place first and then calls this.
  void Imprime() { Guia(kExport, &ImpressaoGuiaTransitoAvulsoDalMoro); }
  // Expected fill text. A full row is 133 stars, which runs from column 4 to column 136, the last
  // one of the page.
  static std::string Estrelas(int n) { return Replicar('*', n); }
};

TEST_F(GuiaDalMoroTest, PrintsOnThePageTheFormSetsForItsName) {
  Items(1);
  Imprime();
  EXPECT_EQ(form->RDprint1.TamanhoQteLinhas, 44);
  EXPECT_EQ(form->RDprint1.TamanhoQteColunas, 136);
  EXPECT_EQ(TextAt(0, 15, 4), "PRODUTO 1");
  // The comparison includes the padding: "1.000,500" has 9 characters, so 6 blanks stand before it
  // in the field of 15.
  EXPECT_EQ(TextAt(0, 15, 76), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 15, 96), AlinhaDireita("10,00", 10));
  EXPECT_EQ(TextAt(0, 15, 113), "CAIXAS");
  EXPECT_TRUE(Em(0, 15, 4, print::Fonte::comp17));
}

TEST_F(GuiaDalMoroTest, AFullBlockWithObservationPutsItOnASecondPageWithTheFirstPagesTotals) {
  Items(10);
  form->Memo1->SetText("MANTER CONGELADO");
  Imprime();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(LinesAt(0, 4), Range(15, 24));
  EXPECT_EQ(TextAt(0, 24, 124), "CONTINUA...");
  EXPECT_EQ(TextAt(0, 26, 76), AlinhaDireita("10.005,000", 15));
  EXPECT_EQ(TextAt(0, 26, 96), AlinhaDireita("100,00", 10));
  const std::string obs = "OBS: MANTER CONGELADO";
  // The observation has 21 characters here, so 112 stars complete its row of 133.
  EXPECT_EQ(TextAt(1, 15, 4), obs + Estrelas(133 - static_cast<int>(obs.size())));
  EXPECT_EQ(LinesAt(1, 4), Range(15, 24));
  for (int line = 16; line <= 24; ++line) EXPECT_EQ(TextAt(1, line, 4), Estrelas(133)) << line;
  // The page of the observation repeats the totals of the last page that printed items.
  EXPECT_EQ(TextAt(1, 26, 76), AlinhaDireita("10.005,000", 15));
  EXPECT_EQ(TextAt(1, 24, 124), std::nullopt);
}

// The counterpart of the test before: with an empty memo the same ten items cause no break, so
// neither a second page nor the continuation mark appears.
TEST_F(GuiaDalMoroTest, AFullBlockWithoutMemoLinesClosesOnItsOnlyPage) {
  Items(10);
  Imprime();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(LinesAt(0, 4), Range(15, 24));
  EXPECT_EQ(TextAt(0, 24, 124), std::nullopt);
  EXPECT_EQ(TextAt(0, 26, 19), "70");
}

// The break goes by the memo having lines, not by their having text. Two empty lines are enough to
// open the second page, but no "OBS: " row is printed there and its ten rows are all stars.
TEST_F(GuiaDalMoroTest, AMemoOfBlankLinesStillBreaksAFullPageAndTheNextHoldsOnlyFillRows) {
  Items(10);
  form->Memo1->SetText("\r\n\r\n");
  Imprime();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 24, 124), "CONTINUA...");
  EXPECT_EQ(LinesAt(1, 4), Range(15, 24));
  EXPECT_EQ(TextAt(1, 15, 4), Estrelas(133));
  EXPECT_EQ(TextAt(1, 26, 76), AlinhaDireita("10.005,000", 15));
}

// The cases sit on the edge of a row: 133 characters fill one row exactly and the next is pure
// fill, while the 134th character goes to a second row followed by 132 stars. With 20 characters,
// 113 stars finish the first row.
TEST_F(GuiaDalMoroTest, ObservationRowsAre133CharactersPaddedWithStars) {
  struct Case {
    int length;                      // of the text with "OBS: "
    std::vector<std::string> rows;   // from line 18, after three items
  };
  const std::string a133 = "OBS: " + std::string(128, 'A');
  const std::vector<Case> cases = {
      {133, {a133, Estrelas(133)}},
      {134, {a133, "A" + Estrelas(132)}},
      {20, {"OBS: " + std::string(15, 'A') + Estrelas(113)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    db.Execute("DELETE FROM relatorio_avulso");
    Items(3);
    // The length counts the 5 characters of "OBS: ", so the case of 133 types 128 letters.
    form->Memo1->SetText(std::string(c.length - 5, 'A'));
    Imprime();
    ASSERT_EQ(Pages(), 1);
    for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(TextAt(0, 18 + static_cast<int>(i), 4), c.rows[i]) << i;
    EXPECT_EQ(LinesAt(0, 4), Range(15, 24));  // the rows, then fill rows to the end of the block
  }
}

// Blanks at both ends and the closing line break are dropped, and the break between the two lines
// becomes a single blank.
TEST_F(GuiaDalMoroTest, TheMemosLinesAreJoinedBehindObs) {
  Items(1);
  form->Memo1->SetText("  MANTER\r\nCONGELADO  \r\n");
  Imprime();
  const std::string obs = "OBS: MANTER CONGELADO";
  EXPECT_EQ(TextAt(0, 16, 4), obs + Estrelas(133 - static_cast<int>(obs.size())));
}

// Totals start again on each page: the first shows ten items, the second only the eleventh. The
// form therefore ends with 1000,5 and 10, the last page's figures, and not with the sum of all
// eleven rows.
TEST_F(GuiaDalMoroTest, TheEleventhItemStartsASecondPageWithItsOwnTotalsWrittenBackIntoTheForm) {
  Items(11);
  Imprime();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 24, 124), "CONTINUA...");
  EXPECT_EQ(TextAt(0, 26, 76), AlinhaDireita("10.005,000", 15));
  EXPECT_EQ(TextAt(1, 15, 4), "PRODUTO 11");
  EXPECT_EQ(LinesAt(1, 4), Range(15, 24));  // the item, then fill rows
  EXPECT_EQ(TextAt(1, 16, 4), Estrelas(133));
  EXPECT_EQ(TextAt(1, 26, 76), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(1, 26, 96), AlinhaDireita("10,00", 10));
  EXPECT_DOUBLE_EQ(form->Total_Peso, 1000.5);
  EXPECT_DOUBLE_EQ(form->Total_Quantidade, 10);
  EXPECT_EQ(form->Consignatario_Ini, "MERCADO CENTRAL");
  EXPECT_EQ(form->Destino_Ini, "SANTOS - SP");
  EXPECT_FALSE(form->ImprimeDiversos);
}

TEST_F(GuiaDalMoroTest, TheBlockPrintsTheNoteTheFormAndTodaysDate) {
  Items(1);
  form->edSerie->SetText("B");
  form->edGrau1->SetText("-18");
  form->EdtSif->SetText("456");
  form->edNumeroLacre->SetText("L-99");
  form->edVias->SetValue(2);
  Imprime();
  const std::vector<std::tuple<int, int, std::string>> textos = {
      {26, 19, "70"},
      {26, 52, "B"},
      {26, 76, AlinhaDireita("1.000,500", 15)},
      {26, 96, AlinhaDireita("10,00", 10)},
      {26, 113, "-18 GRAUS"},
      {28, 33, "UBERABA - MG"},
      {28, 89, "FRIGORIFICO"},
      {29, 33, "KORVA"},
      {29, 89, "MERCADO CENTRAL"},
      {30, 33, "FRIGORIFICO KORVA- S.I.F 456"},
      {30, 89, "FRIGORIFICO"},
      {31, 89, "SANTOS - SP"},
      {32, 89, "L-99"},
      {34, 69, "02"},
      {36, 94, "15"},
      {36, 107, "Março"},
      {36, 130, "26"},
  };
  for (const auto& [line, column, text] : textos) EXPECT_EQ(TextAt(0, line, column), text) << line << "/" << column;
  EXPECT_EQ(TextAt(0, 32, 33), std::nullopt);  // no seal time typed
  for (int column : {94, 107, 130}) EXPECT_TRUE(Em(0, 36, column, print::Fonte::normal)) << column;
  EXPECT_TRUE(Em(0, 26, 19, print::Fonte::comp17));
}

// With the company's data, "RODOVIARIO" always leads and the means and plate follow when typed.
// Without it, the word appears only when a plate is typed without a means, and with neither the
// field is empty.
TEST_F(GuiaDalMoroTest, WithTheCompanysDataTheOriginIsTheBrandAndTheTransportIsRoad) {
  struct Case {
    bool dados;
    const char* meio;
    const char* placa;
    std::string transporte;
  };
  const std::vector<Case> cases = {
      {true, "", "", "RODOVIARIO"},
      {true, "CAMINHAO", "", "RODOVIARIO - CAMINHAO"},
      {true, "", "ABC1234", "RODOVIARIO - ABC1234"},
      {true, "CAMINHAO", "ABC1234", "RODOVIARIO - CAMINHAO - ABC1234"},
      {false, "", "", ""},
      {false, "CAMINHAO", "", "CAMINHAO"},
      {false, "", "ABC1234", "RODOVIARIO - ABC1234"},
      {false, "CAMINHAO", "ABC1234", "CAMINHAO - ABC1234"},
  };
  Items(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.meio) + "/" + c.placa + (c.dados ? " com dados" : ""));
    // A constant query stands in for the company's setting, so each case switches the flag without
    // touching a table.
    form->Q_Verifica_Imprime_Dados.SQL.SetText(std::string("SELECT ") + (c.dados ? "1" : "0") +
                                               " IMPRIME_DADOS_CERTIFICADO FROM DUAL");
    form->edMeioTransporte->SetText(c.meio);
    form->edPlaca->SetText(c.placa);
    Imprime();
    EXPECT_EQ(TextAt(0, 31, 33).value_or(""), c.transporte);
    // No S.I.F. is typed in these cases: the brand's text takes 123 from the row, while the other
    // text ends right after "S.I.F ".
    EXPECT_EQ(TextAt(0, 30, 33), c.dados ? "KORVA - S.I.F 123" : "FRIGORIFICO KORVA- S.I.F ");
  }
}

// A brand holding just a blank counts as missing. The mark expected here is the one used when no
// layout file sets another.
TEST_F(GuiaDalMoroTest, ANoteWithoutBrandShowsThePlantsInspectionMarkAndATypedTimeShows) {
  Items(1);
  db.Execute("UPDATE relatorio_avulso SET marca = ' '");
  form->AdrockDateTimeEdit3->SetTime(EncodeTime(10, 30, 0, 0));
  Imprime();
  EXPECT_EQ(TextAt(0, 29, 33), "SIF 2870");
  EXPECT_EQ(TextAt(0, 32, 33), "10:30:00");
}

TEST_F(GuiaDalMoroTest, TheInstallationsInspectionMarkStandsForABlankBrand) {
  TempDir dir;
  const std::string ini = dir.File("layouts.ini");
  std::ofstream(ini) << "[Layouts]\ndalmoro_guide_inspection_mark=SIF 4455\n";
  // The file has to be in force before the guide prints, since the mark is looked up for that run.
  layouts::UsaArquivoConfiguracaoLayout(ini);
  Items(1);
  db.Execute("UPDATE relatorio_avulso SET marca = ' '");
  Imprime();
  // The layout file is set by a free function and not on the form, so it is put back here for the
  // tests that follow.
  layouts::UsaArquivoConfiguracaoLayout("");
  EXPECT_EQ(TextAt(0, 29, 33), "SIF 4455");
}

// One differing row is enough: the second has another consignee and another destination, so both
// fields give way to "DIVERSOS" and the form's flag is set.
TEST_F(GuiaDalMoroTest, ConsigneesAndDestinationsThatDifferPrintDiversos) {
  Items(1);
  // The values go in by position, without column names, so a column added to relatorio_avulso
  // needs a value here too.
  db.Execute("INSERT INTO relatorio_avulso VALUES (2, 'PRODUTO 2', 5, 1, 'CAIXAS', '70', 'OUTRO MERCADO', "
             "'CAMPINAS - SP', 'FRIGORIFICO', 'FRIGORIFICO', 'UBERABA - MG', 'UBERABA', 'KORVA', '123', 'X')");
  Imprime();
  EXPECT_TRUE(form->ImprimeDiversos);
  EXPECT_EQ(TextAt(0, 29, 89), "DIVERSOS");
  EXPECT_EQ(TextAt(0, 31, 89), "DIVERSOS");
}

// The report keeps its two rows. Only the note's item is deleted, which shows that the check reads
// the note's products and not the report.
TEST_F(GuiaDalMoroTest, ANoteWithoutProductsIsRefusedBeforeAnythingPrints) {
  Items(2);
  db.Execute("DELETE FROM korva_mat.item_nota_servico");
  // The expected message and its answer are registered before the guide runs, because the message
  // comes up during the run.
  driver.ExpectMessage("Não há produtos para imprimir!", mrOk);
  EXPECT_THROW(Imprime(), EAbort);
  // The exception leaves the guide before its normal end, so the test closes the print job itself
  // and then looks at page 0.
  form->RDprint1.Fechar();
  EXPECT_EQ(Placements(0), 0);
}

}  // namespace
}  // namespace korva::test
