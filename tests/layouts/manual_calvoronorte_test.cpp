// The CalvoroNorte form: an item area of 11 lines (10 after a carry-in line), every text in the
// standard font, the number always through "000000" with no skip of a zeroed number.
#include <gtest/gtest.h>

#include "support/golden_file.h"
#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_calvoronorte.h"
#include "manual_invoice_fixture.h"
#include "platform/base/format.h"

namespace korva::test {
namespace {

// Runs the layout on notes of chosen length and checks where the item area breaks, what is carried
// over and which number is printed and stored. Every test sets the sequence, adds its note and
// then calls Run, which queues the dialog's answer before entering the layout. The last test
// compares the whole job with a stored dump, so a shift in a position that no other test names
// shows up there.
class CalvoroNorteTest : public ManualInvoiceTest {
 protected:
  void Run() {
    driver.ExpectPrintDialog(true);
    Impressao_Nota_Avulsa_CalvoroNorte(nullptr, &printer);
  }
};

TEST(CalvoroNorteEntry, ResolvesByExportName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_CalvoroNorte"), &Impressao_Nota_Avulsa_CalvoroNorte);
}

TEST_F(CalvoroNorteTest, ElevenItemLinesFitOnePage) {
  Sequence(1, 10);
  AddNote({.items = Items(11)});
  Run();

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(TextAt(0, 22, 7), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 32, 7), "PRODUTO 11");
  EXPECT_FALSE(TextAt(0, 33, 28).has_value());
  EXPECT_EQ(TextAt(0, 40, 82), "110,00");
  EXPECT_EQ(TextAt(0, 2, 88), "000011");
  EXPECT_EQ(TextAt(0, 61, 86), "000011");
  EXPECT_EQ(Scalar("SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1").AsInteger(), 11);
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1").AsString(), "I");
}

TEST_F(CalvoroNorteTest, TwelfthItemContinuesAfterTheCarryLines) {
  Sequence(1, 10);
  AddNote({.items = Items(12, 1000)});
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 32, 7), "PRODUTO 11");
  // Eleven items of 1000 are carried over. The boxes of the first form are filled with asterisks,
  // and the full 12.000,00 appears on the second.
  EXPECT_EQ(TextAt(0, 33, 28), "A TRANSPORTAR....    11.000,00");
  EXPECT_EQ(TextAt(0, 40, 14), "******");
  EXPECT_EQ(TextAt(0, 45, 4), std::string(16, '*'));
  EXPECT_EQ(TextAt(0, 61, 86), "000011");
  EXPECT_EQ(TextAt(1, 2, 88), "000011");
  EXPECT_EQ(TextAt(1, 22, 10), "DE TRANSPORTE .....  11.000,00");
  EXPECT_EQ(TextAt(1, 23, 7), "PRODUTO 12");
  EXPECT_EQ(TextAt(1, 40, 82), "12.000,00");
}

TEST_F(CalvoroNorteTest, ContinuationPageHoldsTenItemLines) {
  Sequence(1, 10);
  AddNote({.items = Items(22)});
  Run();

  ASSERT_EQ(Job().pages.size(), 3u);
  EXPECT_EQ(TextAt(1, 32, 7), "PRODUTO 21");
  EXPECT_EQ(TextAt(1, 33, 28).has_value(), true);
  EXPECT_EQ(TextAt(2, 23, 7), "PRODUTO 22");
}

TEST_F(CalvoroNorteTest, SeventhDigitNumberPrintsWholeWithoutSkip) {
  Sequence(1, 999999);
  AddNote({.items = Items(1)});
  Run();

  // The six-digit mask pads shorter numbers, as 11 becomes 000011, but does not cut longer ones.
  EXPECT_EQ(TextAt(0, 2, 88), "1000000");
  EXPECT_EQ(TextAt(0, 61, 86), "1000000");
  EXPECT_EQ(Scalar("SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1").AsInteger(), 1000000);
}

TEST_F(CalvoroNorteTest, EveryTextGoesThroughTheStandardFont) {
  Sequence(1, 10);
  // Twelve items force a second form, so the carry lines and the asterisk fill pass through the
  // font check too. Both observations are then found on the last form.
  AddNote({.observacoesCorpo = "CORPO", .observacoesAdicionais = "ADICIONAL", .items = Items(12)});
  Run();

  for (const print::TextPage& page : Job().pages)
    for (const print::Placement& placement : page.placements) EXPECT_EQ(placement.fonts, print::FontSet{}) << placement.text;
  EXPECT_EQ(TextAt(1, 34, 7), "CORPO");
  EXPECT_EQ(TextAt(1, 53, 2), "ADICIONAL");
}

TEST_F(CalvoroNorteTest, ContinuedNoteMatchesGoldenPages) {
  Sequence(1, 41);
  std::vector<ItemRow> items = Items(12, 37.5);
  // The long description belongs to the eleventh item, which starts on the last item line of the
  // first form, so the dump covers a long text right at the page break.
  items[10].descricao = std::string(40, 'D') + "ESCRICAO LONGA";
  AddNote({.transportadora = 1,
           .observacoesCorpo = "ENTREGAR NO DEPOSITO 2",
           .observacoesAdicionais = "PEDIDO 998877 - RETIRAR PALETES",
           .items = items,
           .titulos = {"1-1", "1-2"}});
  Run();

  ExpectGoldenFile(print::DumpTextJob(Job()), "calvoronorte_continued_note.txt");
  // The dump can't show what was written back: the note took 42, the number after 41, and its
  // second receivable was renumbered from "1-2" to "42-2".
  EXPECT_EQ(Scalar("SELECT numero_titulo FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 2").AsString(),
            "42-2");
}

}  // namespace
}  // namespace korva::test
