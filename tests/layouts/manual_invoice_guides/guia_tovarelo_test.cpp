// The Tovarelo transit guide of a manual invoice: its own page at eight lines an inch, an item
// area of 14 lines from line 17 under a block on every page with that page's totals, the remark
// kept at the foot of the first and the last page's item area, 'x' lines on the free item lines,
// and the invoice's product check.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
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

class GuiaTovareloTest : public GuiaAvulsaFixture {
 protected:
  // On the page the form sets for the guide's name, which the guide changes.
  void Run() { Guia("ex_impressao_guia_transito_Tovarelo", &Impressao_Guia_Transito_Avulso_Tovarelo); }

  // What a page shows at column 1, line by line: "I" an item, "x" a void line, "O" a remark line.
  std::string Area(int page) const {
    std::string area;
    for (const auto& [linha, texto] : TextsAt(page, 1)) {
      (void)linha;
      area += texto.rfind("PRODUTO", 0) == 0 ? 'I' : texto == Replicar('x', 131) ? 'x' : 'O';
    }
    return area;
  }
};

const std::string kX = Replicar('x', 131);

std::string Texto(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>('A' + i % 26);
  return text;
}

std::string Vezes(char c, int count) { return std::string(static_cast<size_t>(count), c); }

TEST_F(GuiaTovareloTest, AnEmptyRemarkVoidsTheFreeLinesAndTheBlockShowsThePage) {
  Itens(5);
  form->edSerie->SetText("B");
  form->edGrau1->SetText("-18");
  form->edPlaca->SetText("ABC1234");
  form->edNumeroLacre->SetText("L-99");
  form->edVias->SetValue(3);
  form->AdrockDateTimeEdit3->SetTime(EncodeTime(14, 30, 0, 0));
  Run();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(form->RDprint1.TamanhoQteLPP, print::TamanhoLPP::Oito);
  EXPECT_EQ(form->RDprint1.TamanhoQteLinhas, 48);
  EXPECT_EQ(form->RDprint1.TamanhoQteColunas, 136);
  EXPECT_EQ(Job().pages[0].linesPerInch, print::TamanhoLPP::Oito);
  EXPECT_EQ(LinesAt(0, 1), Range(17, 30));
  EXPECT_EQ(Area(0), "IIIII" + Vezes('x', 9));
  EXPECT_EQ(TextAt(0, 18, 68), AlinhaDireita("200,000", 15));
  EXPECT_EQ(TextAt(0, 18, 86), AlinhaDireita("2,00", 10));
  EXPECT_EQ(TextAt(0, 18, 108), "CAIXAS");
  const std::vector<std::pair<std::pair<int, int>, std::string>> bloco = {
      {{33, 18}, "70"},
      {{33, 41}, "B"},
      {{33, 68}, AlinhaDireita("1.500,000", 15)},
      {{33, 86}, AlinhaDireita("15,00", 10)},
      {{33, 115}, "-18 GRAUS"},
      {{36, 22}, "UBERABA - MG"},
      {{36, 83}, "FRIGORIFICO"},
      {{38, 83}, "MERCADO CENTRAL"},
      {{40, 32}, "SIF - 123"},
      {{40, 83}, "FRIGORIFICO TRANSPORTES"},
      {{42, 25}, "ROD: ABC1234"},  // no transport typed: the plate
      {{42, 83}, "SANTOS - SP"},
      {{44, 42}, "14:30:00"},
      {{44, 83}, "L-99"},
      {{46, 81}, "03"},
      {{49, 33}, AlinhaDireita("UBERABA - MG", 30)},
      {{49, 73}, "15"},
      {{49, 83}, "Março"},
      {{49, 123}, "2026"},
  };
  for (const auto& [posicao, texto] : bloco)
    EXPECT_EQ(TextAt(0, posicao.first, posicao.second), texto) << posicao.first << "/" << posicao.second;
  for (const print::Placement& p : Job().pages[0].placements) {
    EXPECT_EQ(p.fonts, print::FontSet(print::Fonte::comp17)) << p.line << "/" << p.column;
    EXPECT_FALSE(p.dropped) << p.line << "/" << p.column;
  }
  // Nothing is written back into the form; its DIVERSOS check still runs after each item.
  EXPECT_EQ(form->Total_Peso, 0);
  EXPECT_EQ(form->Consignatario_Ini, "");
  EXPECT_EQ(form->Consignatario_Fim, "MERCADO CENTRAL");
}

