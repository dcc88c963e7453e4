// The Ferunto branch return forms printed from a real database: returns that fit one form, returns
// whose rows (or whose last row with the invoice observation) go on to a second form with the
// carried subtotal and the voided boxes, Eslorio's positions, and companies 4 and 5 handed on.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <optional>
#include <string>

#include "layouts/return_invoice/impressao_nota_devolucao_ferunto_filiais.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "return_invoice_fixture.h"

namespace korva::test {
namespace {

using FeruntoFilialReturnTest = ReturnInvoiceTest;

TEST_F(FeruntoFilialReturnTest, RowsAndTheInvoiceObservationGoOnToTheNextFormWhenTheyDoNotFit) {
  struct Case {
    int items;
    int observationLength;
    size_t pages;
    int lastRowLine;    // on the first form
    std::optional<int> carryOutLine;
    std::optional<int> observationLine;  // its first piece, on the last form
  };
  const Case cases[] = {
      {24, 0, 1, 51, std::nullopt, std::nullopt},
      {25, 0, 2, 51, 52, std::nullopt},
      {22, 200, 1, 49, std::nullopt, 50},
      {23, 200, 2, 49, 50, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} rows, observation of {}", c.items, c.observationLength));
    db.Execute("DELETE FROM korva.clausula_in");
    output->jobs.clear();
    AddReturn(300 + c.items, c.items, "", std::string(c.observationLength, 'X'));
    Run(Impressao_Nota_Devolucao_Ferunto_Dravena);
    const print::TextJob& job = Job();
    ASSERT_EQ(job.pages.size(), c.pages);
    EXPECT_EQ(job.pages[0].lines, 88);
    EXPECT_EQ(job.pages[0].columns, 165);
    EXPECT_EQ(TextAt(0, 28, 1), "    100");
    EXPECT_EQ(TextAt(0, c.lastRowLine, 1), "    100");
    EXPECT_EQ(TextAt(0, c.lastRowLine + 1, 1), std::nullopt);
    const size_t last = c.pages - 1;
    EXPECT_EQ(TextAt(last, 53, 18), "1.000,00");
    if (c.observationLine) {
      EXPECT_EQ(TextAt(last, *c.observationLine, 10), std::string(141, 'X'));
      EXPECT_EQ(TextAt(last, *c.observationLine + 1, 10), std::string(59, 'X'));
    }
    if (!c.carryOutLine) continue;
    const int rowsOnFirst = c.lastRowLine - 27;
    const std::string subtotal = FormatFloat("##,###,##0.00", rowsOnFirst * 210.0);
    EXPECT_EQ(TextAt(0, *c.carryOutLine, 10), "A TRANSPORTAR....           " + subtotal);
    EXPECT_EQ(TextAt(0, 53, 18), "********");
    EXPECT_EQ(TextAt(0, 60, 92), "*");
    EXPECT_EQ(TextAt(0, 62, 119), "**");
    EXPECT_EQ(TextAt(0, 68, 3), std::nullopt);  // the referenced notes on the last form only
    EXPECT_EQ(TextAt(1, 1, 147), fmt::format("{:06}", 300 + c.items));
    EXPECT_EQ(TextAt(1, 81, 147), fmt::format("{:06}", 300 + c.items));
    EXPECT_EQ(TextAt(1, 28, 10), "DE TRANSPORTE....           " + subtotal);
    EXPECT_EQ(TextAt(1, 29, 1), "    100");
    EXPECT_EQ(TextAt(1, 68, 3), "ENTRADA DEVOLUCAO REFERENTE A:");
  }
}

TEST_F(FeruntoFilialReturnTest, DravenaPrintsItsHeaderAndListsNineReferencedNotes) {
  AddReturn(1234, 1, "", "", 10);
  Run(Impressao_Nota_Devolucao_Ferunto_Dravena);
  EXPECT_EQ(TextAt(0, 3, 112), "XX");
  EXPECT_EQ(TextAt(0, 9, 2), "DEVOLUCAO DE VENDA DE MERCADORIA ADQUIRI");
  EXPECT_EQ(TextAt(0, 13, 104), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 19, 150), "14:35:20");
  EXPECT_EQ(TextAt(0, 28, 53), "     002");
  EXPECT_EQ(TextAt(0, 28, 79), "    20,000");
  EXPECT_EQ(TextAt(0, 28, 132), "12,0");
  EXPECT_EQ(TextAt(0, 60, 3), "O PROPRIO");
  EXPECT_EQ(TextAt(0, 65, 117), "  152,500");
  EXPECT_EQ(TextAt(0, 77, 3), "NOTA FISCAL Nro. 5109 EMITIDA EM: 01/03/2024");
  EXPECT_EQ(TextAt(0, 78, 3), std::nullopt);
  EXPECT_EQ(Scalar("SELECT situacao || '/' || numero_nota_entrada FROM korva_ven.devolucao_cliente").AsString(),
            "I/1234");
}

TEST_F(FeruntoFilialReturnTest, EslorioPrintsAtItsOwnPositions) {
  AddReturn(1234, 1, "", "", 2);
  Run(Impressao_Nota_Devolucao_Ferunto_Eslorio);
  EXPECT_EQ(TextAt(0, 3, 147), "001234");
  EXPECT_EQ(TextAt(0, 83, 147), "001234");
  EXPECT_EQ(TextAt(0, 69, 108), "001234");
  EXPECT_EQ(TextAt(0, 2, 115), "XX");
  EXPECT_EQ(TextAt(0, 9, 55), "1202");
  EXPECT_EQ(TextAt(0, 27, 2), "    100");
  EXPECT_EQ(TextAt(0, 27, 153), "12,0");
  EXPECT_EQ(TextAt(0, 52, 19), "1.000,00");
  EXPECT_EQ(TextAt(0, 62, 125), "  152,500");
  EXPECT_EQ(TextAt(0, 64, 3), "ENTRADA DEVOLUCAO REFERENTE A:");
  EXPECT_EQ(TextAt(0, 66, 3), "NOTA FISCAL Nro. 5102 EMITIDA EM: 01/03/2024");
}

// A discount row sorts among the products by its text and leaves the carried subtotal alone.
TEST_F(FeruntoFilialReturnTest, ADiscountRowSortsByItsTextAndCarriesNothing) {
  AddReturn(1234, 24);
  db.Execute("INSERT INTO korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, "
             "percentual, valor) VALUES (1, 101, 'CO', 5, 10.5)");
  Run(Impressao_Nota_Devolucao_Ferunto_Dravena);
  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 52, 10), "A TRANSPORTAR....           5.040,00");
  EXPECT_EQ(TextAt(1, 29, 10), "DESCONTO CONCEDIDO.......:  5.00%");
  EXPECT_EQ(TextAt(1, 29, 135), "     10,50");
}

TEST_F(FeruntoFilialReturnTest, CompaniesFourAndFiveAreHandedToTheirForms) {
  AddReturn(1234, 1, "", "", 1, 4);
  EXPECT_THROW(Run(Impressao_Nota_Devolucao_Ferunto_Dravena), EAbort);
  EXPECT_EQ(Job().pages[0].columns, 150);  // Gavolta's form
  EXPECT_EQ(TextAt(0, 3, 120), "001234");
}

}  // namespace
}  // namespace korva::test
