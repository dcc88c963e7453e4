// The Jorvesta form (72 x 83): goods and services in their two areas with their carried totals
// across forms, the hold-backs that keep both areas' last lines together (and the loop that
// always ends), the income-tax line, the observations, totals, transport and stub, and the
// marking only of a job printed without the preview.
#include <gtest/gtest.h>

#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_jorvesta.h"
#include "manual_invoice_fixture.h"
#include "platform/print/rdprint.h"

namespace korva::test {
namespace {

class ManualJorvestaTest : public ManualInvoiceTest {
 protected:
  ManualJorvestaTest() {
    db.Execute("INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, descricao) VALUES (1, 'DUPLICATA')");
    SemPrevia(true);
  }
  ~ManualJorvestaTest() override { print::SetRDprintSetupDialog(nullptr); }

  // The printer set-up switches the preview off (or leaves it on).
  static void SemPrevia(bool off) {
    print::SetRDprintSetupDialog([off](const print::TRDprint& component) -> std::optional<print::SetupChoice> {
      return print::SetupChoice{off ? false : component.OpcoesPreview.Preview, ""};
    });
  }

  void Run() { Impressao_Nota_Avulsa_Jorvesta(nullptr, &printer); }

  // Items typed on the note: `goods` products of 10,00, then `services` services of 100,00.
  static std::vector<ItemRow> Itens(int goods, int services, const std::string& servico = "SERVICO") {
    std::vector<ItemRow> items;
    for (int i = 1; i <= goods; ++i)
      items.push_back({.valorTotal = 10, .descricao = "PRODUTO " + std::to_string(i), .codigoProduto = 100 + i});
    for (int i = 1; i <= services; ++i)
      items.push_back({.valorTotal = 100, .descricao = servico + " " + std::to_string(i), .codigoProduto = std::nullopt,
                       .tipo = "S"});
    return items;
  }

