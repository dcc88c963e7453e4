// The Istrano, Jolvena and Kastrelo transit guides of a manual invoice: the Istrano guide's own
// product check, the Jolvena guide's edible and inedible pages chosen by the form's product kind,
// the Kastrelo guide's single page and short consignee, their item blocks and page breaks, the
// observation rows and fill, and each header/totals block at its form's positions with the city.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/utils/string_utils.h"
#include "guia_transito_avulso_fixture.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

using Layout = void (*)(TF_Rel_Nota_Avulsa_Certificado_Inspecao**);

// Each name is handed to Guia with the layout function that belongs to it, so name and function
// have to change together. Case and spelling differ between the three, and a test that pairs them
// wrongly no longer describes one guide.
constexpr const char* kIstrano = "ex_impressao_guia_transito_istrano";
constexpr const char* kJolvena = "ex_impressao_guia_transito_avulso_Jolvena";
constexpr const char* kKastrelo = "ex_impressao_guia_transito_kastrelo";

// Jolvena prints go through the helper below because their page depends on the product kind. The
// Istrano and Kastrelo tests call Guia directly with their own export name and layout.
class GuiaIstranoTest : public GuiaTransitoAvulsoFixture {
 protected:
  // The Jolvena page of a kind: the form finds the kind in the note's products as it sets the page.
  void Jolvena(bool comestivel) {
    // The update has no WHERE clause, so the whole product table gets one kind and the page choice
    // cannot meet a mix. It has to run before Guia, which reads the kind while printing.
    db.Execute(std::string("UPDATE korva_ven.produto SET comestivel = ") + (comestivel ? "1" : "0"));
    Guia(kJolvena, &ImpressaoGuiaTransitoAvulsoJolvena);
  }
  static std::string Estrelas(int n) { return Replicar('*', n); }
  // An observation of `pieces` rows of `width` once "OBS: " is put in front.
  static std::string Observacao(int pieces, int width) { return Replicar('A', pieces * width - 5); }
};

TEST_F(GuiaIstranoTest, JolvenaInediblePageHoldsNineItemsAndItsBlockFromLine25) {
  Items(9);
  Jolvena(false);
  EXPECT_EQ(form->layout_comestivel, 0);
  EXPECT_EQ(form->RDprint1.TamanhoQteLinhas, 44);
  EXPECT_EQ(form->RDprint1.TamanhoQteColunas, 136);
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(LinesAt(0, 8), Range(15, 23));  // no fill line
  EXPECT_EQ(TextAt(0, 15, 70), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 15, 90), AlinhaDireita("10,00", 10));
  EXPECT_EQ(TextAt(0, 15, 110), "CAIXAS");
  EXPECT_EQ(TextAt(0, 25, 25), "70");
  // Each item weighs 1.000,5 and counts 10, so nine give 9 x 1.000,5 = 9.004,5 and 9 x 10 = 90.
  EXPECT_EQ(TextAt(0, 25, 70), AlinhaDireita("9.004,500", 15));
  EXPECT_EQ(TextAt(0, 25, 90), AlinhaDireita("90,00", 10));
  EXPECT_EQ(TextAt(0, 23, 125), std::nullopt);
}

TEST_F(GuiaIstranoTest, JolvenaInedibleFullPageSendsTheObservationToPageTwoWithPageOnesTotals) {
  Items(9);
  form->Memo1->SetText("MANTER CONGELADO");
  Jolvena(false);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 23, 125), "CONTINUA...");
  const std::string obs = "OBS: MANTER CONGELADO";
  // The text takes 21 characters with its prefix, so 107 asterisks pad the row to 128. Padding
  // shares the placement with the text, which is why one comparison covers both.
  EXPECT_EQ(TextAt(1, 15, 8), obs + Estrelas(128 - static_cast<int>(obs.size())));
  EXPECT_EQ(LinesAt(1, 8), Range(15, 23));
  EXPECT_EQ(TextAt(1, 23, 8), Estrelas(128));
  // Page two holds no item, yet its block repeats the 9.004,500 of page one: a break caused by the
  // observation does not clear the totals.
  EXPECT_EQ(TextAt(1, 25, 70), AlinhaDireita("9.004,500", 15));
}

