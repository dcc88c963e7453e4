// The Abrunel form (96 x 175): its print dialog, head and receivables two a line, products and
// services in their areas, the income tax of complete services as a running total, the
// observations under the products and the marking only without the preview.
#include <gtest/gtest.h>

#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_abrunel.h"
#include "manual_invoice_fixture.h"
#include "platform/print/rdprint.h"

namespace korva::test {
namespace {

class ManualAbrunelTest : public ManualInvoiceTest {
 protected:
  ManualAbrunelTest() {
    db.Execute("INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, descricao) VALUES (1, 'DUPLICATA')");
    print::SetRDprintSetupDialog([](const print::TRDprint&) -> std::optional<print::SetupChoice> {
      return print::SetupChoice{false, ""};
    });
  }
  ~ManualAbrunelTest() override { print::SetRDprintSetupDialog(nullptr); }

  void Run(bool accept = true) {
    driver.ExpectPrintDialog(accept);
    Impressao_Nota_Avulsa_Abrunel(nullptr, &printer);
  }

  static ItemRow Servico(const std::string& descricao, double valor = 1000) {
    return {.valorTotal = valor, .descricao = descricao, .codigoProduto = std::nullopt, .tipo = "S"};
  }

  std::string Situacao() { return Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(); }
};

TEST(ManualAbrunelEntry, ResolvesByExportName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Abrunel"), &Impressao_Nota_Avulsa_Abrunel);
}

TEST_F(ManualAbrunelTest, OneNoteFillsEveryBlockOfTheForm) {
  AddNote({.notaSaida = 4567,
           .observacoesCorpo = "ENTREGA NO PERIODO DA MANHA",
           .observacoesAdicionais = std::string(60, 'A') + std::string(60, 'B') + std::string(10, 'C'),
           .items = {{.valorTotal = 250, .descricao = "PICANHA", .codigoProduto = 101}, Servico("MONTAGEM")},
           .titulos = {"123-1", "123-2", "123-3"}});
  db.Execute("UPDATE korva_fin.titulo_receber SET sequencial_especie_titulo = 1, valor = 50, "
             "data_vencimento = TO_DATE('15/04/2024', 'DD/MM/YYYY')");
  db.Execute("UPDATE korva_ven.transportadora SET cgc = NULL");
  Run();

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(printer.OpcoesPreview.BotaoImprimir, print::BotaoImprimir::Ativo);
  EXPECT_EQ(TextAt(0, 4, 110), "XX");
  EXPECT_EQ(TextAt(0, 4, 155), "004567");
  EXPECT_EQ(TextAt(0, 15, 110), "12.345.678/0001-95");
  // Three receivables: two on line 25, the third on line 26.
  EXPECT_EQ(TextAt(0, 25, 90), "15/04/2024");
  EXPECT_EQ(TextAt(0, 25, 52), "     50,00");
  EXPECT_EQ(TextAt(0, 25, 149), "15/04/2024");
  EXPECT_EQ(TextAt(0, 25, 120), "     50,00");
  EXPECT_EQ(TextAt(0, 26, 90), "15/04/2024");
  EXPECT_FALSE(TextAt(0, 26, 149).has_value());
  EXPECT_EQ(TextAt(0, 31, 1), "  101");
  EXPECT_EQ(TextAt(0, 31, 11), "PICANHA");
  EXPECT_EQ(TextAt(0, 31, 145), "    250,00");
  EXPECT_EQ(TextAt(0, 45, 8), "MONTAGEM");
  EXPECT_EQ(FontAt(0, 45, 8), print::FontSet{print::Fonte::comp12});
  // The body observation under the products.
  EXPECT_EQ(TextAt(0, 32, 1), "ENTREGA NO PERIODO DA MANHA");
  EXPECT_EQ(TextAt(0, 60, 145), "    250,00");
  EXPECT_EQ(TextAt(0, 63, 145), "  1.250,00");
  EXPECT_EQ(TextAt(0, 67, 135).value_or(""), "");  // no carrier CNPJ
  EXPECT_EQ(TextAt(0, 82, 26), std::string(60, 'A'));
  EXPECT_EQ(TextAt(0, 83, 26), std::string(60, 'B'));
  EXPECT_EQ(TextAt(0, 90, 151), "004567");
  EXPECT_EQ(Situacao(), "I");
}

// Services only: five description lines a page from line 45; the sixth continues on the next
// form after the carry lines.
TEST_F(ManualAbrunelTest, ASixthServiceLineContinuesOnTheNextForm) {
  std::vector<ItemRow> items;
  for (int i = 1; i <= 6; ++i) items.push_back(Servico("SERVICO " + std::to_string(i), 100));
  AddNote({.notaSaida = 10, .items = items});
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 49, 8), "SERVICO 5");
  EXPECT_EQ(TextAt(0, 50, 28), "A TRANSPORTAR....    500,00");
  EXPECT_EQ(TextAt(0, 60, 3), std::string(10, '*'));
  EXPECT_EQ(TextAt(0, 90, 151), "000010");
  EXPECT_TRUE(TextAt(1, 20, 152).has_value());
  EXPECT_EQ(TextAt(1, 45, 2), "DE TRANSPORTE ..... 500,00");
  EXPECT_EQ(TextAt(1, 46, 8), "SERVICO 6");
}

