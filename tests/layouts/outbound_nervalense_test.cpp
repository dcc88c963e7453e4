// Nervalense's outbound-invoice form: one job for the run after the screen's print dialog, the
// observation start line by item count, the observations wrapped after the body remark, the
// ICMS or freight-service lines at the foot and the write-back of every note.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "frame/print_entry/layout_entry.h"
#include "layouts/outbound_invoice/impressao_nota_saida_nervalense.h"
#include "outbound_fixture.h"

namespace korva::test {
namespace {

// Each test seeds notes, answers the print dialog and runs the layout, then checks the captured
// job by page, line and column and queries the tables for what was written back. Run prints
// whatever notes are selected at that moment, and At reads the job it left, so At needs a run that
// produced one. The constructor leaves the number sequence at 41, which is why the first note
// printed in a test expects 42.
class NervalenseTest : public OutboundInvoiceTest {
 protected:
  NervalenseTest() {
    Config(0, "ex_impressao_nota_saida_Nervalense");
    Sequence(1, 41);
  }

  void Run(bool accept = true) {
    driver.ExpectPrintDialog(accept);
    Impressao_Nota_Saida_Nervalense(&F_Nota_Faturada);
  }

  // Walks every placement without stopping, so a later text at the same position wins. An empty
  // position gives nullopt, while a page the job does not have throws.
  std::optional<std::string> At(std::size_t page, int line, int column) const {
    std::optional<std::string> found;
    for (const print::Placement& placement : Job().pages.at(page).placements)
      if (placement.line == line && placement.column == column) found = placement.text;
    return found;
  }
};

TEST_F(NervalenseTest, EachNoteTakesAPageOfTheRunsJobAndIsWrittenBack) {
  AddNote({.sequencial = 1, .items = 2, .titulos = {"5-1"}});
  // This note is already marked as printed, yet it draws 43 from the same sequence right after the
  // first note's 42.
  AddNote({.sequencial = 2, .situacao = "I", .items = 1});
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(At(0, 2, 61), "XX");
  EXPECT_EQ(At(0, 2, 88), "000042");
  EXPECT_EQ(At(0, 61, 86), "000042");
  EXPECT_EQ(At(1, 2, 88), "000043");
  EXPECT_EQ(At(0, 7, 31), "5101");
  EXPECT_EQ(At(0, 10, 62), "12.345.678/0001-95");
  EXPECT_EQ(At(0, 23, 1), " 1001");
  EXPECT_EQ(At(0, 24, 7), "PRODUTO 2");
  EXPECT_EQ(At(0, 24, 83), "    100,00");
  EXPECT_EQ(At(0, 42, 14), "0,00");
  EXPECT_EQ(At(0, 49, 20), "CAIXAS");
  EXPECT_EQ(At(0, 51, 20).value_or("").rfind("Pedido No. - ", 0), 0u);
  EXPECT_EQ(At(0, 63, 75), "R$ 200,00");
  // A note printed before is numbered and written back again.
  EXPECT_EQ(Scalar("SELECT LISTAGG(situacao || '/' || nota_saida, ',') WITHIN GROUP "
                   "(ORDER BY sequencial_nota_saida) FROM korva_mat.nota_saida")
                .AsString(),
            "I/42,I/43");
  // The instalment's prefix is replaced by the new note number and its suffix is kept: 5-1 becomes
  // 42-1.
  EXPECT_EQ(Scalar("SELECT numero_titulo FROM korva_fin.titulo_receber").AsString(), "42-1");
}

TEST_F(NervalenseTest, TheObservationsStartByTheItemCountAndFollowTheBodyRemark) {
  const struct {
    int items;
    // The start line does not rise steadily with the count: ten items start one line above nine,
    // so both sides of that step are listed.
    int line;
  } cases[] = {{9, 34}, {10, 33}, {11, 35}, {13, 36}};
  for (const auto& c : cases) {
    // Clears the previous case's selection and job, so that page 0 belongs to the note added next.
    // Earlier notes stay in the table, and the item count serves as a distinct key.
    db.Execute("DELETE FROM korva.clausula_in");
    output->jobs.clear();
    const int sequencial = c.items;
    AddNote({.sequencial = sequencial,
             .items = c.items,
             .observacoesCorpo = "REMESSA CONFORME PEDIDO",
             .observacoesFiscais = {"ICMS DIFERIDO"}});
    Run();
    EXPECT_EQ(At(0, c.line, 11), "REMESSA CONFORME PEDIDO") << c.items;
    EXPECT_EQ(At(0, c.line + 1, 11), "ICMS DIFERIDO") << c.items;
  }
}

TEST_F(NervalenseTest, TheIcmsLinesOrTheFreightServiceStandAtTheFoot) {
  AddNote({.items = 1});
  db.Execute("UPDATE korva_fis.tributacao_saida SET codigo_tipo_tributacao = 1");
  Run();
  EXPECT_EQ(At(0, 52, 2), "Nat Op Base Calc ICMS  Valor do ICMS Aliq");
  EXPECT_EQ(At(0, 53, 2), "   5101");
  EXPECT_EQ(At(0, 53, 10), "      100,00");
  EXPECT_EQ(At(0, 53, 25), "       12,00");
  EXPECT_EQ(At(0, 53, 39), "12,00");

  db.Execute("UPDATE korva_ven.parametros SET percentual_base = 20, imprime_frete_nota = 1");
  db.Execute("UPDATE korva_mat.nota_saida SET frete = 1000");
  output->jobs.clear();
  Run();
  EXPECT_EQ(At(0, 52, 2), "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
  EXPECT_EQ(At(0, 53, 5), "VALOR DA PRESTACAO R$            1.000,00");
  EXPECT_EQ(At(0, 54, 5), "BASE DE CALCULO    R$              200,00");
}

TEST_F(NervalenseTest, ACancelledDialogPrintsAndWritesNothing) {
  AddNote({});
  Run(false);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "G");
}

TEST_F(NervalenseTest, TheConfiguredNameResolvesToTheLayout) {
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_nota_saida_Nervalense"), &Impressao_Nota_Saida_Nervalense);
}

}  // namespace
}  // namespace korva::test
