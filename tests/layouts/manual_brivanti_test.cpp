// The Brivanti form: Calvoro's run on a 166-column page, every text in the standard font, items
// from line 20, the number never skipped, a rural property's description and district in place of
// the customer's address.
#include <gtest/gtest.h>

#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_brivanti.h"
#include "manual_invoice_fixture.h"

namespace korva::test {
namespace {

// Prints notes from the database through a scripted print dialog, then reads back the placed texts
// by page, line and column, and the stored number. Each test sets the sequence first, then adds
// its notes, and calls Run last, because the layout reads what the database holds at that moment.
class BrivantiTest : public ManualInvoiceTest {
 protected:
  void Run() {
    // The answer to the dialog must be queued before the layout is called, as the dialog comes up
    // inside that call.
    driver.ExpectPrintDialog(true);
    Impressao_Nota_Avulsa_Brivanti(nullptr, &printer);
  }
};

TEST(BrivantiEntry, ResolvesByExportName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Brivanti"), &Impressao_Nota_Avulsa_Brivanti);
}

TEST_F(BrivantiTest, FourteenItemsFitAndTheNumberIsNeverSkipped) {
  // The next number after 999999 has seven digits, and it prints whole at the head and at the stub
  // and is stored in the note and in the sequence.
  Sequence(1, 999999);
  AddNote({.observacoesCorpo = "OBSERVACAO DO CORPO", .items = Items(14)});
  Run();

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(TextAt(0, 4, 60), "XX");
  EXPECT_EQ(TextAt(0, 4, 86), "1000000");
  EXPECT_EQ(FontAt(0, 4, 86), print::FontSet{});
  EXPECT_EQ(TextAt(0, 9, 2), "VENDA DE PRODUCAO DO ESTABEL");
  EXPECT_EQ(TextAt(0, 12, 62), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 14, 2), "RUA DAS FLORES 120");
  EXPECT_EQ(TextAt(0, 14, 52), "CENTRO");
  EXPECT_EQ(TextAt(0, 20, 7), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 20, 64), "  12,5");
  // The fourteenth item and the observation share line 33.
  EXPECT_EQ(TextAt(0, 33, 7), "OBSERVACAO DO CORPO");
  EXPECT_EQ(TextAt(0, 33, 83), "     10,00");
  // Fourteen items of 10,00 each.
  EXPECT_EQ(TextAt(0, 42, 82), "140,00");
  EXPECT_EQ(TextAt(0, 63, 86), "1000000");
  EXPECT_EQ(Scalar("SELECT nota_saida FROM korva_mat.nota_saida").AsInteger(), 1000000);
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 1000000);
}

TEST_F(BrivantiTest, FifteenthItemContinuesAfterTheCarryLines) {
  Sequence(1, 10);
  AddNote({.items = Items(15, 100)});
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 34, 28), "A TRANSPORTAR....    1.400,00");
  EXPECT_EQ(TextAt(0, 47, 4), std::string(16, '*'));
  EXPECT_EQ(TextAt(0, 63, 86), "000011");
  EXPECT_EQ(TextAt(1, 4, 86), "000011");
  EXPECT_EQ(TextAt(1, 20, 10), "DE TRANSPORTE .....  1.400,00");
  EXPECT_EQ(TextAt(1, 21, 7), "PRODUTO 15");
}

TEST_F(BrivantiTest, RuralPropertyDescriptionReplacesTheAddressWhenItHasOne) {
  Sequence(1, 10);
  db.Execute("INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, bairro) "
             "VALUES (1, 'FAZENDA SANTA RITA', 'ZONA RURAL')");
  db.Execute("INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao) VALUES (2, '')");
  AddNote({.sequencial = 1, .items = Items(1)});
  AddNote({.sequencial = 2, .items = Items(1)});
  // Links each note to the property with its own key: note 1 gets the one with a description and
  // district, note 2 the one without, which falls back to the customer's street and district.
  db.Execute("UPDATE korva_mat.nota_saida SET id_propriedade_rural = sequencial_nota_saida");
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 14, 2), "FAZENDA SANTA RITA");
  EXPECT_EQ(TextAt(0, 14, 52), "ZONA RURAL");
  EXPECT_EQ(TextAt(1, 14, 2), "RUA DAS FLORES 120");
  EXPECT_EQ(TextAt(1, 14, 52), "CENTRO");
}

}  // namespace
}  // namespace korva::test
