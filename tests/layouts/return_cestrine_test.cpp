// The Cestrine return form printed from a real database: its page, the items carried over to
// further forms, the rural property's address and the mark of the printed return.
#include "layouts/return_invoice/impressao_nota_devolucao_cestrine.h"
#include "return_continued_fixture.h"

namespace korva::test {
namespace {

using ReturnCestrineTest = ReturnContinuedTest;

TEST_F(ReturnCestrineTest, PagePrintsTheReturnAndMarksItPrinted) {
  AddReturn({.nota = 1234, .observacao = "DEVOLVIDO\r\nPOR AVARIA"});
  Run(Impressao_Nota_Devolucao_Cestrine);

  ASSERT_EQ(Pages(), 1u);
  EXPECT_EQ(Job().pages[0].lines, 66);
  EXPECT_EQ(Job().pages[0].columns, 140);
  EXPECT_EQ(TextAt(0, 2, 109), "X");
  EXPECT_EQ(TextAt(0, 3, 124), "1234");
  EXPECT_EQ(TextAt(0, 7, 2), "DEVOLUCAO DE VENDA DE MER");
  EXPECT_EQ(TextAt(0, 7, 47), "1202");
  EXPECT_EQ(TextAt(0, 10, 2), "AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 10, 90), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 10, 125), "14/03/2024");
  EXPECT_EQ(TextAt(0, 12, 2), "RUA DAS FLORES 120");
  EXPECT_EQ(TextAt(0, 12, 104), "13010000");
  EXPECT_EQ(TextAt(0, 12, 125), "15/03/2024");
  EXPECT_EQ(TextAt(0, 14, 84), "SP");
  EXPECT_EQ(TextAt(0, 14, 126), "09:08:07");  // the time of the print
  // The item: the return item's own unit, quantity times unit value.
  EXPECT_EQ(TextAt(0, 21, 1), "     100");
  EXPECT_EQ(TextAt(0, 21, 10), "CARNE BOVINA RESFRIADA");
  EXPECT_EQ(TextAt(0, 21, 62), "A");
  EXPECT_EQ(TextAt(0, 21, 67), "000");
  EXPECT_EQ(TextAt(0, 21, 74), "CX");
  EXPECT_EQ(TextAt(0, 21, 84), "     2,000");
  EXPECT_EQ(TextAt(0, 21, 95), "     10,50");
  EXPECT_EQ(TextAt(0, 21, 115), "      21,00");
  EXPECT_EQ(TextAt(0, 21, 132), "  12%");
  EXPECT_EQ(TextAt(0, 36, 30), "DEVOLVIDO POR AVARIA");
  EXPECT_EQ(TextAt(0, 42, 10), "       1.000,00");
  EXPECT_EQ(TextAt(0, 42, 35), "         120,00");
  EXPECT_EQ(TextAt(0, 42, 114), "             1.000,00");
  EXPECT_EQ(TextAt(0, 44, 114), "             1.150,00");
  EXPECT_EQ(TextAt(0, 47, 2), "O PROPRIO");
  EXPECT_EQ(TextAt(0, 47, 81), "1");
  EXPECT_EQ(TextAt(0, 51, 4), "3");  // the outbound note's volumes
  EXPECT_EQ(TextAt(0, 51, 103), "  152,500");
  EXPECT_EQ(TextAt(0, 53, 23), "ENTRADA DEVOLUCAO REFERENTE A:");
  EXPECT_EQ(TextAt(0, 54, 23), "NOTA FISCAL Nro. 5101 EMITIDA EM: 01/03/2024");
  EXPECT_EQ(TextAt(0, 62, 124), "1234");
  EXPECT_EQ(TextAt(0, 63, 124), std::nullopt);

  // Only the mark: neither the number nor the company's sequence is written.
  EXPECT_EQ(Text("SELECT situacao || '/' || NVL(numero_nota_entrada, 0) FROM korva_ven.devolucao_cliente"), "I/0");
  EXPECT_EQ(Text("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia"), "900");
}

// Eighteen rows fill a form; the nineteenth goes to a second one, under the carried total.
TEST_F(ReturnCestrineTest, ItemsBeyondTheFormContinueWithTheCarriedTotal) {
  AddReturn({.itens = 18});
  Run(Impressao_Nota_Devolucao_Cestrine);
  ASSERT_EQ(Pages(), 1u);
  EXPECT_EQ(LinesAtColumn(0, 10).front(), 21);
  EXPECT_EQ(TextAt(0, 38, 10), "CARNE BOVINA RESFRIADA");
  EXPECT_EQ(TextAt(0, 39, 28), std::nullopt);

  NewRun();
  AddReturn({.nota = 77, .itens = 19});
  Run(Impressao_Nota_Devolucao_Cestrine);
  ASSERT_EQ(Pages(), 2u);
  EXPECT_EQ(TextAt(0, 38, 10), "CARNE BOVINA RESFRIADA");
  EXPECT_EQ(TextAt(0, 39, 28), "A TRANSPORTAR....    378,00");
  EXPECT_EQ(TextAt(0, 42, 14), "******");
  EXPECT_EQ(TextAt(0, 49, 65), std::string(16, '*'));
  EXPECT_EQ(TextAt(0, 51, 127), "*******");
  EXPECT_EQ(TextAt(0, 63, 124), "77");
  EXPECT_EQ(TextAt(0, 42, 10), std::nullopt);  // no totals on the continued form
  // The continued form: its head with the hyphened postcode and the invoice's entry time.
  EXPECT_EQ(TextAt(1, 3, 124), "77");
  EXPECT_EQ(TextAt(1, 12, 104), "13010-000");
  EXPECT_EQ(TextAt(1, 14, 126), "10:20:30");
  EXPECT_EQ(TextAt(1, 21, 10), "DE TRANSPORTE .....  378,00");
  EXPECT_EQ(TextAt(1, 22, 10), "CARNE BOVINA RESFRIADA");
  EXPECT_EQ(TextAt(1, 42, 114), "             1.000,00");
  EXPECT_EQ(TextAt(1, 62, 124), "77");
}

// An ICMS observation takes a line under each item and counts against the form; the estimate
// (rows / 18) then allows no second break, and the last form runs on below its item area.
TEST_F(ReturnCestrineTest, ItemObservationsTakeTheirLinesBeyondTheEstimate) {
  db.Execute("UPDATE korva_ven.item_grupo_icms SET observacao = 'ICMS DIFERIDO\r\nCONFORME RICMS'");
  AddReturn({.itens = 19});
  Run(Impressao_Nota_Devolucao_Cestrine);
  ASSERT_EQ(Pages(), 2u);
  EXPECT_EQ(TextAt(0, 22, 15), "ICMS DIFERIDO CONFORME RICMS");
  EXPECT_EQ(TextAt(0, 39, 28), "A TRANSPORTAR....    189,00");  // after nine items and their observations
  // The other ten under the carry-in line, two lines each: the last observation on line 41.
  EXPECT_EQ(LinesAtColumn(1, 15).back(), 41);
}

TEST_F(ReturnCestrineTest, CancelledInvoicesAreNotMarkedAndPrintedReturnsAreMarkedAgain) {
  const struct {
    const char* situacao;
    const char* situacaoEntrada;
    const char* depois;
  } cases[] = {{"", "C", "-"}, {"I", "", "I"}, {"C", "", "I"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.situacao) + "/" + c.situacaoEntrada);
    NewRun();
    const int id = AddReturn({.nota = 40 + returns_, .situacao = c.situacao, .situacaoEntrada = c.situacaoEntrada});
    Run(Impressao_Nota_Devolucao_Cestrine);
    EXPECT_EQ(Pages(), 1u);
    EXPECT_EQ(Text(fmt::format("SELECT NVL(situacao, '-') FROM korva_ven.devolucao_cliente "
                               "WHERE id_devolucao_cliente = {}",
                               id)),
              c.depois);
  }
}

TEST_F(ReturnCestrineTest, ReturnsPrintInTheOrderOfTheirInvoicesWithTheLastSixDigits) {
  AddReturn({.nota = 3000002});
  AddReturn({.nota = 55});
  AddReturn({.nota = 1200});
  Run(Impressao_Nota_Devolucao_Cestrine);
  ASSERT_EQ(Pages(), 3u);
  EXPECT_EQ(TextAt(0, 3, 124), "55");
  EXPECT_EQ(TextAt(1, 3, 124), "1200");
  EXPECT_EQ(TextAt(2, 3, 124), "000002");
  EXPECT_EQ(TextAt(2, 62, 124), "000002");
}

// The rural property the first outbound note went to replaces the customer's address; a person
// gets the CPF mask.
TEST_F(ReturnCestrineTest, RuralPropertyAddressAndPersonsTaxId) {
  db.Execute("INSERT INTO korva_coop.propriedade_rural (id_propriedade_rural, endereco, cidade, cep, uf, "
             "inscricao_produtor) VALUES (8, 'ESTRADA MUNICIPAL KM 4', 'LIMEIRA', '13480000', 'SP', 'P-123')");
  db.Execute("UPDATE korva_fin.cliente SET tipo_pessoa = 'F', cgc = '12345678901'");
  AddReturn({.propriedade = 8});
  Run(Impressao_Nota_Devolucao_Cestrine);
  EXPECT_EQ(TextAt(0, 12, 2), "ESTRADA MUNICIPAL KM 4");
  EXPECT_EQ(TextAt(0, 12, 65), "0");  // the property has no district
  EXPECT_EQ(TextAt(0, 14, 2), "LIMEIRA");
  EXPECT_EQ(TextAt(0, 14, 90), "P-123");
  EXPECT_EQ(TextAt(0, 10, 90), "123.456.789-01");
}

}  // namespace
}  // namespace korva::test
