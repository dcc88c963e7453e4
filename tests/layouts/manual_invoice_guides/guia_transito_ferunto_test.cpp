// The Ferunto family's transit guides of manual invoices on the form's page for their export
// names: the item block with the remarks on its last lines and crossing lines above them, the
// header/totals block of every page with that page's totals, and each member's positions, the
// texts that stand elsewhere in some blocks and the fonts of the Helvaro date line.
#include <fmt/format.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frame/utils/string_utils.h"
#include "layouts/manual_invoice_guides/guia_transito_avulso_fixture.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/datetime.h"
#include "platform/base/text.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

using Guia = void (*)(TF_Rel_Nota_Avulsa_Certificado_Inspecao**);

struct Membro {
  const char* exportName;
  Guia guia;
};

const Membro kFerunto{"ex_impressao_guia_transito_Ferunto", &Impressao_Guia_Transito_Avulso_Ferunto};
const Membro kDravena{"ex_impressao_guia_transito_Ferunto_Dravena", &Impressao_Guia_Transito_Avulso_Ferunto_Dravena};
const Membro kFeruntoHelvaro{"ex_ImpressaoGuiaTransitoFeruntoHelvaro", &ImpressaoGuiaTransitoAvulsoFeruntoHelvaro};
const Membro kHelvaro{"ex_impressao_guia_transito_Helvaro", &Impressao_Guia_Transito_Avulso_Helvaro};

class GuiaTransitoFeruntoTest : public GuiaTransitoAvulsoFixture {
 protected:
  GuiaTransitoFeruntoTest() {
    const std::string ini = dir.File("layouts.ini");
    std::ofstream(ini) << "[Layouts]\nferunto_guide_brand=MARCA FERUNTO\n";
    layouts::UsaArquivoConfiguracaoLayout(ini);
    form->edGrau1->SetText("0");
  }
  ~GuiaTransitoFeruntoTest() override { layouts::UsaArquivoConfiguracaoLayout(""); }

  void Inedible() { db.Execute("UPDATE korva_ven.produto SET comestivel = 0"); }
  // The rows with their own consignee and destination ("CLIENTE n", "DESTINO n").
  void Rows(int count) {
    Items(count);
    db.Execute("UPDATE relatorio_avulso SET consignatario = 'CLIENTE ' || ordem, destino = 'DESTINO ' || ordem");
  }
  // The Helvaro report's product code with the plant's S.I.F. ("10n/123").
  void HelvaroCodes() {
    db.Execute("ALTER TABLE relatorio_avulso ADD codigo_produto_sif VARCHAR2(30)");
    db.Execute("UPDATE relatorio_avulso SET codigo_produto_sif = (100 + ordem) || '/' || sif");
  }
  void Print(const Membro& m, const std::string& remarks = "") {
    form->Memo1->SetText(remarks);
    Guia(m.exportName, m.guia);
  }

  // What each line from `first` to `last` of a page holds: I an item, x a crossing line, R a
  // remark piece, . nothing.
  std::string Marks(int page, int first, int last) const {
    std::string marks;
    for (int line = first; line <= last; ++line) {
      char mark = '.';
      for (const print::Placement* p : Job().pages.at(page).Printed()) {
        if (p->line != line) continue;
        if (p->text.rfind("PRODUTO", 0) == 0)
          mark = 'I';
        else if (p->text == Replicar('x', 120))
          mark = 'x';
        else if (mark == '.' && !p->text.empty())
          mark = 'R';
      }
      marks += mark;
    }
    return marks;
  }
  // The printed text at a place, "" for none.
  std::string At(int page, int line, int column) const {
    for (const print::Placement* p : Job().pages.at(page).Printed())
      if (p->line == line && p->column == column) return p->text;
    return "";
  }
  const print::Placement* Placed(int page, int line, int column) const {
    for (const print::Placement& p : Job().pages.at(page).placements)
      if (p.line == line && p.column == column) return &p;
    return nullptr;
  }

  TempDir dir;
};

std::string Lines(int items, int crossing, int remarks, int blank = 0) {
  return std::string(static_cast<size_t>(items), 'I') + std::string(static_cast<size_t>(crossing), 'x') +
         std::string(static_cast<size_t>(remarks), 'R') + std::string(static_cast<size_t>(blank), '.');
}