// The remark keeps one line of 131 characters for each started 131, at the item area's foot.
TEST_F(GuiaTovareloTest, TheRemarksLengthChoosesItsReservedLines) {
  Itens(5);
  struct Case {
    int length;
    int lines;
  };
  for (const Case& c : {Case{1, 1}, Case{131, 1}, Case{132, 2}, Case{1048, 8}}) {
    SCOPED_TRACE(c.length);
    const std::string texto = Texto(c.length);
    form->Memo1->SetText(texto);
    Run();
    ASSERT_EQ(Pages(), 1);
    EXPECT_EQ(Area(0), "IIIII" + Vezes('x', 9 - c.lines) + Vezes('O', c.lines));
    std::string impresso;
    for (int linha = 31 - c.lines; linha <= 30; ++linha) impresso += TextAt(0, linha, 1).value_or("");
    EXPECT_EQ(impresso, texto);
  }
}

TEST_F(GuiaTovareloTest, TheRemarkKeepsItsLinesOnTheFirstPageAndAgainOnTheLast) {
  struct Case {
    int itens;
    std::vector<std::string> areas;  // per page
  };
  const std::vector<Case> cases = {
      // 14 − n items: the remark closes page 1 and the last block follows on it.
      {12, {Vezes('I', 12) + "OO"}},
      // 15 − n items: the remark on page 1, then again under the last page's items.
      {13, {Vezes('I', 12) + "OO", "I" + Vezes('x', 11) + "OO"}},
      // Page 2 full of items: the remark goes on a further page.
      {26, {Vezes('I', 12) + "OO", Vezes('I', 14), Vezes('x', 12) + "OO"}},
  };
  form->Memo1->SetText(Texto(140));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itens);
    db.Execute("DELETE FROM relatorio_guia");
    Itens(c.itens);
    Run();
    ASSERT_EQ(Pages(), static_cast<int>(c.areas.size()));
    for (size_t page = 0; page < c.areas.size(); ++page) EXPECT_EQ(Area(static_cast<int>(page)), c.areas[page]) << page;
  }
}

TEST_F(GuiaTovareloTest, ARemarkThatNoLongerFitsGoesOnAFurtherPageWithZeroTotals) {
  Itens(27);
  form->Memo1->SetText("MANTER CONGELADO");
  Run();
  ASSERT_EQ(Pages(), 3);
  EXPECT_EQ(Area(0), Vezes('I', 13) + "O");
  EXPECT_EQ(TextAt(0, 30, 1), "MANTER CONGELADO");
  EXPECT_EQ(Area(1), Vezes('I', 14));
  EXPECT_EQ(TextAt(1, 17, 1), "PRODUTO 14");
  // Items 14 to 27.
  EXPECT_EQ(TextAt(1, 33, 68), AlinhaDireita("28.700,000", 15));
  EXPECT_EQ(Area(2), Vezes('x', 13) + "O");
  EXPECT_EQ(TextAt(2, 30, 1), "MANTER CONGELADO");
  EXPECT_EQ(TextAt(2, 33, 68), AlinhaDireita("0,000", 15));
  EXPECT_EQ(TextAt(2, 33, 86), AlinhaDireita("0,00", 10));
  EXPECT_EQ(TextAt(0, 33, 68), AlinhaDireita("9.100,000", 15));
}

