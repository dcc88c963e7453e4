// The Hestavo, Zelvia and Pertuna forms (100 x 165): every block of one note on its one form, the
// places where the three differ, the receivables' columns, the 20 body lines and the routing of a
// company 3 selection to the Lormeda form.
#include <gtest/gtest.h>

#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_hestavo.h"
#include "manual_invoice_fixture.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

class ManualHestavoTest : public ManualInvoiceTest {
 protected:
  ManualHestavoTest() {
    db.Execute("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, "
               "codigo_ncm) VALUES (1, 'A123', '02013000')");
    db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, "
               "id_classificacao_fiscal) VALUES (1, '101', 'PICANHA', 1)");
    db.Execute("INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, descricao) VALUES (1, 'DUPLICATA')");
  }

  std::string Situacao(int nota) {
    return Scalar("SELECT situacao FROM korva_mat.nota_saida WHERE sequencial_nota_saida = " + std::to_string(nota))
        .AsString();
  }
};

TEST(ManualHestavoEntry, ResolveByExportName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Hestavo"), &Impressao_Nota_Avulsa_Hestavo);
  EXPECT_EQ(ResolveLayoutRDprint("ex_ImpressaoNotaAvulsaZelvia"), &ImpressaoNotaAvulsaZelvia);
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Pertuna"), &Impressao_Nota_Avulsa_Pertuna);
}