TEST_F(GuiaTransitoFeruntoTest, FeruntoPlacesItemsCrossingLinesAndRemarksInItsBlocks) {
  const std::string r200(200, 'A');
  const struct {
    const char* name;
    bool edible;
    int rows;
    std::string remarks;
    std::vector<std::string> pages;  // lines 17 to 34
    std::vector<std::string> weights;  // the block's weight on each page
  } cases[] = {
      {"edible, 10 rows, k 2", true, 10, r200, {Lines(10, 6, 2)}, {"10.005,000"}},
      {"edible, 16 rows, k 2", true, 16, r200, {Lines(16, 0, 2)}, {"16.008,000"}},
      {"edible, 20 rows, k 2", true, 20, r200, {Lines(16, 0, 2), Lines(4, 12, 2)}, {"16.008,000", "4.002,000"}},
      {"edible, no remarks", true, 5, "", {Lines(5, 13, 0)}, {"5.002,500"}},
      {"edible, 18 rows, no remarks", true, 18, "", {Lines(18, 0, 0)}, {"18.009,000"}},
      {"edible, 120 characters", true, 3, std::string(120, 'A'), {Lines(3, 14, 1)}, {"3.001,500"}},
      {"edible, 121 characters", true, 3, std::string(121, 'A'), {Lines(3, 13, 2)}, {"3.001,500"}},
      {"edible, 960 characters", true, 3, std::string(960, 'A'), {Lines(3, 7, 8)}, {"3.001,500"}},
      // The last page's rows leave one line for two remark lines: the rest goes on after crossing
      // lines on a page of its own, closed with zero totals.
      {"edible, 33 rows, k 2", true, 33, r200, {Lines(16, 0, 2), Lines(17, 0, 1), Lines(0, 16, 1, 1)},
       {"16.008,000", "17.008,500", "0,000"}},
      {"inedible, 16 rows, k 1", false, 16, "OBSERVACAO", {Lines(16, 0, 1, 1)}, {"16.008,000"}},
      {"inedible, no remarks", false, 2, "", {Lines(2, 15, 0, 1)}, {"2.001,000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    db.Execute("DELETE FROM relatorio_avulso");
    db.Execute(fmt::format("UPDATE korva_ven.produto SET comestivel = {}", c.edible ? 1 : 0));
    Items(c.rows);
    Print(kFerunto, c.remarks);
    ASSERT_EQ(Pages(), static_cast<int>(c.pages.size()));
    const int totals = c.edible ? 36 : 35;
    for (int page = 0; page < Pages(); ++page) {
      EXPECT_EQ(Marks(page, 17, 34), c.pages[page]) << "page " << page + 1;
      EXPECT_EQ(Trim(At(page, totals, 80)), c.weights[page]) << "page " << page + 1;
    }
  }
}

TEST_F(GuiaTransitoFeruntoTest, RemarkPiecesAreTrimmedWithTheirLineBreaksBlankedAtColumnEight) {
  Items(2);
  // 130 characters with a line break inside the first piece and blanks around the text.
  const std::string remarks = "  PRIMEIRA LINHA\r\n" + std::string(112, 'B') + "FIM" + "\r\n  ";
  Print(kFerunto, remarks);
  EXPECT_EQ(At(0, 33, 8), "PRIMEIRA LINHA  " + std::string(104, 'B'));
  EXPECT_EQ(At(0, 34, 8), std::string(8, 'B') + "FIM");
  EXPECT_EQ(At(0, 19, 8), Replicar('x', 120));
}

TEST_F(GuiaTransitoFeruntoTest, DravenaFillsTwelveLinesAndBreaksOnTheThirteenthRow) {
  Items(12);
  Print(kDravena);
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(Marks(0, 17, 28), Lines(12, 0, 0));
  EXPECT_EQ(Trim(At(0, 29, 85)), "12.006,000");

  db.Execute("DELETE FROM relatorio_avulso");
  Items(13);
  Print(kDravena);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(Marks(1, 17, 28), Lines(1, 11, 0));
  EXPECT_EQ(At(1, 17, 8), "PRODUTO 13");
  EXPECT_EQ(Trim(At(1, 29, 85)), "1.000,500");
  EXPECT_EQ(Trim(At(1, 29, 106)), "10,00");
}

TEST_F(GuiaTransitoFeruntoTest, TheBlockTakesTheFirstRowsConsigneeAndShipperAndTheCurrentRowsOtherValues) {
  Rows(20);
  db.Execute("UPDATE relatorio_avulso SET embarcador = 'EMBARCADOR ' || ordem, notas = 'NOTAS ' || ordem");
  Print(kFerunto);
  ASSERT_EQ(Pages(), 2);
  // The page the items filled: the row about to be printed (19); the last block: the last row.
  EXPECT_EQ(At(0, 40, 107), "CLIENTE 1");
  EXPECT_EQ(At(0, 42, 107), "EMBARCADOR 1");
  EXPECT_EQ(At(0, 44, 107), "DESTINO 19");
  EXPECT_EQ(At(0, 36, 30), "NOTAS 19");
  EXPECT_EQ(At(1, 40, 107), "CLIENTE 1");
  EXPECT_EQ(At(1, 44, 107), "DESTINO 20");
  EXPECT_EQ(At(1, 36, 30), "NOTAS 20");
  // The guide writes nothing back into the form.
  EXPECT_EQ(form->Total_Peso, 0);
  EXPECT_EQ(form->Consignatario_Ini, "");
}

TEST_F(GuiaTransitoFeruntoTest, FeruntoBlocksOfBothKinds) {
  Items(1);
  form->edGrau1->SetText("-18");
  form->edMeioTransporte->SetText("CAMINHAO");
  form->edNumeroLacre->SetText("L-99");
  form->edVias->SetValue(2);
  form->AdrockDateTimeEdit3->SetTime(EncodeTime(14, 30, 0, 0));
  form->EdtSif->SetText("4567");
  const std::vector<std::pair<std::pair<int, int>, std::string>> edible = {
      {{36, 30}, "70"},           {{36, 60}, "3"},          {{36, 103}, "     10,00"}, {{36, 122}, "-18 GRAUS"},
      {{38, 37}, "UBERABA - MG"}, {{38, 107}, "FRIGORIFICO"}, {{40, 37}, "MARCA FERUNTO"},
      {{40, 107}, "MERCADO CENTRAL"}, {{42, 49}, "SIF - 4567"}, {{42, 107}, "FRIGORIFICO"},
      {{44, 37}, "CAMINHAO"},     {{44, 107}, "SANTOS - SP"}, {{46, 49}, "14:30:00"}, {{46, 107}, "L-99"},
      {{49, 104}, "02"},          {{51, 64}, std::string(18, ' ') + "UBERABA - MG"}, {{51, 101}, "15"},
      {{51, 115}, "Março"},       {{51, 150}, "2026"}};
  Print(kFerunto);
  for (const auto& [at, text] : edible) EXPECT_EQ(At(0, at.first, at.second), text) << at.first << "/" << at.second;
  EXPECT_EQ(Trim(At(0, 36, 80)), "1.000,500");

  Inedible();
  Print(kFerunto);
  const std::vector<std::pair<std::pair<int, int>, std::string>> inedible = {
      {{35, 30}, "70"}, {{35, 60}, "3"}, {{37, 107}, "FRIGORIFICO"}, {{39, 37}, "MARCA FERUNTO"},
      {{42, 49}, "SIF - 4567"}, {{44, 36}, "CAMINHAO"}, {{46, 49}, "14:30:00"}, {{48, 104}, "02"},
      {{50, 101}, "15"}, {{50, 150}, "2026"}};
  for (const auto& [at, text] : inedible) EXPECT_EQ(At(0, at.first, at.second), text) << at.first << "/" << at.second;
}

TEST_F(GuiaTransitoFeruntoTest, SeriesDegreesSealTimeTransportAndSifAsEachMemberPrintsThem) {
  const struct {
    const char* name;
    Membro membro;
    std::pair<int, int> serie;
    std::string typed, printed;
  } series[] = {
      {"Ferunto 1", kFerunto, {36, 60}, "1", "3"},
      {"Ferunto 01", kFerunto, {36, 60}, "01", "01"},
      {"Ferunto blank 1", kFerunto, {36, 60}, " 1", " 1"},
      {"Ferunto 2", kFerunto, {36, 60}, "2", "2"},
      {"Dravena 1", kDravena, {29, 60}, "1", "3"},
      {"FeruntoHelvaro 1", kFeruntoHelvaro, {35, 60}, "1", "1"},
      {"Helvaro 2", kHelvaro, {27, 53}, "2", "2"},
  };
  Items(1);
  HelvaroCodes();
  for (const auto& c : series) {
    SCOPED_TRACE(c.name);
    form->edSerie->SetText(c.typed);
    Print(c.membro);
    EXPECT_EQ(At(0, c.serie.first, c.serie.second), c.printed);
  }
  // Degrees "0", seal time zero, no means of transport nor plate, blanks in the S.I.F.
  form->edSerie->SetText("1");
  form->edGrau1->SetText("0");
  form->AdrockDateTimeEdit3->SetTime(0);
  form->EdtSif->SetText("   ");
  Print(kFerunto);
  EXPECT_EQ(At(0, 36, 122), "");
  EXPECT_EQ(At(0, 46, 49), "");
  EXPECT_EQ(At(0, 44, 37), "ROD: ");
  EXPECT_EQ(At(0, 42, 49), "SIF - 123");
  form->edPlaca->SetText("ABC1D23");
  Print(kDravena);
  EXPECT_EQ(At(0, 39, 34), "ROD: ABC1D23");
  // Helvaro always prints the row's S.I.F. and brand.
  form->EdtSif->SetText("4567");
  Print(kHelvaro);
  EXPECT_EQ(At(0, 31, 40), "SIF - 123");
  EXPECT_EQ(At(0, 30, 40), "KORVA");
}

TEST_F(GuiaTransitoFeruntoTest, FeruntoHelvaroMovesConsigneeAndSenderInTheBlocksOfFullItemPages) {
  Items(19);
  for (bool edible : {true, false}) {
    SCOPED_TRACE(edible ? "edible" : "inedible");
    db.Execute(fmt::format("UPDATE korva_ven.produto SET comestivel = {}", edible ? 1 : 0));
    Print(kFeruntoHelvaro);
    ASSERT_EQ(Pages(), 2);
    EXPECT_EQ(Marks(0, 16, 33), Lines(18, 0, 0));
    EXPECT_EQ(At(0, 39, 107), "MERCADO CENTRAL");
    EXPECT_EQ(At(0, 37, edible ? 106 : 107), "FRIGORIFICO");
    EXPECT_EQ(At(1, 39, 106), "MERCADO CENTRAL");
    EXPECT_EQ(At(1, 37, 106), "FRIGORIFICO");
    EXPECT_EQ(At(1, 50, 150), "2026");
    // The brand without a setting of its own: the customer's name.
    EXPECT_EQ(At(1, 39, 37), "FERUNTO");
  }
}

TEST_F(GuiaTransitoFeruntoTest, HelvaroPrintsTheProductCodeKeepsItsBlockClearAndSwitchesFontsByBlock) {
  Items(13);
  HelvaroCodes();
  form->edSerie->SetText("1");
  form->edVias->SetValue(3);
  for (bool edible : {true, false}) {
    SCOPED_TRACE(edible ? "edible" : "inedible");
    db.Execute(fmt::format("UPDATE korva_ven.produto SET comestivel = {}", edible ? 1 : 0));
    Print(kHelvaro, std::string(130, 'A'));
    ASSERT_EQ(Pages(), 2);
    // Page 1: ten items and the remarks on lines 25 and 26; page 2: items 11 to 13, crossing
    // lines, the remarks again.
    EXPECT_EQ(Marks(0, 15, 26), Lines(10, 0, 2));
    EXPECT_EQ(Marks(1, 15, 26), Lines(3, 7, 2));
    EXPECT_EQ(At(0, 15, 7), "101/123");
    EXPECT_EQ(At(0, 15, 20), "PRODUTO 1");
    EXPECT_EQ(Trim(At(0, 15, 80)), "1.000,500");
    EXPECT_EQ(Trim(At(0, 15, 101)), "10,00");
    EXPECT_EQ(At(0, 15, 122), "CAIXAS");
    EXPECT_EQ(At(0, 25, 8), std::string(120, 'A'));
    EXPECT_EQ(At(1, 18, edible ? 7 : 8), Replicar('x', 120));
    // The "3" of series 1 at column 60 only in the edible block of a full item page.
    EXPECT_EQ(At(0, 27, edible ? 60 : 53), "3");
    EXPECT_EQ(At(1, 27, 53), "3");
    EXPECT_EQ(At(0, 34, 89), "03");
    EXPECT_EQ(At(1, 34, edible ? 89 : 104), "03");
    EXPECT_EQ(Trim(At(0, 27, 80)), "10.005,000");
    EXPECT_EQ(Trim(At(1, 27, 80)), "3.001,500");
    // The year at column 143 lies past the page's 136 columns, but at 17 characters per inch well
    // on its 13.6 inches of paper: it prints.
    const print::Placement* ano = Placed(1, 40, 143);
    ASSERT_NE(ano, nullptr);
    EXPECT_FALSE(ano->dropped);
    // The date line: condensed in the edible block of a full item page and the inedible last
    // block, normal in the others.
    EXPECT_EQ(Em(0, 40, 99, print::Fonte::normal), !edible);
    EXPECT_EQ(Em(1, 40, 99, print::Fonte::normal), edible);
    EXPECT_TRUE(Em(0, 27, 26, print::Fonte::comp17));
  }
}

TEST_F(GuiaTransitoFeruntoTest, ANoteWithoutProductsStopsBeforeAnythingPrints) {
  Items(2);
  db.Execute("DELETE FROM korva_mat.item_nota_servico");
  for (const Membro& m : {kFerunto, kDravena, kFeruntoHelvaro, kHelvaro}) {
    SCOPED_TRACE(m.exportName);
    driver.ExpectMessage("Não há produtos para imprimir!", mrOk);
    output->jobs.clear();
    form->Q_Relatorio.Close();
    form->Q_Relatorio.Open();
    form->RDprint1.Abrir();
    TF_Rel_Nota_Avulsa_Certificado_Inspecao* variable = form.get();
    EXPECT_THROW(m.guia(&variable), EAbort);
    form->RDprint1.Fechar();
    ASSERT_EQ(output->jobs.size(), 1u);
    EXPECT_TRUE(output->jobs[0].job.pages.empty() || output->jobs[0].job.pages[0].placements.empty());
  }
}

}  // namespace
}  // namespace korva::test