  std::string Situacao() { return Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(); }
};

TEST(ManualJorvestaEntry, ResolvesByExportName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Jorvesta"), &Impressao_Nota_Avulsa_Jorvesta);
}

TEST_F(ManualJorvestaTest, OneNoteFillsEveryBlockOfTheForm) {
  AddNote({.notaSaida = 4567,
           .observacoesCorpo = "ENTREGA NO PERIODO DA MANHA",
           .items = Itens(1, 1),
           .titulos = {"123-1", "123-2", "123-3", "123-4"}});
  db.Execute("UPDATE korva_fin.titulo_receber SET sequencial_especie_titulo = 1, valor = 27.5, "
             "data_vencimento = TO_DATE('15/04/2024', 'DD/MM/YYYY')");
  db.Execute("UPDATE korva_ven.transportadora SET cgc = '.'");
  Run();

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(Job().standardSize, print::FonteTamanho::S10cpp);
  EXPECT_EQ(TextAt(0, 6, 52), "XX");
  EXPECT_EQ(TextAt(0, 6, 70), "004567");
  EXPECT_EQ(FontAt(0, 6, 70), print::FontSet{print::Fonte::expandido});
  EXPECT_EQ(TextAt(0, 11, 28), "5.101");
  EXPECT_EQ(FontAt(0, 11, 28), print::FontSet{print::Fonte::comp20});
  EXPECT_EQ(TextAt(0, 14, 53), "12.345.678/0001-95");
  EXPECT_FALSE(TextAt(0, 18, 74).has_value());  // the server time only on continued forms
  // Receivables three a line from line 21.
  EXPECT_EQ(TextAt(0, 21, 8), "15/04/2024");
  EXPECT_EQ(TextAt(0, 21, 19), "     27,50");
  EXPECT_EQ(TextAt(0, 21, 60), "15/04/2024");
  EXPECT_EQ(TextAt(0, 22, 8), "15/04/2024");
  // The goods area from 25, the service area from 39: a service prints its description only.
  EXPECT_EQ(TextAt(0, 25, 2), "  101");
  EXPECT_EQ(TextAt(0, 25, 8), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 25, 65), "     10,00");
  EXPECT_EQ(FontAt(0, 25, 65), print::FontSet{print::Fonte::comp12});
  EXPECT_EQ(TextAt(0, 39, 8), "SERVICO 1");
  EXPECT_FALSE(TextAt(0, 39, 65).has_value());
  EXPECT_EQ(TextAt(0, 36, 2), "ENTREGA NO PERIODO DA MANHA");
  // Service total and ISS, goods total, transport, stub.
  EXPECT_EQ(TextAt(0, 44, 70), "    100,00");
  EXPECT_EQ(TextAt(0, 47, 70), "     10,00");
  EXPECT_EQ(TextAt(0, 52, 65), ".");
  EXPECT_EQ(TextAt(0, 69, 71), "004567");
  EXPECT_EQ(Situacao(), "I");
}

// Ten goods fit the goods area; the eleventh closes the page with the carried total and opens
// the next form with the carry-in line and the server time in the head.
TEST_F(ManualJorvestaTest, TheEleventhGoodsLineContinuesOnTheNextForm) {
  AddNote({.notaSaida = 10, .items = Itens(11, 0)});
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 34, 8), "PRODUTO 10");
  EXPECT_EQ(TextAt(0, 35, 28), "A TRANSPORTAR....    100,00");
  EXPECT_EQ(TextAt(0, 47, 2), std::string(10, '*'));
  EXPECT_EQ(TextAt(0, 69, 71), "000010");
  EXPECT_FALSE(TextAt(0, 42, 70).has_value());  // no service boxes to void without services
  EXPECT_EQ(TextAt(1, 6, 70), "000010");
  EXPECT_TRUE(TextAt(1, 18, 74).has_value());
  EXPECT_EQ(TextAt(1, 25, 8), "DE TRANSPORTE ..... 100,00");
  EXPECT_EQ(TextAt(1, 26, 8), "PRODUTO 11");
  EXPECT_EQ(TextAt(1, 47, 70), "    110,00");
}

// Three goods and six services: the goods print, then five services; the page closes with both
// carried totals and the sixth service follows both carry-in lines on the next form.
TEST_F(ManualJorvestaTest, BothAreasCarryTheirTotalsOntoTheNextForm) {
  AddNote({.notaSaida = 10, .items = Itens(3, 6)});
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 27, 8), "PRODUTO 3");
  EXPECT_EQ(TextAt(0, 39, 8), "SERVICO 1");
  EXPECT_EQ(TextAt(0, 43, 8), "SERVICO 5");
  EXPECT_EQ(TextAt(0, 28, 28), "A TRANSPORTAR....    30,00");
  EXPECT_EQ(TextAt(0, 44, 28), "A TRANSPORTAR....    500,00");
  EXPECT_EQ(TextAt(0, 42, 70), "******");
  EXPECT_EQ(TextAt(1, 25, 8), "DE TRANSPORTE ..... 30,00");
  EXPECT_EQ(TextAt(1, 39, 2), "DE TRANSPORTE ..... 500,00");
  EXPECT_EQ(TextAt(1, 40, 8), "SERVICO 6");
  EXPECT_EQ(TextAt(1, 44, 70), "    600,00");
}

// Fifteen goods and one service: the service waits for the goods and prints on their last page.
TEST_F(ManualJorvestaTest, TheLastServiceWaitsForTheLastGoods) {
  AddNote({.notaSaida = 10, .items = Itens(15, 1)});
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_FALSE(TextAt(0, 39, 8).has_value());
  EXPECT_EQ(TextAt(1, 30, 8), "PRODUTO 15");
  EXPECT_EQ(TextAt(1, 39, 8), "SERVICO 1");
}