TEST_F(ManualHestavoTest, OneNoteFillsEveryBlockOfTheHestavoForm) {
  AddNote({.notaSaida = 4567,
           .observacoesCorpo = "ENTREGA NO PERIODO DA MANHA",
           .observacoesAdicionais = std::string(70, 'A') + "PEDIDO 998",
           .items = {{.valorTotal = 250, .descricao = "PICANHA", .codigoProduto = 101}},
           .titulos = {"123-1"}});
  db.Execute("UPDATE korva_fin.titulo_receber SET sequencial_especie_titulo = 1, valor = 250, "
             "data_vencimento = TO_DATE('15/04/2024', 'DD/MM/YYYY')");
  Impressao_Nota_Avulsa_Hestavo(nullptr, &printer);

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(TextAt(0, 4, 106), "004567");
  EXPECT_EQ(FontAt(0, 4, 106), print::FontSet{print::Fonte::comp12});
  EXPECT_EQ(TextAt(0, 6, 108), "XX");
  EXPECT_EQ(TextAt(0, 14, 58), "5.101");
  EXPECT_EQ(TextAt(0, 18, 12), "501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 18, 110), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 23, 104), "244.123.456.110");
  // The receivable's column: number, due date two lines below, value three lines below.
  EXPECT_EQ(TextAt(0, 26, 59), std::string(15, ' ') + "123-1");
  EXPECT_EQ(TextAt(0, 28, 59), std::string(10, ' ') + "15/04/2024");
  EXPECT_EQ(TextAt(0, 29, 59), std::string(14, ' ') + "250,00");
  // The item on line 35, the body observation right below it.
  EXPECT_EQ(TextAt(0, 35, 11), "    101");
  EXPECT_EQ(TextAt(0, 35, 20), "PICANHA");
  EXPECT_EQ(TextAt(0, 35, 79), "  002,5");
  EXPECT_EQ(TextAt(0, 35, 145), "    250,00");
  EXPECT_EQ(TextAt(0, 35, 157), "12,0");
  EXPECT_EQ(TextAt(0, 36, 20), "ENTREGA NO PERIODO DA MANHA");
  EXPECT_EQ(TextAt(0, 61, 141), "250,00");
  // Freight paid by the issuer: the freight box shows 0,00.
  EXPECT_EQ(TextAt(0, 64, 23), "0,00");
  EXPECT_EQ(TextAt(0, 68, 12), "TRANSPORTES RAPIDO SUL LTDA");
  EXPECT_EQ(TextAt(0, 68, 99), "1");
  EXPECT_EQ(FontAt(0, 68, 104), print::FontSet{print::Fonte::comp12});
  // Additional observations from line 79 at column 12; the tax lines beside them from line 78.
  EXPECT_EQ(TextAt(0, 79, 12), std::string(70, 'A'));
  EXPECT_EQ(TextAt(0, 80, 12), "PEDIDO 998");
  EXPECT_EQ(TextAt(0, 78, 97), "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
  EXPECT_EQ(TextAt(0, 79, 98), "   5101");
  EXPECT_EQ(TextAt(0, 79, 104), "      250,00");
  EXPECT_EQ(TextAt(0, 79, 152), "12,00");
  EXPECT_EQ(TextAt(0, 85, 91), "A123-02013000");
  EXPECT_EQ(Situacao(1), "I");
  EXPECT_EQ(Scalar("SELECT numero_titulo FROM korva_fin.titulo_receber").AsString(), "4567-1");
}

// The three forms are one program: the places that differ, read off the same note.
struct MemberCase {
  const char* name;
  TProcImpressaoRDprint layout;
  int numberLine, numberColumn;
  print::Fonte numberFont;
  bool xx;
  int customerLine, firstItemLine, totalsLine, transportLine, speciesColumn;
  int taxHeadingLine;  // 0: no tax lines
};

class ManualHestavoMembersTest : public ManualHestavoTest, public ::testing::WithParamInterface<MemberCase> {};

TEST_P(ManualHestavoMembersTest, PrintsTheNoteAtItsFormsPlaces) {
  const MemberCase& c = GetParam();
  AddNote({.notaSaida = 4567, .transportadora = std::nullopt, .items = Items(1)});
  db.Execute("UPDATE korva_mat.nota_saida SET especie_volumes = 'CAIXA'");
  c.layout(nullptr, &printer);

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(TextAt(0, c.numberLine, c.numberColumn), "004567");
  EXPECT_EQ(FontAt(0, c.numberLine, c.numberColumn), print::FontSet{c.numberFont});
  EXPECT_EQ(TextAt(0, 6, 108).has_value(), c.xx);
  EXPECT_EQ(TextAt(0, c.customerLine, 12), "501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, c.firstItemLine, 20), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, c.totalsLine, 141), "10,00");
  EXPECT_EQ(TextAt(0, c.transportLine + 5, c.speciesColumn), "CAIXA") << "species on the third transport line";
  const std::string heading = "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota";
  if (c.taxHeadingLine != 0) {
    EXPECT_EQ(TextAt(0, c.taxHeadingLine, 97), heading);
    EXPECT_EQ(TextAt(0, c.transportLine, 12), "O PROPRIO");
  } else {
    for (int line = 70; line <= 90; ++line) EXPECT_NE(TextAt(0, line, 97), heading) << line;
    EXPECT_EQ(TextAt(0, c.transportLine, 12), " ");
  }
  EXPECT_EQ(Situacao(1), "I");
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ManualHestavoMembersTest,
    ::testing::Values(
        MemberCase{"Hestavo", &Impressao_Nota_Avulsa_Hestavo, 4, 106, print::Fonte::comp12, true, 18, 35, 61, 68, 28, 78},
        MemberCase{"Zelvia", &ImpressaoNotaAvulsaZelvia, 1, 127, print::Fonte::expandido, false, 15, 32, 58, 65, 28, 75},
        MemberCase{"Pertuna", &Impressao_Nota_Avulsa_Pertuna, 7, 106, print::Fonte::comp12, false, 17, 34, 60, 67, 45, 0}),
    [](const ::testing::TestParamInfo<MemberCase>& info) { return std::string(info.param.name); });

// Pertuna's ICMS base is 0 while the note has no ICMS value; Hestavo prints the base.
TEST_F(ManualHestavoTest, PertunaPrintsAZeroBaseWithoutIcms) {
  AddNote({.notaSaida = 4567, .items = Items(1)});
  db.Execute("UPDATE korva_fis.tributacao_saida SET imposto_debitado = 0");
  Impressao_Nota_Avulsa_Pertuna(nullptr, &printer);
  Impressao_Nota_Avulsa_Hestavo(nullptr, &printer);

  ASSERT_EQ(output->jobs.size(), 2u);
  const auto at = [&](size_t job, int line) -> std::string {
    for (const print::Placement& p : output->jobs[job].job.pages[0].placements)
      if (p.line == line && p.column == 23) return p.text;
    return "";
  };
  EXPECT_EQ(at(0, 60), "0,00");
  EXPECT_NE(at(1, 61), "0,00");
  EXPECT_NE(at(1, 61), "");
}

// Six receivables: the first four by due date, in the four columns.
TEST_F(ManualHestavoTest, OnlyTheFirstFourReceivablesPrint) {
  AddNote({.notaSaida = 4567, .items = Items(1), .titulos = {"1-6", "1-5", "1-4", "1-3", "1-2", "1-1"}});
  db.Execute("UPDATE korva_fin.titulo_receber SET sequencial_especie_titulo = 1, "
             "data_vencimento = TO_DATE('01/04/2024', 'DD/MM/YYYY') + TO_NUMBER(SUBSTR(numero_titulo, 3))");
  Impressao_Nota_Avulsa_Hestavo(nullptr, &printer);

  const int columns[] = {59, 85, 113, 139};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(TextAt(0, 26, columns[i]), std::string(17, ' ') + "1-" + std::to_string(i + 1));
  EXPECT_FALSE(TextAt(0, 26, 165).has_value());
}

// Twenty body lines print; a 100-character description takes three of them. The twenty-first line
// of the second note shows the message and stops the run with the first note marked.
TEST_F(ManualHestavoTest, TwentyBodyLinesPrintAndTheTwentyFirstStopsTheRun) {
  std::vector<ItemRow> twenty = Items(17);
  twenty.push_back({.descricao = std::string(100, 'D')});
  AddNote({.sequencial = 1, .notaSaida = 20, .items = twenty});
  AddNote({.sequencial = 2, .notaSaida = 21, .observacoesCorpo = "X", .items = twenty});
  driver.ExpectMessage("A nota possui mais itens que o permitido!", mrOk);
  EXPECT_THROW(Impressao_Nota_Avulsa_Hestavo(nullptr, &printer), EAbort);

  EXPECT_EQ(Situacao(1), "I");
  EXPECT_EQ(Situacao(2), "G");
}

TEST_F(ManualHestavoTest, LongDescriptionsTakeFourPiecesOf45AtMost) {
  AddNote({.notaSaida = 20, .items = {{.descricao = std::string(45, 'A') + std::string(45, 'B') +
                                                     std::string(45, 'C') + std::string(45, 'D') + "E"}}});
  Impressao_Nota_Avulsa_Hestavo(nullptr, &printer);
  EXPECT_EQ(TextAt(0, 35, 20), std::string(45, 'A'));
  EXPECT_EQ(TextAt(0, 38, 20), std::string(45, 'D'));
  EXPECT_FALSE(TextAt(0, 39, 20).has_value());
}

// The highest company decides: 3 alone goes to the Lormeda form, 3 beside a higher company prints
// every note here.
TEST_F(ManualHestavoTest, CompanyThreeSelectionsPrintOnTheLormedaForm) {
  AddNote({.sequencial = 1, .notaSaida = 20, .empresa = 3, .items = Items(1)});
  driver.ExpectPrintDialog(true);
  Impressao_Nota_Avulsa_Hestavo(nullptr, &printer);
  EXPECT_EQ(TextAt(0, 7, 102), "XX");
  EXPECT_FALSE(TextAt(0, 6, 108).has_value());
}

TEST_F(ManualHestavoTest, ACompanyAboveThreeKeepsTheWholeSelectionOnThisForm) {
  AddNote({.sequencial = 1, .notaSaida = 20, .empresa = 3, .items = Items(1)});
  AddNote({.sequencial = 2, .notaSaida = 21, .empresa = 4, .items = Items(1)});
  Impressao_Nota_Avulsa_Hestavo(nullptr, &printer);
  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 6, 108), "XX");
  EXPECT_EQ(TextAt(1, 6, 108), "XX");
}

}  // namespace
}  // namespace korva::test
