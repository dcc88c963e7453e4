// The Grelanocp form (66 x 166): every block at its line, ten item lines a page with the carry
// lines of a continued form, every item printed with its columns, and the limits of the
// description, the additional observations and the classifications.
#include <gtest/gtest.h>

#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_grelanocp.h"
#include "manual_invoice_fixture.h"

namespace korva::test {
namespace {

class ManualGrelanocpTest : public ManualInvoiceTest {
 protected:
  ManualGrelanocpTest() {
    db.Execute("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, "
               "codigo_ncm) VALUES (1, 'A123', '02013000')");
    db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, "
               "id_classificacao_fiscal) VALUES (1, '101', 'PICANHA', 1)");
  }

  void Run(bool accept = true) {
    driver.ExpectPrintDialog(accept);
    Impressao_Nota_Avulsa_Grelanocp(nullptr, &printer);
  }

  std::string Situacao(int nota) {
    return Scalar("SELECT situacao FROM korva_mat.nota_saida WHERE sequencial_nota_saida = " + std::to_string(nota))
        .AsString();
  }
};

TEST(ManualGrelanocpEntry, ResolvesByExportName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Grelanocp"), &Impressao_Nota_Avulsa_Grelanocp);
}

TEST_F(ManualGrelanocpTest, OneNoteFillsEveryBlockOfTheForm) {
  AddNote({.notaSaida = 4567,
           .observacoesCorpo = "ENTREGA NO PERIODO DA MANHA",
           .observacoesAdicionais = "PEDIDO 998",
           .items = {{.valorTotal = 250, .descricao = "PICANHA", .codigoProduto = 101}},
           .titulos = {"123-1"}});
  Run();

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(TextAt(0, 4, 144), "004567");
  EXPECT_EQ(FontAt(0, 4, 144), print::FontSet{print::Fonte::comp12});
  EXPECT_EQ(TextAt(0, 8, 102), "XX");
  EXPECT_EQ(TextAt(0, 14, 49), "5.101");
  EXPECT_EQ(TextAt(0, 17, 2), "501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 17, 104), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 21, 106), "244.123.456.110");
  EXPECT_EQ(TextAt(0, 24, 2), "    101");
  EXPECT_EQ(TextAt(0, 24, 12), "PICANHA");
  EXPECT_EQ(TextAt(0, 24, 83), "A123");
  EXPECT_EQ(TextAt(0, 24, 99), "  002,5");
  EXPECT_EQ(TextAt(0, 24, 119), "  100,0000");
  EXPECT_EQ(TextAt(0, 24, 145), "    250,00");
  EXPECT_EQ(TextAt(0, 24, 156), "12,0");
  EXPECT_EQ(TextAt(0, 38, 2), "ENTREGA NO PERIODO DA MANHA");
  EXPECT_EQ(TextAt(0, 42, 138), "250,00");
  EXPECT_EQ(TextAt(0, 44, 138), "250,00");
  EXPECT_EQ(TextAt(0, 47, 2), "TRANSPORTES RAPIDO SUL LTDA");
  EXPECT_EQ(FontAt(0, 47, 102), print::FontSet{print::Fonte::comp12});
  EXPECT_EQ(TextAt(0, 53, 2), "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  EXPECT_EQ(TextAt(0, 54, 2), "   5101");
  EXPECT_EQ(TextAt(0, 54, 66), "12,00");
  // With tax lines the additional observations start on line 59.
  EXPECT_EQ(TextAt(0, 59, 2), "PEDIDO 998");
  EXPECT_EQ(TextAt(0, 60, 2), "A123-02013000");
  EXPECT_EQ(TextAt(0, 63, 144), "004567");
  EXPECT_EQ(FontAt(0, 63, 144), print::FontSet{print::Fonte::expandido});
  EXPECT_EQ(TextAt(0, 64, 30), "Cliente: 501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 64, 95), "Valor Total: 250,00");
  EXPECT_EQ(Situacao(1), "I");
  EXPECT_EQ(Scalar("SELECT numero_titulo FROM korva_fin.titulo_receber").AsString(), "4567-1");
}

// Ten item lines fit the first form; the eleventh carries the total onto a second form, whose
// head repeats, line 24 stays empty and the carry-in line takes line 25.
TEST_F(ManualGrelanocpTest, TheEleventhItemLineContinuesOnTheNextForm) {
  AddNote({.notaSaida = 10, .items = Items(10, 100)});
  AddNote({.sequencial = 2, .notaSaida = 11, .items = Items(11, 100)});
  Run();

  ASSERT_EQ(Job().pages.size(), 3u);
  EXPECT_EQ(TextAt(0, 33, 12), "PRODUTO 10");
  EXPECT_FALSE(TextAt(0, 34, 28).has_value());
  EXPECT_FALSE(TextAt(0, 42, 12) == "******");
  // The second note starts afresh on its own form.
  EXPECT_EQ(TextAt(1, 4, 144), "000011");
  EXPECT_EQ(TextAt(1, 33, 12), "PRODUTO 10");
  EXPECT_EQ(TextAt(1, 34, 28), "A TRANSPORTAR....    1.000,00");
  for (int column : {12, 44, 80, 110, 138}) EXPECT_EQ(TextAt(1, 42, column), "******") << column;
  EXPECT_EQ(TextAt(1, 49, 82), std::string(16, '*'));
  EXPECT_EQ(TextAt(1, 51, 142), "*******");
  EXPECT_EQ(TextAt(1, 63, 144), "000011");
  EXPECT_FALSE(TextAt(1, 64, 30).has_value());
  EXPECT_EQ(TextAt(2, 4, 144), "000011");
  EXPECT_FALSE(TextAt(2, 24, 12).has_value());
  EXPECT_EQ(TextAt(2, 25, 10), "DE TRANSPORTE .....  1.000,00");
  EXPECT_EQ(TextAt(2, 26, 12), "PRODUTO 11");
  EXPECT_EQ(TextAt(2, 44, 138), "1.100,00");
}

// No product-line test: a 201-character description prints five pieces of 40 with its columns; a
// unit '0' prints zero quantity and unit value and still counts in the carried total.
TEST_F(ManualGrelanocpTest, EveryItemPrintsItsColumnsAndAtMostFivePieces) {
  AddNote({.notaSaida = 10,
           .items = {{.valorTotal = 20, .descricao = std::string(200, 'B') + "Z", .codigoProduto = 102, .tipo = "T"},
                     {.valorTotal = 30, .descricao = "FRETE", .unidade = "0", .codigoProduto = 103}}});
  Run();

  EXPECT_EQ(TextAt(0, 24, 12), std::string(40, 'B'));
  EXPECT_EQ(TextAt(0, 28, 12), std::string(40, 'B'));
  EXPECT_EQ(TextAt(0, 24, 145), "     20,00");
  EXPECT_EQ(TextAt(0, 29, 12), "FRETE");
  EXPECT_EQ(TextAt(0, 29, 99), "    000");
  EXPECT_EQ(TextAt(0, 29, 119), "    0,0000");
  EXPECT_EQ(TextAt(0, 29, 145), "     30,00");
}

TEST_F(ManualGrelanocpTest, ForeignCustomerPrintsZeroedDocumentAndIsento) {
  db.Execute("UPDATE korva_fin.cliente SET tipo_pessoa = 'E' WHERE codigo_cliente = 2");
  AddNote({.notaSaida = 10, .cliente = 2, .items = Items(1)});
  Run();
  EXPECT_EQ(TextAt(0, 17, 104), "00.000.000/0000-00");
  EXPECT_EQ(TextAt(0, 21, 106), "ISENTO");
}

TEST_F(ManualGrelanocpTest, CancelledDialogPrintsAndMarksNothing) {
  AddNote({.notaSaida = 10, .items = Items(1)});
  Run(false);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_EQ(Situacao(1), "G");
}

// Without tax lines the additional observations start on line 53 and take seven pieces at most,
// the fifth to seventh while the line is below 57; nine classifications print only eight.
TEST_F(ManualGrelanocpTest, ObservationsAndClassificationsWithoutTaxLines) {
  for (int i = 2; i <= 9; ++i) {
    db.Execute("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, "
               "codigo_ncm) VALUES (" + std::to_string(i) + ", 'C" + std::to_string(i) + "', '0000000" +
               std::to_string(i) + "')");
    db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, "
               "id_classificacao_fiscal) VALUES (" + std::to_string(i) + ", '" + std::to_string(100 + i) + "', 'P', " +
               std::to_string(i) + ")");
  }
  std::string observacao;
  for (char c = 'A'; c <= 'H'; ++c) observacao += std::string(70, c);
  AddNote({.notaSaida = 10, .observacoesAdicionais = observacao, .items = Items(9)});
  db.Execute("DELETE FROM korva_fis.tributacao_saida");
  Run();

  EXPECT_FALSE(TextAt(0, 53, 2) == "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  EXPECT_EQ(TextAt(0, 53, 2), std::string(70, 'A'));
  EXPECT_EQ(TextAt(0, 56, 2), std::string(70, 'D'));
  EXPECT_FALSE(TextAt(0, 57, 2) == std::string(70, 'E'));
  int printed = 0;
  for (int line : {60, 61})
    for (int column : {2, 18, 34, 50}) printed += TextAt(0, line, column).has_value() ? 1 : 0;
  EXPECT_EQ(printed, 8);
}

}  // namespace
}  // namespace korva::test
