// The Grelano form (66 x 166) and its company 6 variant: positions of every block, the
// product-line test, the twelve (thirteen) item lines a page with their carry lines, and the
// routing of a selection whose highest company is 6.
#include <gtest/gtest.h>

#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_grelano.h"
#include "manual_invoice_fixture.h"
#include "platform/print/rdprint.h"

namespace korva::test {
namespace {

class GrelanoTest : public ManualInvoiceTest {
 protected:
  GrelanoTest() {
    db.Execute("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, "
               "codigo_ncm) VALUES (1, 'A123', '02013000')");
    db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, "
               "id_classificacao_fiscal) VALUES (1, '101', 'PICANHA', 1)");
  }

  void Run(bool accept = true) {
    driver.ExpectPrintDialog(accept);
    Impressao_Nota_Avulsa_Grelano(nullptr, &printer);
  }

  std::string Situacao(int nota) {
    return Scalar("SELECT situacao FROM korva_mat.nota_saida WHERE sequencial_nota_saida = " + std::to_string(nota))
        .AsString();
  }
};

TEST(GrelanoEntry, ResolvesByExportName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Grelano"), &Impressao_Nota_Avulsa_Grelano);
}

TEST_F(GrelanoTest, OneNoteFillsEveryBlockOfTheForm) {
  AddNote({.notaSaida = 4567,
           .observacoesCorpo = "ENTREGA NO PERIODO DA MANHA",
           .observacoesAdicionais = "PEDIDO 998",
           .items = {{.valorTotal = 250, .descricao = "PICANHA", .codigoProduto = 101}},
           .titulos = {"123-1"}});
  Run();

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(TextAt(0, 4, 106), "XX");
  EXPECT_EQ(TextAt(0, 4, 144), "004567");
  EXPECT_EQ(FontAt(0, 4, 144), print::FontSet{print::Fonte::comp12});
  EXPECT_EQ(TextAt(0, 9, 49), "5.101");
  EXPECT_EQ(TextAt(0, 12, 2), "501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 12, 104), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 16, 106), "244.123.456.110");
  // The item: a product line with every column, the classification through the product.
  EXPECT_EQ(TextAt(0, 20, 2), "    101");
  EXPECT_EQ(TextAt(0, 20, 12), "PICANHA");
  EXPECT_EQ(TextAt(0, 20, 70), "A123");
  EXPECT_EQ(TextAt(0, 20, 87), "  002,5");
  EXPECT_EQ(TextAt(0, 20, 100), "  100,0000");
  EXPECT_EQ(TextAt(0, 20, 120), "    250,00");
  EXPECT_EQ(TextAt(0, 20, 136), "12,0");
  EXPECT_EQ(TextAt(0, 39, 138), "250,00");
  EXPECT_EQ(TextAt(0, 35, 2), "ENTREGA NO PERIODO DA MANHA");
  EXPECT_EQ(TextAt(0, 44, 2), "TRANSPORTES RAPIDO SUL LTDA");
  EXPECT_EQ(TextAt(0, 44, 98), "1");
  EXPECT_EQ(TextAt(0, 48, 142), "150,250");
  // Tax lines from line 50, the additional observation on line 53, classifications on 57.
  EXPECT_EQ(TextAt(0, 50, 2), "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  EXPECT_EQ(TextAt(0, 51, 2), "   5101");
  EXPECT_EQ(TextAt(0, 51, 11), "      250,00");
  EXPECT_EQ(TextAt(0, 51, 49), "       30,00");
  EXPECT_EQ(TextAt(0, 51, 66), "12,00");
  EXPECT_EQ(TextAt(0, 53, 2), "PEDIDO 998");
  EXPECT_EQ(TextAt(0, 57, 2), "A123-02013000");
  EXPECT_EQ(TextAt(0, 61, 30), "Cliente: 501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 61, 95), "Valor Total: 250,00");
  EXPECT_EQ(TextAt(0, 62, 142), "004567");
  EXPECT_EQ(FontAt(0, 62, 142), print::FontSet{print::Fonte::expandido});
  // Stored-number mode: the note keeps its number, its receivable takes it.
  EXPECT_EQ(Situacao(1), "I");
  EXPECT_EQ(Scalar("SELECT numero_titulo FROM korva_fin.titulo_receber").AsString(), "4567-1");
}

TEST_F(GrelanoTest, ThirteenthItemContinuesOnTheNextForm) {
  AddNote({.notaSaida = 10, .items = Items(13, 100)});
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 31, 12), "PRODUTO 12");
  EXPECT_EQ(TextAt(0, 32, 28), "A TRANSPORTAR....    1.200,00");
  EXPECT_EQ(TextAt(0, 39, 12), "******");
  EXPECT_EQ(TextAt(0, 46, 82), std::string(16, '*'));
  EXPECT_EQ(TextAt(0, 62, 142), "000010");
  EXPECT_EQ(TextAt(1, 4, 144), "000010");
  EXPECT_FALSE(TextAt(1, 20, 12).has_value());
  EXPECT_EQ(TextAt(1, 21, 10), "DE TRANSPORTE .....  1.200,00");
  EXPECT_EQ(TextAt(1, 22, 12), "PRODUTO 13");
  EXPECT_EQ(TextAt(1, 39, 138), "1.300,00");
}

TEST_F(GrelanoTest, ProductLineTestByTypeQuantityAndDescriptionLength) {
  const std::string long200(200, 'A');
  const std::string long201(201, 'B');
  AddNote({.notaSaida = 10,
           .items = {{.valorTotal = 10, .descricao = long200, .codigoProduto = 101},
                     {.valorTotal = 20, .descricao = long201, .codigoProduto = 102},
                     {.valorTotal = 30, .descricao = "MENSAGEM", .codigoProduto = 103, .tipo = "T"}}});
  Run();

  // 200 characters: a product line in five 40-character pieces with its columns.
  EXPECT_EQ(TextAt(0, 20, 12), std::string(40, 'A'));
  EXPECT_EQ(TextAt(0, 24, 12), std::string(40, 'A'));
  EXPECT_EQ(TextAt(0, 20, 120), "     10,00");
  // 201 characters: a text line in 140-character pieces, only its code besides.
  EXPECT_EQ(TextAt(0, 25, 2), "    102");
  EXPECT_EQ(TextAt(0, 25, 12), std::string(140, 'B'));
  EXPECT_EQ(TextAt(0, 26, 12), std::string(61, 'B'));
  EXPECT_FALSE(TextAt(0, 25, 120).has_value());
  // Another type: a text line too.
  EXPECT_EQ(TextAt(0, 27, 12), "MENSAGEM");
  EXPECT_FALSE(TextAt(0, 27, 87).has_value());
}

TEST_F(GrelanoTest, ForeignCustomerPrintsZeroedDocumentAndIsento) {
  db.Execute("UPDATE korva_fin.cliente SET tipo_pessoa = 'E' WHERE codigo_cliente = 2");
  AddNote({.notaSaida = 10, .cliente = 2, .items = Items(1)});
  Run();
  EXPECT_EQ(TextAt(0, 12, 104), "00.000.000/0000-00");
  EXPECT_EQ(TextAt(0, 16, 106), "ISENTO");
}

TEST_F(GrelanoTest, CancelledDialogPrintsAndMarksNothing) {
  AddNote({.notaSaida = 10, .items = Items(1)});
  Run(false);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_EQ(Situacao(1), "G");
}

TEST_F(GrelanoTest, NoteAlreadyPrintedIsReprintedWithoutWrites) {
  AddNote({.situacao = "I", .notaSaida = 77, .items = Items(1), .titulos = {"1-1"}});
  Run();
  EXPECT_EQ(TextAt(0, 4, 144), "000077");
  EXPECT_EQ(Scalar("SELECT numero_titulo FROM korva_fin.titulo_receber").AsString(), "1-1");
}

TEST_F(GrelanoTest, EightClassificationsAndSevenPiecesOfAdditionalObservationsAtMost) {
  for (int i = 2; i <= 9; ++i) {
    db.Execute("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, "
               "codigo_ncm) VALUES (" + std::to_string(i) + ", 'C" + std::to_string(i) + "', '0000000" +
               std::to_string(i) + "')");
    db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, "
               "id_classificacao_fiscal) VALUES (" + std::to_string(i) + ", '" + std::to_string(100 + i) + "', 'P', " +
               std::to_string(i) + ")");
  }
  std::string observacao;
  for (char c = 'A'; c <= 'H'; ++c) observacao += std::string(70, c);  // 560 characters, eight pieces
  AddNote({.notaSaida = 10, .observacoesAdicionais = observacao, .items = Items(9)});
  db.Execute("DELETE FROM korva_fis.tributacao_saida");  // no tax lines: the observations start on line 50
  Run();

  // Nine distinct classifications: four on line 57, four on 58, the ninth nowhere.
  int printed = 0;
  for (int line : {57, 58})
    for (int column : {2, 18, 34, 50}) printed += TextAt(0, line, column).has_value() ? 1 : 0;
  EXPECT_EQ(printed, 8);
  EXPECT_FALSE(TextAt(0, 59, 2).has_value());
  // Additional observations from line 50: four pieces, then the fifth to seventh while the line is
  // below 57; the eighth never.
  EXPECT_EQ(TextAt(0, 50, 2), std::string(70, 'A'));
  EXPECT_EQ(TextAt(0, 56, 2), std::string(70, 'G'));
  EXPECT_FALSE(TextAt(0, 57, 2) == std::string(70, 'H'));
}

TEST_F(GrelanoTest, AnEmptySelectionOpensAndClosesTheJobAndWritesNothing) {
  Run();
  ASSERT_EQ(output->jobs.size(), 1u);
  EXPECT_TRUE(Job().pages.empty() || Job().pages.front().placements.empty());
}

class MorelhaTest : public GrelanoTest {};

TEST_F(MorelhaTest, ASelectionWhoseHighestCompanyIsSixPrintsWholeOnTheMorelhaForm) {
  AddNote({.sequencial = 1, .notaSaida = 20, .empresa = 1, .items = Items(1)});
  AddNote({.sequencial = 2, .notaSaida = 21, .empresa = 6, .items = Items(1)});
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  for (int page : {0, 1}) {
    EXPECT_EQ(TextAt(page, 4, 108), "XX");
    EXPECT_EQ(TextAt(page, 20, 6), "    101");
    EXPECT_EQ(TextAt(page, 20, 22), "PRODUTO 1");
    EXPECT_FALSE(TextAt(page, 4, 106).has_value());
  }
  EXPECT_EQ(Situacao(1), "I");
  EXPECT_EQ(Situacao(2), "I");
}

TEST_F(MorelhaTest, DueDatesOfTheReceivables) {
  AddNote({.sequencial = 1, .notaSaida = 20, .empresa = 6, .items = Items(1), .titulos = {"1-1"}});
  AddNote({.sequencial = 2, .notaSaida = 21, .empresa = 6, .items = Items(1), .titulos = {"2-1", "2-2"}});
  AddNote({.sequencial = 3, .notaSaida = 22, .empresa = 6, .items = Items(1)});
  db.Execute("UPDATE korva_fin.titulo_receber SET data_vencimento = TO_DATE('15/04/2024', 'DD/MM/YYYY') "
             "WHERE numero_titulo IN ('1-1', '2-1')");
  db.Execute("UPDATE korva_fin.titulo_receber SET data_vencimento = TO_DATE('15/05/2024', 'DD/MM/YYYY') "
             "WHERE numero_titulo = '2-2'");
  Run();

  ASSERT_EQ(Job().pages.size(), 3u);
  EXPECT_EQ(TextAt(0, 56, 5), "Data Vencimento: 15/04/2024");
  EXPECT_EQ(TextAt(1, 56, 5), "Data Vencimento:  / 15/04/2024 / 15/05/2024");
  EXPECT_EQ(TextAt(2, 56, 5), "Data Vencimento: ");
}

TEST_F(MorelhaTest, FourteenthItemContinuesOnTheNextForm) {
  AddNote({.notaSaida = 10, .empresa = 6, .items = Items(14, 100)});
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 32, 22), "PRODUTO 13");
  EXPECT_EQ(TextAt(0, 33, 28), "A TRANSPORTAR....    1.300,00");
  EXPECT_EQ(TextAt(0, 44, 4), std::string(16, '*'));
  EXPECT_EQ(TextAt(1, 20, 10), "DE TRANSPORTE .....  1.300,00");
  EXPECT_EQ(TextAt(1, 21, 22), "PRODUTO 14");
}

// Morelha's tax lines: the heading one column in, the rows at the frame's columns.
TEST_F(MorelhaTest, TaxLineRowsPrintAtTheFramesColumns) {
  AddNote({.notaSaida = 10, .empresa = 6, .items = {{.valorTotal = 250, .descricao = "PICANHA", .codigoProduto = 101}}});
  Run();

  EXPECT_EQ(TextAt(0, 51, 3), "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  EXPECT_EQ(TextAt(0, 52, 2), "   5101");
  EXPECT_EQ(TextAt(0, 52, 11), "      250,00");
  EXPECT_EQ(TextAt(0, 52, 49), "       30,00");
  EXPECT_EQ(TextAt(0, 52, 66), "12,00");
  EXPECT_FALSE(TextAt(0, 52, 3).has_value());
}

}  // namespace
}  // namespace korva::test