// The last goods row waits while more than twelve service passes remain; on a page whose goods
// area is not full the services then print as if it were, so the run ends with every line.
TEST_F(ManualJorvestaTest, AHeldBackLastGoodsRowStillLetsThePrintEnd) {
  AddNote({.notaSaida = 10, .items = Itens(1, 14)});
  Run();

  const print::TextJob& job = Job();
  ASSERT_EQ(job.pages.size(), 4u);
  // The first page takes five services and no goods; then nine passes remain and the goods row
  // prints on the second page, beside the services' carry-in line.
  EXPECT_EQ(TextAt(0, 39, 8), "SERVICO 1");
  EXPECT_EQ(TextAt(0, 43, 8), "SERVICO 5");
  EXPECT_FALSE(TextAt(0, 25, 8).has_value());
  EXPECT_EQ(TextAt(0, 44, 28), "A TRANSPORTAR....    500,00");
  EXPECT_EQ(TextAt(1, 25, 8), "PRODUTO 1");
  EXPECT_EQ(TextAt(1, 39, 2), "DE TRANSPORTE ..... 500,00");
  EXPECT_EQ(TextAt(1, 40, 8), "SERVICO 6");
  EXPECT_EQ(TextAt(3, 40, 8), "SERVICO 14");
  // Every service printed once; the totals on the last page.
  int services = 0;
  for (const print::TextPage& page : job.pages)
    for (const print::Placement& p : page.placements)
      if (p.text.rfind("SERVICO ", 0) == 0) ++services;
  EXPECT_EQ(services, 14);
  EXPECT_EQ(TextAt(3, 44, 70), "  1.400,00");
}

// A 60-character service prints 27 and 27 characters in one pass and its last 6 in the next; its
// value and income tax count once, and the income-tax line follows each pass.
TEST_F(ManualJorvestaTest, ALongServiceTakesTwoPassesAndCountsOnce) {
  AddNote({.notaSaida = 10,
           .items = {{.valorTotal = 1000, .descricao = std::string(27, 'A') + std::string(27, 'B') + "CCCCCC",
                      .codigoProduto = std::nullopt, .tipo = "S"}}});
  db.Execute("UPDATE korva_mat.item_nota_servico SET irrf = 1.5");
  Run();

  EXPECT_EQ(TextAt(0, 39, 8), std::string(27, 'A'));
  EXPECT_EQ(TextAt(0, 40, 8), std::string(27, 'B'));
  EXPECT_EQ(TextAt(0, 41, 8), "Imposto de Renda Retido na Fonte 15,00");
  EXPECT_EQ(TextAt(0, 42, 8), "CCCCCC");
  EXPECT_EQ(TextAt(0, 43, 8), "Imposto de Renda Retido na Fonte 15,00");
  EXPECT_EQ(TextAt(0, 44, 70), "  1.000,00");
}

// Printed with the preview on, the note stays as it was; the print button is inactive.
TEST_F(ManualJorvestaTest, APreviewedJobMarksNothing) {
  SemPrevia(false);
  AddNote({.notaSaida = 10, .items = Itens(1, 0)});
  Run();
  EXPECT_TRUE(printer.OpcoesPreview.Preview);
  EXPECT_EQ(printer.OpcoesPreview.BotaoImprimir, print::BotaoImprimir::Inativo);
  EXPECT_EQ(Situacao(), "G");
}

// Additional and ICMS-group observations from line 59 in pieces of 70.
TEST_F(ManualJorvestaTest, AdditionalObservationsOfANoteWithoutProductsFromLine59) {
  AddNote({.notaSaida = 10, .observacoesAdicionais = std::string(70, 'A') + "BBB", .items = Itens(0, 1)});
  Run();
  EXPECT_EQ(TextAt(0, 59, 2), std::string(70, 'A'));
  EXPECT_EQ(TextAt(0, 60, 2), "BBB");
  EXPECT_EQ(FontAt(0, 59, 2), print::FontSet{print::Fonte::comp17});
}

}  // namespace
}  // namespace korva::test