TEST_F(GuiaIstranoTest, JolvenaObservationBreaksInsideWithoutContinua) {
  Items(5);
  // Six rows of 128 are 768 characters; the helper makes 763 and the prefix adds the other 5, so
  // the last piece ends exactly at the row's edge with no padding.
  form->Memo1->SetText(Observacao(6, 128));
  Jolvena(false);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(LinesAt(0, 8), Range(15, 23));  // five items, pieces 1 to 4 on lines 20 to 23
  EXPECT_EQ(TextAt(0, 20, 8), "OBS: " + Replicar('A', 123));
  EXPECT_EQ(TextAt(0, 23, 8), Replicar('A', 128));
  EXPECT_EQ(TextAt(0, 23, 125), std::nullopt);
  EXPECT_EQ(LinesAt(1, 8), Range(15, 23));  // pieces 5 and 6, then fill lines 17 to 23
  EXPECT_EQ(TextAt(1, 16, 8), Replicar('A', 128));
  EXPECT_EQ(TextAt(1, 17, 8), Estrelas(128));
  // The five items are all on page one, so 5 x 1.000,5 = 5.002,5 is carried to the block of the
  // page where the observation ends.
  EXPECT_EQ(TextAt(1, 25, 70), AlinhaDireita("5.002,500", 15));
}

TEST_F(GuiaIstranoTest, JolvenaEdiblePageHoldsTwelveAndTheThirteenthStartsPageTwo) {
  Items(13);
  Jolvena(true);
  EXPECT_EQ(form->layout_comestivel, 1);
  EXPECT_EQ(form->RDprint1.TamanhoQteLinhas, 63);
  EXPECT_EQ(form->RDprint1.TamanhoQteColunas, 140);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(LinesAt(0, 8), Range(16, 27));
  EXPECT_EQ(TextAt(0, 27, 125), "CONTINUA...");
  EXPECT_EQ(TextAt(0, 16, 114), "CAIXAS");
  // Totals belong to the page when items cause the break: twelve items give 12 x 1.000,5 = 12.006
  // here, and the thirteenth alone gives 1.000,5 on page two.
  EXPECT_EQ(TextAt(0, 29, 70), AlinhaDireita("12.006,000", 15));
  EXPECT_EQ(TextAt(1, 16, 8), "PRODUTO 13");
  EXPECT_EQ(LinesAt(1, 8), Range(16, 27));
  EXPECT_EQ(TextAt(1, 27, 8), Estrelas(128));
  EXPECT_EQ(TextAt(1, 29, 70), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(1, 29, 90), AlinhaDireita("10,00", 10));
}

TEST_F(GuiaIstranoTest, BlankMemoLinesOnAFullPageLeavePageTwoOnlyFillAndTheBlock) {
  Items(12);
  // The memo is not empty but holds just blanks and a line break. That is enough to force the
  // second page, although no observation row comes out of it.
  form->Memo1->SetText("  \r\n   ");
  Guia(kKastrelo, &ImpressaoGuiaTransitoAvulsoKastrelo);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 23, 125), "CONTINUA...");
  EXPECT_EQ(LinesAt(1, 13), Range(12, 23));
  for (int line = 12; line <= 23; ++line) EXPECT_EQ(TextAt(1, line, 13), Estrelas(125)) << line;
  // As on the Jolvena guide, the new page has no items and still shows the total of the twelve
  // before it.
  EXPECT_EQ(TextAt(1, 24, 75), AlinhaDireita("12.006,000", 15));
}

TEST_F(GuiaIstranoTest, KastreloPrintsTheSamePageForBothKindsAndKeeps34CharactersOfTheConsignee) {
  Items(2);
  // The cut at 34 falls right after "DO ", so the expected text ends in a blank. Trimming the name
  // after cutting it would fail both checks below.
  const std::string nome = "SUPERMERCADOS REUNIDOS DO VALE DO PARAIB";  // 40
  db.Execute("UPDATE relatorio_avulso SET consignatario = '" + nome + "'");
  std::vector<std::vector<print::Placement>> paginas;
  for (const char* comestivel : {"1", "0"}) {
    db.Execute(std::string("UPDATE korva_ven.produto SET comestivel = ") + comestivel);
    Guia(kKastrelo, &ImpressaoGuiaTransitoAvulsoKastrelo);
    ASSERT_EQ(Pages(), 1);
    // The placements are copied out because the next pass prints again, and that pass must also
    // have one page, so jobs do not add up.
    paginas.push_back(Job().pages.at(0).placements);
    EXPECT_EQ(TextAt(0, 26, 104), nome.substr(0, 34));
    EXPECT_EQ(form->Consignatario_Ini, nome.substr(0, 34));
  }
  EXPECT_EQ(form->RDprint1.TamanhoQteLinhas, 44);
  // The sizes must match before the loop, which uses the first page's count to index both pages.
  ASSERT_EQ(paginas[0].size(), paginas[1].size());
  for (size_t i = 0; i < paginas[0].size(); ++i) {
    EXPECT_EQ(paginas[0][i].line, paginas[1][i].line);
    EXPECT_EQ(paginas[0][i].column, paginas[1][i].column);
    EXPECT_EQ(paginas[0][i].text, paginas[1][i].text);
  }
}

