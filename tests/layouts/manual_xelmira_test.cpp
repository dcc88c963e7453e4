// The Xelmira form (88 x 166): the head and the payment condition with six instalments, products
// and services with their discounts and carried totals, the body observation under the block of
// the first item kind, the observation area and the stubs of continued and last pages.
#include <gtest/gtest.h>

#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_xelmira.h"
#include "manual_invoice_fixture.h"

namespace korva::test {
namespace {

class ManualXelmiraTest : public ManualInvoiceTest {
 protected:
  ManualXelmiraTest() {
    db.Execute("INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, descricao) VALUES (1, '30/60 DIAS')");
    db.Execute("INSERT INTO korva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, "
               "codigo_tipo_imposto, observacao) VALUES (1, 5101, 1, '" + std::string(46, 'N') + "FIM')");
  }

  void Run(bool accept = true) {
    driver.ExpectPrintDialog(accept);
    Impressao_Nota_Avulsa_Xelmira(nullptr, &printer);
  }

  static ItemRow Servico(const std::string& descricao, double valor = 100) {
    return {.valorTotal = valor, .descricao = descricao, .codigoProduto = std::nullopt, .tipo = "S"};
  }
  std::string Situacao() { return Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(); }
};

TEST(ManualXelmiraEntry, ResolvesByExportName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Xelmira"), &Impressao_Nota_Avulsa_Xelmira);
}

TEST_F(ManualXelmiraTest, OneNoteFillsEveryBlockOfTheForm) {
  AddNote({.notaSaida = 456,
           .observacoesCorpo = "ENTREGA NO PERIODO DA MANHA",
           .observacoesAdicionais = "PEDIDO 998",
           .items = {{.valorTotal = 250, .descricao = "PICANHA", .codigoProduto = 101}},
           .titulos = {"1-1", "1-2", "1-3", "1-4", "1-5", "1-6", "1-7"}});
  db.Execute("UPDATE korva_mat.nota_saida SET sequencial_condicao_pagamento = 1");
  db.Execute("UPDATE korva_fin.titulo_receber SET valor = 10, "
             "data_vencimento = TO_DATE('01/04/2024', 'DD/MM/YYYY') + TO_NUMBER(SUBSTR(numero_titulo, 3))");
  printer.Tag = 7;
  Run();

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(printer.Tag, 0);
  EXPECT_EQ(TextAt(0, 4, 63), "XX");
  EXPECT_EQ(TextAt(0, 3, 86), "000456");
  EXPECT_EQ(TextAt(0, 11, 1), "5101-VENDA DE PRODUCAO DO ESTA");
  EXPECT_EQ(TextAt(0, 14, 2), "AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 14, 63), "12.345.678/0001-95");
  // The payment condition and six of the seven instalments, two a column.
  EXPECT_EQ(TextAt(0, 21, 1), "Condicao.:30/60 DIAS");
  EXPECT_EQ(TextAt(0, 21, 28), "02/04/2024");
  EXPECT_EQ(TextAt(0, 21, 36), "        10,00");
  EXPECT_EQ(TextAt(0, 22, 28), "03/04/2024");
  EXPECT_EQ(TextAt(0, 21, 74), "06/04/2024");
  EXPECT_EQ(TextAt(0, 22, 74), "07/04/2024");
  // The product; the body observation moves one line down from the line after it.
  EXPECT_EQ(TextAt(0, 26, 1), "   101");
  EXPECT_EQ(TextAt(0, 26, 8), "PICANHA" + std::string(31, ' '));
  EXPECT_EQ(TextAt(0, 26, 84), "    250,00");
  EXPECT_FALSE(TextAt(0, 27, 7).has_value());
  EXPECT_EQ(TextAt(0, 28, 7), "ENTREGA NO PERIODO DA MANHA");
  EXPECT_EQ(TextAt(0, 58, 82), "250,00");
  EXPECT_EQ(TextAt(0, 63, 4), "TRANSPORTES RAPIDO SUL LTDA");
  // Without ICMS-group observations the additional ones take the area; the tax-nature
  // observation follows in pieces of 46.
  EXPECT_EQ(TextAt(0, 70, 7), "PEDIDO 998");
  EXPECT_EQ(TextAt(0, 71, 7), std::string(46, 'N'));
  EXPECT_EQ(TextAt(0, 72, 7), "FIM");
  EXPECT_EQ(TextAt(0, 84, 87), "000456");
  EXPECT_EQ(Situacao(), "I");
  EXPECT_EQ(Scalar("SELECT MIN(numero_titulo) FROM korva_fin.titulo_receber").AsString(), "456-1");
}

// Thirteen products: twelve on the first page (lines 26 to 37), the carried total, the continued
// stub with the number in general format, and the thirteenth after the carry-in line. The rows
// come in the order of their sequence as text.
TEST_F(ManualXelmiraTest, TheThirteenthProductContinuesOnTheNextForm) {
  AddNote({.notaSaida = 456, .items = Items(13, 100)});
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  for (int line = 26; line <= 37; ++line) EXPECT_EQ(TextAt(0, line, 84), "    100,00") << line;
  EXPECT_EQ(TextAt(0, 26, 8).value_or("").substr(0, 10), "PRODUTO 1 ");
  EXPECT_EQ(TextAt(0, 27, 8).value_or("").substr(0, 10), "PRODUTO 10");
  EXPECT_EQ(TextAt(0, 38, 28), "A TRANSPORTAR....    1.200,00");
  EXPECT_EQ(TextAt(0, 58, 8), "******");
  EXPECT_FALSE(TextAt(0, 53, 86).has_value());
  EXPECT_EQ(TextAt(0, 84, 87), "456");
  EXPECT_EQ(TextAt(1, 11, 1), "5101-VENDA DE PRODUCAO DO");
  EXPECT_EQ(TextAt(1, 26, 2), "DE TRANSPORTE ..... 1.200,00");
  EXPECT_EQ(TextAt(1, 27, 8).value_or("").substr(0, 10), "PRODUTO 9 ");
  EXPECT_EQ(TextAt(1, 84, 87), "000456");
}

// A note with products and services: the discount prints in the service block, below the
// service line, while the goods total counts it.
TEST_F(ManualXelmiraTest, DiscountsOfANoteWithServicesPrintInTheServiceBlock) {
  AddNote({.notaSaida = 456,
           .items = {{.valorTotal = 250, .descricao = "PICANHA", .codigoProduto = 101}, Servico("MONTAGEM")}});
  db.Execute("INSERT INTO korva_mat.nota_saida_desconto (sequencial_nota_saida, tipo, percentual, valor) "
             "VALUES (1, 'CO', 5, 12.5)");
  Run();

  EXPECT_FALSE(TextAt(0, 27, 8).has_value());
  EXPECT_EQ(TextAt(0, 42, 5), "MONTAGEM" + std::string(30, ' '));
  EXPECT_EQ(TextAt(0, 42, 74), "    100,00");
  EXPECT_EQ(TextAt(0, 44, 8), "DESCONTO CONCEDIDO" + std::string(20, ' '));
  EXPECT_EQ(TextAt(0, 44, 65), "     5,00%");
  EXPECT_EQ(TextAt(0, 53, 84), "    100,00");
}

// Services only: the body observation follows the services; a long one moves the line by four.
TEST_F(ManualXelmiraTest, AServicesOnlyNotePrintsItsBodyObservationUnderTheServices) {
  AddNote({.notaSaida = 456, .observacoesCorpo = std::string(100, 'O'), .items = {Servico("MONTAGEM")}});
  Run();

  EXPECT_EQ(TextAt(0, 42, 5), "MONTAGEM" + std::string(30, ' '));
  EXPECT_EQ(TextAt(0, 47, 7), std::string(90, 'O'));
  EXPECT_EQ(TextAt(0, 48, 7), std::string(10, 'O'));
}

TEST_F(ManualXelmiraTest, CancelledDialogPrintsAndMarksNothing) {
  AddNote({.notaSaida = 456, .items = Items(1)});
  Run(false);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_EQ(Situacao(), "G");
}

}  // namespace
}  // namespace korva::test
