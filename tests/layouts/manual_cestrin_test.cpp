// The Cestrin form (66 x 140): every selected note whatever its origin, the stored number or the
// run's own, items and ICMS-group observation rows under the page check of fourteen lines, and
// the note set printed ('I', with series 'U' under the run's number).
#include <gtest/gtest.h>

#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_cestrin.h"
#include "manual_invoice_fixture.h"

namespace korva::test {
namespace {

class ManualCestrinTest : public ManualInvoiceTest {
 protected:
  ManualCestrinTest() {
    Config(1);
    db.Execute("UPDATE korva_fin.cliente SET endereco = 'RUA DAS FLORES', numero = '120', bairro = 'CENTRO', "
               "cidade = 'CAMPINAS', cep = '13010-000', uf = 'SP', inscricao_estadual = '244123456110', "
               "fone = '(19) 3232-1010'");
  }
  void Run() { Impressao_Nota_Avulsa_Cestrin(nullptr, &printer); }
  std::string Nota(int sequencial) {
    return Scalar("SELECT situacao || '/' || NVL(serie, '-') FROM korva_mat.nota_saida WHERE sequencial_nota_saida = " +
                  std::to_string(sequencial))
        .AsString();
  }
};

TEST(ManualCestrinEntry, ResolvesByExportName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Cestrin"), &Impressao_Nota_Avulsa_Cestrin);
}

TEST_F(ManualCestrinTest, OneNoteUnderItsStoredNumber) {
  AddNote({.notaSaida = 1234567,
           .observacoesCorpo = "ENTREGA NO PERIODO DA MANHA",
           .items = {{.valorTotal = 250, .descricao = "PICANHA", .codigoProduto = 101}},
           .titulos = {"9-1", "9-2", "9-3"}});
  db.Execute("UPDATE korva_mat.nota_saida SET origem = 'F'");
  db.Execute("UPDATE korva_fin.titulo_receber SET valor = 50, data_vencimento = TO_DATE('15/04/2024', 'DD/MM/YYYY')");
  Run();

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(TextAt(0, 2, 90), "X");
  EXPECT_EQ(TextAt(0, 3, 124), "234567");
  EXPECT_EQ(TextAt(0, 10, 2), "AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 10, 90), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 12, 2), "RUA DAS FLORES 120");
  EXPECT_EQ(TextAt(0, 17, 2), "9-1");
  EXPECT_EQ(TextAt(0, 17, 70), "9-2");
  EXPECT_EQ(TextAt(0, 18, 2), "9-3");
  EXPECT_EQ(TextAt(0, 17, 44), std::string(16, ' ') + "50,00");
  EXPECT_EQ(TextAt(0, 21, 1), "     101");
  EXPECT_EQ(TextAt(0, 21, 10), "PICANHA");
  EXPECT_EQ(TextAt(0, 21, 132), "  12%");
  EXPECT_EQ(TextAt(0, 36, 7), "ENTREGA NO PERIODO DA MANHA");
  EXPECT_EQ(TextAt(0, 63, 124), "234567");
  EXPECT_EQ(Nota(1), "I/-");
}

// Fifteen items break after the fourteenth: "A TRANSPORTAR" on line 36, the carry-in line on 20
// of the next form and the fifteenth item on 21.
TEST_F(ManualCestrinTest, TheFifteenthItemContinuesOnTheNextForm) {
  AddNote({.notaSaida = 10, .items = Items(15, 10)});
  db.Execute("UPDATE korva_mat.item_nota_servico SET codigo_produto = 100 + sequencial_item_nota_servico");
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 34, 10), "PRODUTO 14");
  EXPECT_EQ(TextAt(0, 36, 28), "A TRANSPORTAR....    140,00");
  EXPECT_EQ(TextAt(0, 42, 14), "******");
  EXPECT_EQ(TextAt(1, 20, 10), "DE TRANSPORTE .....  140,00");
  EXPECT_EQ(TextAt(1, 21, 10), "PRODUTO 15");
}

// Under the run's own numbers the notes take the first one's number and the next, and are set
// printed in series 'U'; a reprint is set again.
TEST_F(ManualCestrinTest, TheRunsOwnNumbersAndSeriesU) {
  Config(0);
  AddNote({.sequencial = 1, .situacao = "I", .notaSaida = 500, .items = Items(1)});
  AddNote({.sequencial = 2, .notaSaida = 900, .items = Items(1)});
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 3, 124), "500");
  EXPECT_EQ(TextAt(1, 3, 124), "501");
  EXPECT_EQ(Nota(1), "I/U");
  EXPECT_EQ(Nota(2), "I/U");
}

}  // namespace
}  // namespace korva::test
