// The Calvoro transit guide of a manual invoice: blocks of 15 items from line 12 under a closing
// block on every page with that page's totals, the remark at the foot of every block that reaches
// it (a line of '*', "Obs:", the memo and 'X' up to the line's end), the rows in the order of their
// product codes, and the plant rule of sender and shipper.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "frame/utils/string_utils.h"
#include "guia_avulsa_fixture.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/text.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

class GuiaCalvoroTest : public GuiaAvulsaFixture {
 protected:
  // On the page the form sets for the guide's name.
  void Imprime() { Guia("ex_impressao_guia_transito_Calvoro", &Impressao_Guia_Transito_Avulso_Calvoro); }
};

const std::string kAsteriscos = Replicar('*', 126);
const std::string kXs = Replicar('X', 126);

std::string Texto(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>('A' + i % 26);
  return text;
}

TEST_F(GuiaCalvoroTest, AnEmptyRemarkLeavesOneLineOfAsterisksAfterTheItemsAndTheBlockShowsThePage) {
  Itens(3);
  form->edSerie->SetText("B");
  form->edGrau1->SetText("-18");
  form->edMeioTransporte->SetText("CAMINHAO");
  form->edNumeroLacre->SetText("L-99");
  form->edVias->SetValue(2);
  Imprime();
  ASSERT_EQ(Pages(), 1);
  // The form's page for a guide without a page of its own.
  EXPECT_EQ(form->RDprint1.TamanhoQteLinhas, 44);
  EXPECT_EQ(form->RDprint1.TamanhoQteColunas, 136);
  EXPECT_EQ(LinesAt(0, 5), Range(12, 15));
  EXPECT_EQ(TextAt(0, 12, 5), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 13, 76), AlinhaDireita("200,000", 15));
  EXPECT_EQ(TextAt(0, 13, 96), AlinhaDireita("2,00", 9));
  EXPECT_EQ(TextAt(0, 13, 115), "CAIXAS");
  EXPECT_EQ(TextAt(0, 15, 5), kAsteriscos);
  const std::vector<std::pair<std::pair<int, int>, std::string>> bloco = {
      {{27, 18}, "70"},
      {{27, 58}, "B"},
      {{27, 76}, AlinhaDireita("600,000", 15)},
      {{27, 96}, AlinhaDireita("6,00", 9)},
      {{27, 122}, "-18 GRAUS"},
      {{29, 28}, "UBERABA - MG"},
      {{29, 84}, "FRIGORIFICO"},
      {{31, 28}, "CARIMBO OFICIAL"},
      {{31, 84}, "MERCADO CENTRAL"},
      {{32, 35}, "FRIGORIFICO KORVA"},
      {{32, 86}, "FRIGORIFICO TRANSPORTES"},
      {{34, 33}, "CAMINHAO"},
      {{34, 84}, "SANTOS - SP"},
      {{35, 35}, "00:00:00"},  // the seal time prints also when none was given
      {{35, 84}, "L-99 / S.I.F 123"},
      {{37, 74}, "02"},
      {{39, 72}, "UBERABA"},
      {{39, 98}, "15"},
      {{39, 110}, "Março"},
      {{39, 128}, "2026"},
  };
  for (const auto& [posicao, texto] : bloco)
    EXPECT_EQ(TextAt(0, posicao.first, posicao.second), texto) << posicao.first << "/" << posicao.second;
  // Only the date's parts print in the normal font; the guide marks no page "CONTINUA...".
  for (const print::Placement& p : Job().pages[0].placements) {
    EXPECT_EQ(p.fonts, print::FontSet(p.line == 39 && p.column != 72 ? print::Fonte::normal : print::Fonte::comp17))
        << p.line << "/" << p.column;
    EXPECT_NE(p.text, "CONTINUA...");
  }
  // Nothing is written back into the form; its DIVERSOS check still runs after each item.
  EXPECT_EQ(form->Total_Peso, 0);
  EXPECT_EQ(form->Consignatario_Ini, "");
  EXPECT_EQ(form->Consignatario_Fim, "MERCADO CENTRAL");
}

TEST_F(GuiaCalvoroTest, AnEmptyOriginPrintsTheRowsSif) {
  Itens(1);
  db.Execute("UPDATE relatorio_guia SET estabelecimento_origem = NULL");
  Imprime();
  EXPECT_EQ(TextAt(0, 32, 35), "S.I.F 123");
}