// A remark beyond the eight lines keeps none: it follows the last item, on further pages as needed.
TEST_F(GuiaTovareloTest, ARemarkLongerThanEightLinesFollowsTheItemsWhole) {
  Itens(2);
  const std::string texto = Texto(3000);
  form->Memo1->SetText(texto);
  Run();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(Area(0), "II" + Vezes('O', 12));
  std::string impresso;
  for (int page = 0; page < Pages(); ++page)
    for (const auto& [linha, parte] : TextsAt(page, 1))
      if (parte.rfind("PRODUTO", 0) != 0 && parte != kX) impresso += parte;
  EXPECT_EQ(impresso, texto);
}

// The block's texts that depend on what was typed on the form.
TEST_F(GuiaTovareloTest, TheBlockTakesWhatWasTypedWhereTheFormHasIt) {
  Itens(1);
  TempDir dir;
  const std::string ini = dir.File("layouts.ini");
  std::ofstream(ini) << "[Layouts]\ntovarelo_guide_establishment_name=FRIGORIFICO TOVARELO\n";
  layouts::UsaArquivoConfiguracaoLayout(ini);
  struct Case {
    const char* grau;
    const char* sif;
    const char* transporte;
    double hora;
    std::optional<std::string> graus, sifImpresso, transporteImpresso, horaImpressa;
  };
  const std::vector<Case> cases = {
      {"0", "", "", 0, std::nullopt, "SIF - 123", "ROD: ABC1234", std::nullopt},
      {"00", "   ", "CAMINHAO", EncodeTime(8, 5, 0, 0), "00 GRAUS", "SIF - 123", "CAMINHAO", "08:05:00"},
      {"-18", "456", " ", 0, "-18 GRAUS", "SIF - 456", " ", std::nullopt},
  };
  form->edPlaca->SetText("ABC1234");
  form->edNumeroLacre->SetText("L-99");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grau);
    form->edGrau1->SetText(c.grau);
    form->EdtSif->SetText(c.sif);
    form->edMeioTransporte->SetText(c.transporte);
    form->AdrockDateTimeEdit3->SetTime(c.hora);
    Run();
    EXPECT_EQ(TextAt(0, 33, 115), c.graus);
    EXPECT_EQ(TextAt(0, 40, 32), c.sifImpresso);
    EXPECT_EQ(TextAt(0, 42, 25), c.transporteImpresso);
    EXPECT_EQ(TextAt(0, 44, 42), c.horaImpressa);
    EXPECT_EQ(TextAt(0, 44, 83), "L-99");
    EXPECT_EQ(TextAt(0, 38, 22), "FRIGORIFICO TOVARELO");
  }
  layouts::UsaArquivoConfiguracaoLayout("");
}

TEST_F(GuiaTovareloTest, EdibleAndInedibleInvoicesPrintAlike) {
  Itens(3);
  form->Memo1->SetText("MANTER CONGELADO");
  Run();
  const print::TextJob comestivel = Job();
  db.Execute("UPDATE korva_ven.produto SET comestivel = 0");
  Run();
  ASSERT_EQ(Job().pages.size(), comestivel.pages.size());
  for (size_t page = 0; page < comestivel.pages.size(); ++page) {
    const auto& a = comestivel.pages[page].placements;
    const auto& b = Job().pages[page].placements;
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].line, b[i].line);
      EXPECT_EQ(a[i].column, b[i].column);
      EXPECT_EQ(a[i].text, b[i].text);
    }
  }
}

TEST_F(GuiaTovareloTest, AnInvoiceWithoutProductsIsRefusedAndNothingPrints) {
  Itens(3);
  db.Execute("DELETE FROM korva_mat.item_nota_servico");
  driver.ExpectMessage("Não há produtos para imprimir!", mrOk);
  EXPECT_THROW(Run(), EAbort);
  form->RDprint1.Fechar();
  for (const print::FinishedTextJob& job : output->jobs)
    for (const print::TextPage& page : job.job.pages) EXPECT_TRUE(page.placements.empty());
}

}  // namespace
}  // namespace korva::test
