// Jorvesta's outbound-invoice form: one previewed job per note under its own number, the printer
// port of its invoicing type, receivables three to a line, items continued over further forms,
// and the write-back of a note not printed before.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "layouts/outbound_invoice/impressao_nota_saida_jorvesta.h"
#include "outbound_fixture.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

class JorvestaTest : public OutboundInvoiceTest {
 protected:
  JorvestaTest() {
    Config(0, "ex_impressao_nota_saida_Jorvesta");
    db.Execute("INSERT INTO korva_ven.tipo_faturamento (id_tipo_faturamento, porta_impressora) VALUES (3, 'LPT2')");
    db.Execute("UPDATE korva_ven.parametros SET controla_numeracao_nota = 1, serie = 'U'");
  }

  void Run(int notes) {
    for (int i = 0; i < notes; ++i) driver.ExpectPrintDialog(true);
    Impressao_Nota_Saida_Jorvesta(&F_Nota_Faturada);
  }

  std::optional<std::string> At(std::size_t job, std::size_t page, int line, int column) const {
    if (job >= output->jobs.size() || page >= output->jobs[job].job.pages.size()) return std::nullopt;
    std::optional<std::string> found;
    for (const print::Placement& placement : output->jobs[job].job.pages[page].placements)
      if (placement.line == line && placement.column == column) found = placement.text;
    return found;
  }
};

TEST_F(JorvestaTest, ANotePrintsUnderItsOwnNumberWithReceivablesThreeToALineAndIsRecorded) {
  AddNote({.sequencial = 7, .items = 2, .titulos = {"7-1", "7-2", "7-3", "7-4"}});
  db.Execute("UPDATE korva_fin.titulo_receber SET valor = 1234.5, "
             "data_vencimento = TO_DATE('15/04/2024', 'DD/MM/YYYY')");
  Run(1);

  ASSERT_EQ(output->jobs.size(), 1u);
  EXPECT_EQ(output->jobs[0].job.pages.size(), 1u);
  EXPECT_EQ(At(0, 0, 6, 52), "XX");
  EXPECT_EQ(At(0, 0, 6, 70), "000007");
  EXPECT_EQ(At(0, 0, 69, 71), "000007");
  EXPECT_EQ(At(0, 0, 14, 53), "12.345.678/0001-95");
  EXPECT_EQ(At(0, 0, 18, 74), "14:35:20");
  EXPECT_EQ(At(0, 0, 21, 8), "15/04/2024");
  EXPECT_EQ(At(0, 0, 21, 19), "  1.234,50");
  EXPECT_EQ(At(0, 0, 21, 45), "  1.234,50");
  EXPECT_EQ(At(0, 0, 21, 71), "  1.234,50");
  EXPECT_EQ(At(0, 0, 22, 8), "15/04/2024");
  EXPECT_EQ(At(0, 0, 22, 19), "  1.234,50");
  // A kilogram item: 20 characters of its description, its piece count, its net weight.
  EXPECT_EQ(At(0, 0, 25, 8), "PRODUTO 1 - 001");
  EXPECT_EQ(At(0, 0, 25, 45), "      12,500");
  EXPECT_EQ(At(0, 0, 25, 76), "12");
  EXPECT_EQ(At(0, 0, 52, 65), "11.222.333/0001-44");
  EXPECT_EQ(At(0, 0, 49, 3), "      0,00");
  EXPECT_EQ(At(0, 0, 65, 13), std::nullopt);
  EXPECT_TRUE(output->jobs[0].preview);
  EXPECT_EQ(output->jobs[0].port, "LPT2");
  EXPECT_EQ(Scalar("SELECT situacao || '/' || serie || '/' || nota_saida FROM korva_mat.nota_saida").AsString(),
            "I/U/7");
  EXPECT_FALSE(Scalar("SELECT data_impressao_nota FROM korva_ven.pedido").IsNull());
  EXPECT_EQ(form->numero_nota_inicial, 7);
}

TEST_F(JorvestaTest, TwelveRowsCarryTheRunningTotalToASecondForm) {
  AddNote({.sequencial = 3, .items = 12});
  Run(1);

  ASSERT_EQ(output->jobs.size(), 1u);
  ASSERT_EQ(output->jobs[0].job.pages.size(), 2u);
  EXPECT_EQ(At(0, 0, 35, 8), "PRODUTO 11 - 001");
  EXPECT_EQ(At(0, 0, 36, 8), "A TRANSPORTAR" + std::string(43, '.'));
  EXPECT_EQ(At(0, 0, 36, 66), " 1.100,00");
  EXPECT_EQ(At(0, 0, 37, 8), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
  EXPECT_EQ(At(0, 0, 47, 2), "**********");
  EXPECT_EQ(At(0, 0, 65, 13), "Folha 01 / 02 - Continua...");
  EXPECT_EQ(At(0, 1, 6, 70), "000003");
  EXPECT_EQ(At(0, 1, 18, 74), std::nullopt);
  EXPECT_EQ(At(0, 1, 25, 8), "DE TRANSPORTE" + std::string(43, '.'));
  EXPECT_EQ(At(0, 1, 25, 65), "  1.100,00");
  EXPECT_EQ(At(0, 1, 26, 8), "PRODUTO 12 - 001");
  EXPECT_EQ(At(0, 1, 65, 13), "Folha 02 / 02");
  EXPECT_EQ(At(0, 1, 37, 8), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
}

TEST_F(JorvestaTest, ANotePrintedBeforeIsPrintedAgainAndNothingIsWritten) {
  AddNote({.sequencial = 4, .situacao = "I"});
  db.Execute("UPDATE korva_mat.nota_saida SET serie = 'X'");
  Run(1);
  ASSERT_EQ(output->jobs.size(), 1u);
  EXPECT_EQ(Scalar("SELECT serie FROM korva_mat.nota_saida").AsString(), "X");
  EXPECT_TRUE(Scalar("SELECT data_impressao_nota FROM korva_ven.pedido").IsNull());
}

TEST_F(JorvestaTest, WithoutAPortForTheInvoicingTypeTheRunStopsAfterAWarning) {
  db.Execute("DELETE FROM korva_ven.tipo_faturamento");
  AddNote({.sequencial = 5});
  driver.ExpectShowMessage("Não há cadastro de porta para impressão para o tipo de faturamento.");
  EXPECT_THROW(Impressao_Nota_Saida_Jorvesta(&F_Nota_Faturada), EAbort);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "G");
}

}  // namespace
}  // namespace korva::test