// The income tax of a complete service adds to a running total: 15,00, then 30,00; a service
// without IRRF prints no line.
TEST_F(ManualAbrunelTest, IncomeTaxLinesCarryTheRunningTotal) {
  AddNote({.notaSaida = 10, .items = {Servico("PRIMEIRO"), Servico("SEM IMPOSTO"), Servico("SEGUNDO")}});
  db.Execute("UPDATE korva_mat.item_nota_servico SET irrf = 1.5 WHERE descricao <> 'SEM IMPOSTO'");
  Run();

  EXPECT_EQ(TextAt(0, 45, 8), "PRIMEIRO");
  EXPECT_EQ(TextAt(0, 46, 8), "Imposto de Renda Retido na Fonte 15,00");
  EXPECT_EQ(TextAt(0, 47, 8), "SEM IMPOSTO");
  EXPECT_EQ(TextAt(0, 48, 8), "SEGUNDO");
  EXPECT_EQ(TextAt(0, 49, 8), "Imposto de Renda Retido na Fonte 30,00");
}

// The last product waits while more than twelve services remain, and the run still ends.
TEST_F(ManualAbrunelTest, AHeldBackLastProductStillLetsThePrintEnd) {
  std::vector<ItemRow> items = {{.valorTotal = 10, .descricao = "PICANHA", .codigoProduto = 101}};
  for (int i = 1; i <= 14; ++i) items.push_back(Servico("SERVICO " + std::to_string(i), 100));
  AddNote({.notaSaida = 10, .items = items});
  Run();

  int services = 0;
  for (const print::TextPage& page : Job().pages)
    for (const print::Placement& p : page.placements)
      if (p.text.rfind("SERVICO ", 0) == 0) ++services;
  EXPECT_EQ(services, 14);
  EXPECT_FALSE(TextAt(0, 31, 11).has_value());
  EXPECT_EQ(TextAt(1, 31, 11), "PICANHA");
}

TEST_F(ManualAbrunelTest, CancelledDialogPrintsAndMarksNothing) {
  AddNote({.notaSaida = 10, .items = Items(1)});
  Run(false);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_EQ(Situacao(), "G");
}

TEST_F(ManualAbrunelTest, APreviewedJobMarksNothing) {
  print::SetRDprintSetupDialog(nullptr);  // the set-up leaves the preview on
  AddNote({.notaSaida = 10, .items = Items(1)});
  Run();
  EXPECT_EQ(output->jobs.size(), 1u);
  EXPECT_EQ(Situacao(), "G");
}

}  // namespace
}  // namespace korva::test
