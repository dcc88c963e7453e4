// Abrunel's outbound-invoice form: one job per note under the number it carries, receivables two
// to a line, items continued over further forms with carry lines, a page label and a stub on
// every form, and the write-back of a note not printed before, previewed or not.
#include <gtest/gtest.h>

#include "frame/print_entry/layout_entry.h"
#include "layouts/outbound_invoice/impressao_nota_saida_abrunel.h"
#include "outbound_fixture.h"

namespace korva::test {
namespace {

class AbrunelTest : public OutboundInvoiceTest {
 protected:
  AbrunelTest() {
    Config(0, "ex_impressao_nota_saida_Abrunel");
    db.Execute("UPDATE korva_ven.parametros SET controla_numeracao_nota = 1, serie = 'U'");
  }

  void Run(int notes) {
    for (int i = 0; i < notes; ++i) driver.ExpectPrintDialog(true);
    Impressao_Nota_Saida_Abrunel(&F_Nota_Faturada);
  }

  std::optional<std::string> At(std::size_t job, std::size_t page, int line, int column) const {
    if (job >= output->jobs.size() || page >= output->jobs[job].job.pages.size()) return std::nullopt;
    std::optional<std::string> found;
    for (const print::Placement& placement : output->jobs[job].job.pages[page].placements)
      if (placement.line == line && placement.column == column) found = placement.text;
    return found;
  }
};

TEST_F(AbrunelTest, ANotePrintsUnderItsOwnNumberWithItsReceivablesInPairsAndIsRecordedFromThePreview) {
  AddNote({.sequencial = 7, .items = 2, .titulos = {"7-1", "7-2", "7-3", "7-4", "7-5"}});
  db.Execute("UPDATE korva_fin.titulo_receber SET valor = 1234.5, "
             "data_vencimento = TO_DATE('15/04/2024', 'DD/MM/YYYY')");
  Run(1);

  ASSERT_EQ(output->jobs.size(), 1u);
  ASSERT_EQ(output->jobs[0].job.pages.size(), 1u);
  EXPECT_TRUE(output->jobs[0].preview);
  EXPECT_EQ(At(0, 0, 4, 110), "XX");
  EXPECT_EQ(At(0, 0, 4, 155), "000007");
  EXPECT_EQ(At(0, 0, 11, 62), "5.101");
  EXPECT_EQ(At(0, 0, 15, 110), "12.345.678/0001-95");
  EXPECT_EQ(At(0, 0, 20, 152), "14:35:20");
  // Five receivables: pairs on lines 25 and 26, the fifth alone on 27; no numbers.
  for (int line : {25, 26}) {
    EXPECT_EQ(At(0, 0, line, 52), "  1.234,50") << line;
    EXPECT_EQ(At(0, 0, line, 90), "15/04/2024") << line;
    EXPECT_EQ(At(0, 0, line, 120), "  1.234,50") << line;
    EXPECT_EQ(At(0, 0, line, 149), "15/04/2024") << line;
  }
  EXPECT_EQ(At(0, 0, 27, 52), "  1.234,50");
  EXPECT_EQ(At(0, 0, 27, 120), std::nullopt);
  EXPECT_EQ(At(0, 0, 32, 1), " 1001");
  EXPECT_EQ(At(0, 0, 32, 11), "PRODUTO 1");
  EXPECT_EQ(At(0, 0, 32, 145), "    100,00");
  EXPECT_EQ(At(0, 0, 32, 160), "12");
  EXPECT_EQ(At(0, 0, 33, 11), "PRODUTO 2");
  EXPECT_EQ(At(0, 0, 60, 145), "    200,00");
  EXPECT_EQ(At(0, 0, 63, 3), "      0,00");
  EXPECT_EQ(At(0, 0, 67, 135), "11.222.333/0001-44");
  // A domestic customer: no gross weight; one form: no page label.
  EXPECT_EQ(At(0, 0, 72, 90).value_or(""), "");
  EXPECT_EQ(At(0, 0, 89, 153), std::nullopt);
  EXPECT_EQ(At(0, 0, 90, 132), "ABC1D23");
  EXPECT_EQ(At(0, 0, 90, 151), "000007");
  EXPECT_EQ(Scalar("SELECT situacao || '/' || serie || '/' || nota_saida FROM korva_mat.nota_saida").AsString(),
            "I/U/7");
  EXPECT_FALSE(Scalar("SELECT data_impressao_nota FROM korva_ven.pedido").IsNull());
  EXPECT_EQ(Scalar("SELECT MIN(numero_titulo) FROM korva_fin.titulo_receber").AsString(), "7-1");
}

TEST_F(AbrunelTest, TwentyRowsFillOneFormWithoutCarryLines) {
  AddNote({.sequencial = 3, .items = 20});
  Run(1);
  ASSERT_EQ(output->jobs[0].job.pages.size(), 1u);
  EXPECT_EQ(At(0, 0, 51, 11), "PRODUTO 20");
  EXPECT_EQ(At(0, 0, 52, 8), std::nullopt);
  EXPECT_EQ(At(0, 0, 89, 153), std::nullopt);
}

TEST_F(AbrunelTest, TheTwentyFirstRowCarriesTheRunningTotalToASecondForm) {
  AddNote({.sequencial = 3, .items = 21});
  Run(1);

  ASSERT_EQ(output->jobs[0].job.pages.size(), 2u);
  EXPECT_EQ(At(0, 0, 51, 11), "PRODUTO 20");
  // The condensed dots run on to where the carried total starts to print.
  EXPECT_EQ(At(0, 0, 52, 8), "A TRANSPORTAR" + std::string(23, '.'));
  EXPECT_EQ(At(0, 0, 52, 66), " 2.000,00");
  EXPECT_EQ(At(0, 0, 60, 145), "**********");
  EXPECT_EQ(At(0, 0, 72, 150), "**********");
  EXPECT_EQ(At(0, 0, 89, 153), "01 / 02");
  EXPECT_EQ(At(0, 0, 90, 151), "000003");
  EXPECT_EQ(At(0, 1, 4, 155), "000003");
  EXPECT_EQ(At(0, 1, 32, 8), "DE TRANSPORTE" + std::string(23, '.'));
  EXPECT_EQ(At(0, 1, 32, 65), "  2.000,00");
  EXPECT_EQ(At(0, 1, 33, 11), "PRODUTO 21");
  EXPECT_EQ(At(0, 1, 60, 145), "  2.100,00");
  EXPECT_EQ(At(0, 1, 89, 153), "02 / 02");
  // The last form ends with the note's totals, not with a carry line.
  EXPECT_EQ(At(0, 1, 52, 8), std::nullopt);
}

TEST_F(AbrunelTest, FortyRowsTakeExactlyTwoFormsAndEachNoteCountsItsOwnPages) {
  AddNote({.sequencial = 3, .items = 40});
  AddNote({.sequencial = 4, .items = 21});
  Run(2);

  ASSERT_EQ(output->jobs.size(), 2u);
  ASSERT_EQ(output->jobs[0].job.pages.size(), 2u);
  EXPECT_EQ(At(0, 1, 52, 11), "PRODUTO 40");
  EXPECT_EQ(At(0, 1, 53, 8), std::nullopt);
  EXPECT_EQ(At(0, 1, 89, 153), "02 / 02");
  ASSERT_EQ(output->jobs[1].job.pages.size(), 2u);
  EXPECT_EQ(At(1, 0, 89, 153), "01 / 02");
  EXPECT_EQ(At(1, 1, 89, 153), "02 / 02");
}

TEST_F(AbrunelTest, AForeignCustomerShowsTheFixedDocumentOnEveryFormAndTheGrossWeight) {
  db.Execute("UPDATE korva_fin.cliente SET tipo_pessoa = 'E'");
  AddNote({.sequencial = 3, .items = 21});
  Run(1);
  EXPECT_EQ(At(0, 0, 15, 110), "00.000.000/0000-00");
  EXPECT_EQ(At(0, 1, 15, 110), "00.000.000/0000-00");
  EXPECT_EQ(At(0, 1, 20, 115), "ISENTO");
  EXPECT_EQ(At(0, 1, 72, 90), "152,50");
}

TEST_F(AbrunelTest, ANotePrintedBeforeIsPrintedAgainAndNothingIsWritten) {
  AddNote({.sequencial = 4, .situacao = "I"});
  db.Execute("UPDATE korva_mat.nota_saida SET serie = 'X'");
  Run(1);
  ASSERT_EQ(output->jobs.size(), 1u);
  EXPECT_EQ(Scalar("SELECT serie FROM korva_mat.nota_saida").AsString(), "X");
  EXPECT_TRUE(Scalar("SELECT data_impressao_nota FROM korva_ven.pedido").IsNull());
}

TEST_F(AbrunelTest, TheConfiguredNameResolvesToTheLayout) {
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_nota_saida_Abrunel"), &Impressao_Nota_Saida_Abrunel);
}

}  // namespace
}  // namespace korva::test