// A remark takes a line of asterisks, then "Obs:" and the text, in lines of 126 filled with 'X';
// after the last item it fills the block to its end.
TEST_F(GuiaCalvoroTest, TheRemarksLinesFollowItsLength) {
  struct Case {
    int length;
    int lines;  // the remark's lines: asterisks, text and its 'X'
  };
  for (const Case& c : {Case{1, 2}, Case{122, 2}, Case{123, 3}, Case{500, 5}}) {
    SCOPED_TRACE(c.length);
    db.Execute("DELETE FROM relatorio_guia");
    Itens(3);
    const std::string texto = Texto(c.length);
    form->Memo1->SetText(texto);
    Imprime();
    ASSERT_EQ(Pages(), 1);
    EXPECT_EQ(LinesAt(0, 5), Range(12, 26));
    EXPECT_EQ(TextAt(0, 15, 5), kAsteriscos);
    std::string impresso;
    for (int linha = 16; linha < 15 + c.lines; ++linha) impresso += TextAt(0, linha, 5).value_or("");
    const std::string esperado = "Obs:" + texto;
    EXPECT_EQ(impresso, esperado + Replicar('X', 126 * (c.lines - 1) - Length(esperado)));
    for (int linha = 15 + c.lines; linha <= 26; ++linha) EXPECT_EQ(TextAt(0, linha, 5), kXs) << linha;
  }
}

TEST_F(GuiaCalvoroTest, ARemarkOfOneHundredTwentyThreeCharactersEndsInItsLastCharacterAndXs) {
  Itens(3);
  form->Memo1->SetText(Texto(123));
  Imprime();
  EXPECT_EQ(TextAt(0, 17, 5), std::string(1, Texto(123).back()) + Replicar('X', 125));
}

TEST_F(GuiaCalvoroTest, TheRemarkFillsTheFootOfEveryBlockThatReachesIt) {
  Itens(14);
  form->Memo1->SetText("MANTER CONGELADO");
  Imprime();
  ASSERT_EQ(Pages(), 2);
  // Page 1: items 1 to 13, the remark at 25 and 26, the totals of 13 items.
  EXPECT_EQ(LinesAt(0, 5), Range(12, 26));
  EXPECT_EQ(TextAt(0, 24, 5), "PRODUTO 13");
  EXPECT_EQ(TextAt(0, 25, 5), kAsteriscos);
  EXPECT_EQ(TextAt(0, 26, 5), "Obs:MANTER CONGELADO" + Replicar('X', 106));
  EXPECT_EQ(TextAt(0, 27, 76), AlinhaDireita("9.100,000", 15));
  EXPECT_EQ(TextAt(0, 27, 96), AlinhaDireita("91,00", 9));
  // Page 2: item 14, the remark right after it, 'X' lines to the block's end, item 14's totals.
  EXPECT_EQ(LinesAt(1, 5), Range(12, 26));
  EXPECT_EQ(TextAt(1, 12, 5), "PRODUTO 14");
  EXPECT_EQ(TextAt(1, 13, 5), kAsteriscos);
  EXPECT_EQ(TextAt(1, 14, 5), "Obs:MANTER CONGELADO" + Replicar('X', 106));
  for (int linha = 15; linha <= 26; ++linha) EXPECT_EQ(TextAt(1, linha, 5), kXs) << linha;
  EXPECT_EQ(TextAt(1, 27, 76), AlinhaDireita("1.400,000", 15));
}

TEST_F(GuiaCalvoroTest, ARemarkThatClosesTheBlockLeavesNothingAfterTheItems) {
  Itens(13);
  form->Memo1->SetText("MANTER CONGELADO");
  Imprime();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(LinesAt(0, 5), Range(12, 26));
  EXPECT_EQ(TextAt(0, 25, 5), kAsteriscos);
  EXPECT_EQ(std::count_if(Job().pages[0].placements.begin(), Job().pages[0].placements.end(),
                          [](const print::Placement& p) { return p.line == 27 && p.column == 18; }),
            1);
}

TEST_F(GuiaCalvoroTest, ARemarkLongerThanTheBlockFollowsTheLastItemsAndIsCut) {
  Itens(3);
  const std::string texto = Texto(2000);
  form->Memo1->SetText(texto);
  Imprime();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(LinesAt(0, 5), Range(12, 26));
  EXPECT_EQ(TextAt(0, 15, 5), kAsteriscos);
  EXPECT_EQ(TextAt(0, 16, 5), "Obs:" + Copy(texto, 1, 122));
  EXPECT_EQ(TextAt(0, 26, 5), Copy(texto, 123 + 126 * 9, 126));
}