// Each guide's block at its form's positions, the city before the date, and the brand of a note
// without one: the Istrano mark (the note company's registration when the installation set none),
// the blank brand as read on the others.
TEST_F(GuiaIstranoTest, EachGuidePrintsItsBlockAtItsPositions) {
  // The texts differ from one another where the block prints them, so a swapped column shows up as
  // a wrong name. The brand is a single blank, which leads to the two outcomes held in brandText.
  db.Execute("INSERT INTO relatorio_avulso VALUES (1, 'PICANHA', 12.5, 2, 'CX', '70', 'MERCADO CENTRAL', "
             "'SANTOS - SP', 'FRIGORIFICO', 'EMBARCADORA', 'UBERABA - MG', 'UBERABA', ' ', '321', 'PLANTA UM')");
  // These form values are typed once and serve all the cases; the loop changes just the product
  // kind and the layout.
  form->edSerie->SetText("U");
  form->edGrau1->SetText("-12");
  form->edVias->SetValue(3);
  form->edNumeroLacre->SetText("L-77");
  form->edPlaca->SetText("ABC1234");
  form->AdrockDateTimeEdit3->SetTime(EncodeTime(14, 30, 0, 0));
  // Items and totals share the weight and quantity columns, so those are held once. In the block,
  // each line number is followed by the columns of the texts on that line.
  struct Case {
    const char* nome;
    const char* exportName;
    Layout layout;
    const char* comestivel;
    int item, description, weight, quantity, packing;
    int totals, notes, series, degrees;
    int shipping, shippingColumn, sender;
    int brand, brandColumn, consignee;
    int origin, originColumn, shipper;
    int transport, transportColumn, destination;
    int seal, sealTime, sealNumber;
    int copies, copiesColumn;
    int date, city, day, month, year;
    std::string brandText;
  };
  // The rows are filled by position, in the order of the struct's fields. Nearly all are plain
  // integers, so a value out of place still compiles and shows up as a text missing from its
  // position.
  const std::vector<Case> cases = {
      {"Istrano", kIstrano, &ImpressaoGuiaTransitoAvulsoIstrano, "1", 14, 5, 76, 97, 110, 31, 22, 53, 110, 34, 34, 90,
       35, 34, 90, 36, 34, 90, 38, 34, 90, 39, 34, 90, 40, 61, 44, 39, 84, 105, 130, "SIF 321"},
      {"Jolvena comestível", kJolvena, &ImpressaoGuiaTransitoAvulsoJolvena, "1", 16, 8, 70, 90, 114, 29, 32, 63, 114,
       31, 27, 98, 33, 26, 103, 35, 35, 102, 37, 28, 97, 39, 36, 100, 41, 75, 49, 50, 92, 103, 134, " "},
      {"Jolvena não comestível", kJolvena, &ImpressaoGuiaTransitoAvulsoJolvena, "0", 15, 8, 70, 90, 110, 25, 25, 57,
       110, 27, 32, 92, 28, 30, 97, 29, 37, 95, 31, 30, 90, 32, 39, 92, 34, 78, 36, 50, 95, 108, 134, " "},
      {"Kastrelo", kKastrelo, &ImpressaoGuiaTransitoAvulsoKastrelo, "0", 12, 13, 75, 95, 119, 24, 33, 64, 119, 25, 36,
       100, 26, 34, 104, 27, 44, 102, 28, 36, 97, 29, 45, 101, 30, 87, 33, 38, 84, 95, 132, " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nome);
    db.Execute(std::string("UPDATE korva_ven.produto SET comestivel = ") + c.comestivel);
    Guia(c.exportName, c.layout);
    ASSERT_EQ(Pages(), 1);
    EXPECT_EQ(TextAt(0, c.item, c.description), "PICANHA");
    EXPECT_EQ(TextAt(0, c.item, c.weight), AlinhaDireita("12,500", 15));
    EXPECT_EQ(TextAt(0, c.item, c.quantity), AlinhaDireita("2,00", 10));
    EXPECT_EQ(TextAt(0, c.item, c.packing), "CX");
    EXPECT_EQ(TextAt(0, c.totals, c.notes), "70");
    EXPECT_EQ(TextAt(0, c.totals, c.series), "U");
    EXPECT_EQ(TextAt(0, c.totals, c.weight), AlinhaDireita("12,500", 15));
    EXPECT_EQ(TextAt(0, c.totals, c.quantity), AlinhaDireita("2,00", 10));
    EXPECT_EQ(TextAt(0, c.totals, c.degrees), "-12 GRAUS");
    EXPECT_EQ(TextAt(0, c.shipping, c.shippingColumn), "UBERABA - MG");
    EXPECT_EQ(TextAt(0, c.shipping, c.sender), "FRIGORIFICO");
    // A blank brand is expected as a printed " ", which differs from the nullopt of a position
    // where nothing prints.
    EXPECT_EQ(TextAt(0, c.brand, c.brandColumn), c.brandText);
    EXPECT_EQ(TextAt(0, c.brand, c.consignee), "MERCADO CENTRAL");
    // The text stops after the label and a blank because this test types no S.I.F number.
    EXPECT_EQ(TextAt(0, c.origin, c.originColumn), "PLANTA UM- S.I.F ");
    EXPECT_EQ(TextAt(0, c.origin, c.shipper), "EMBARCADORA");
    EXPECT_EQ(TextAt(0, c.transport, c.transportColumn), "RODOVIARIO - ABC1234");
    EXPECT_EQ(TextAt(0, c.transport, c.destination), "SANTOS - SP");
    EXPECT_EQ(TextAt(0, c.seal, c.sealTime), "14:30:00");
    EXPECT_EQ(TextAt(0, c.seal, c.sealNumber), "L-77");
    // The count is padded to two digits, so 3 prints as "03".
    EXPECT_EQ(TextAt(0, c.copies, c.copiesColumn), "03");
    // The edible Jolvena form leaves the city 42 columns before the day: its comma would run into
    // the day and does not print.
    EXPECT_EQ(TextAt(0, c.date, c.city), AlinhaDireita("UBERABA", 24) + (c.day - c.city == 42 ? "" : ","));
    EXPECT_EQ(TextAt(0, c.date, c.day), "15");
    EXPECT_EQ(TextAt(0, c.date, c.month), "Março");
    EXPECT_EQ(TextAt(0, c.date, c.year), "26");
    // The loop looks at all placements, including those no check above names: the date line is in
    // the normal font and the rest in comp17.
    for (const print::Placement& p : Job().pages.at(0).placements)
      EXPECT_EQ(p.fonts, print::FontSet(p.line == c.date ? print::Fonte::normal : print::Fonte::comp17))
          << p.line << "," << p.column << " " << p.text;
  }
}

TEST_F(GuiaIstranoTest, IstranoGuideFillsItsBlockAndChecksTheNotesProducts) {
  Items(17);
  Guia(kIstrano, &ImpressaoGuiaTransitoAvulsoIstrano);
  EXPECT_EQ(form->RDprint1.TamanhoQteLinhas, 64);
  EXPECT_EQ(form->RDprint1.TamanhoQteColunas, 133);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(LinesAt(0, 5), Range(14, 29));
  EXPECT_EQ(TextAt(0, 29, 125), "CONTINUA...");
  EXPECT_EQ(TextAt(0, 35, 34), "KORVA");  // the note's brand
  EXPECT_EQ(TextAt(1, 14, 5), "PRODUTO 17");
  EXPECT_EQ(TextAt(1, 15, 5), Estrelas(132));
  EXPECT_EQ(LinesAt(1, 5), Range(14, 29));

  // A note whose products the check does not find: the message, and nothing printed.
  db.Execute("DELETE FROM korva_mat.item_nota_servico");
  // The expected message and its answer are registered before the print, which would otherwise
  // meet the dialog unprepared. The delete above leaves relatorio_avulso alone, so the stop comes
  // from the check of the note's products and not from an empty report.
  driver.ExpectMessage("Não há produtos para imprimir!", mrOk);
  EXPECT_THROW(Guia(kIstrano, &ImpressaoGuiaTransitoAvulsoIstrano), EAbort);
  // The guide leaves by exception, so the test closes the printer itself before it reads the job.
  form->RDprint1.Fechar();
  // Both a job without pages and a first page without placements count as nothing printed. The
  // order matters: pages[0] is read only when a page exists.
  EXPECT_TRUE(Job().pages.empty() || Job().pages[0].placements.empty());
}

}  // namespace
}  // namespace korva::test