TEST_F(GuiaCalvoroTest, FullBlocksWithoutRemarkBreakWithTheirOwnTotals) {
  Itens(16);
  Imprime();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(LinesAt(0, 5), Range(12, 26));
  EXPECT_EQ(TextAt(0, 26, 5), "PRODUTO 15");
  EXPECT_EQ(TextAt(0, 27, 76), AlinhaDireita("12.000,000", 15));
  EXPECT_EQ(LinesAt(1, 5), Range(12, 13));
  EXPECT_EQ(TextAt(1, 13, 5), kAsteriscos);
  EXPECT_EQ(TextAt(1, 27, 76), AlinhaDireita("1.600,000", 15));
  EXPECT_EQ(TextAt(1, 27, 96), AlinhaDireita("16,00", 9));
}

TEST_F(GuiaCalvoroTest, ExactlyOneFullBlockWithoutRemarkPrintsNoAsterisks) {
  Itens(15);
  Imprime();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(LinesAt(0, 5), Range(12, 26));
  EXPECT_EQ(TextAt(0, 26, 5), "PRODUTO 15");
}

TEST_F(GuiaCalvoroTest, WithoutRowsOnlyTheBlockPrintsWithZeroTotals) {
  Imprime();
  ASSERT_EQ(Pages(), 1);
  EXPECT_TRUE(LinesAt(0, 5).empty());
  EXPECT_EQ(TextAt(0, 27, 76), AlinhaDireita("0,000", 15));
  EXPECT_EQ(TextAt(0, 31, 28), "CARIMBO OFICIAL");
}

// The report is re-sorted by product code; the form keeps the wrapped statement, and a second
// print wraps it again with the same rows in the same order.
TEST_F(GuiaCalvoroTest, RowsPrintInTheOrderOfTheirProductCodes) {
  Itens(3, "P{0}");
  db.Execute("UPDATE relatorio_guia SET produto = 'P' || (10 - ordem)");
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    Imprime();
    EXPECT_EQ(TextsAt(0, 5), (std::vector<std::pair<int, std::string>>{
                                 {12, "PRODUTO 3"}, {13, "PRODUTO 2"}, {14, "PRODUTO 1"}, {15, kAsteriscos}}));
    EXPECT_EQ(TextAt(0, 31, 84), "MERCADO CENTRAL");
  }
  EXPECT_EQ(form->Q_Relatorio.SQL.Text().find("SELECT * FROM ( SELECT * FROM ( SELECT * FROM relatorio_guia"), 0u)
      << form->Q_Relatorio.SQL.Text();
}

TEST_F(GuiaCalvoroTest, ThePlantsGuideNamesTheHeadOfficeAndThePlantsShipper) {
  TempDir dir;
  const std::string ini = dir.File("layouts.ini");
  std::ofstream(ini) << "[Layouts]\ncalvoro_guide_plant_name=FRIGORIFICO\n"
                        "calvoro_guide_plant_shipper=TRANSPORTES CALVORO\n";
  layouts::UsaArquivoConfiguracaoLayout(ini);
  Itens(1);
  struct Case {
    const char* remetente;
    bool matriz;  // company 3 exists
    const char* sender;
    const char* shipper;
  };
  for (const Case& c : {Case{"FRIGORIFICO", true, "CALVORO MATRIZ S.A.", "TRANSPORTES CALVORO"},
                        Case{"FRIGORIFICO", false, "", "TRANSPORTES CALVORO"},
                        Case{"Frigorifico", true, "Frigorifico", "FRIGORIFICO TRANSPORTES"}}) {
    SCOPED_TRACE(c.remetente);
    db.Execute(std::string("UPDATE relatorio_guia SET remetente = '") + c.remetente + "'");
    db.Execute("DELETE FROM korva_fis.empresa WHERE codigo_empresa = 3");
    if (c.matriz)
      db.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (3, 'CALVORO MATRIZ S.A.')");
    Imprime();
    EXPECT_EQ(TextAt(0, 29, 84), c.sender);
    EXPECT_EQ(TextAt(0, 32, 86), c.shipper);
    EXPECT_EQ(TextAt(0, 31, 84), "MERCADO CENTRAL");  // the consignee is never replaced
  }
  layouts::UsaArquivoConfiguracaoLayout("");
}

}  // namespace
}  // namespace korva::test
