// The Lormeda form: products in the item area ten a page, services in their own box five lines a
// pass with the income tax withheld, each continuing with its own carry lines; observations under
// the products, refused past 20 lines; the service totals beside the box.
#include <gtest/gtest.h>

#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_lormeda.h"
#include "manual_invoice_fixture.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

const print::FontSet kExpandido{print::Fonte::expandido};

class LormedaTest : public ManualInvoiceTest {
 protected:
  void Run() {
    driver.ExpectPrintDialog(true);
    Impressao_Nota_Avulsa_Lormeda(nullptr, &printer);
  }

  static std::vector<ItemRow> Services(int count, double value = 20) {
    std::vector<ItemRow> items;
    for (int i = 1; i <= count; ++i) items.push_back({value, "SERVICO " + std::to_string(i), "UN", std::nullopt, "S"});
    return items;
  }
};

TEST(LormedaEntry, ResolvesByExportName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Lormeda"), &Impressao_Nota_Avulsa_Lormeda);
}

TEST_F(LormedaTest, ACancelledDialogPrintsAndWritesNothing) {
  AddNote({.notaSaida = 12, .items = Items(1)});
  driver.ExpectPrintDialog(false);
  Impressao_Nota_Avulsa_Lormeda(nullptr, &printer);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "G");
}

TEST_F(LormedaTest, TenProductsFitAndTheStoredNumberIsMarked) {
  Sequence(1, 50);
  AddNote({.notaSaida = 12, .observacoesCorpo = "ENTREGAR NA PORTARIA", .items = Items(10), .titulos = {"1-1"}});
  db.Execute("INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, descricao) VALUES (1, 'DUPLICATA')");
  db.Execute("UPDATE korva_fin.titulo_receber SET sequencial_especie_titulo = 1, valor = 100");
  Run();

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_TRUE(printer.OpcoesPreview.Preview);
  EXPECT_EQ(TextAt(0, 7, 102), "XX");
  EXPECT_EQ(TextAt(0, 5, 100), "000012");
  EXPECT_EQ(FontAt(0, 5, 100), kExpandido);
  EXPECT_EQ(TextAt(0, 15, 12), "501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 15, 110), "12.345.678/0001-95");
  EXPECT_FALSE(TextAt(0, 19, 114).has_value());
  EXPECT_EQ(TextAt(0, 26, 59), std::string(17, ' ') + "1-1");
  EXPECT_EQ(TextAt(0, 29, 59), std::string(14, ' ') + "100,00");
  EXPECT_FALSE(TextAt(0, 26, 85).has_value());
  EXPECT_EQ(TextAt(0, 30, 7), "    101");
  EXPECT_EQ(TextAt(0, 30, 16), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 30, 125), "     10,00");
  EXPECT_EQ(TextAt(0, 39, 16), "PRODUTO 10");
  EXPECT_EQ(TextAt(0, 41, 16), "ENTREGAR NA PORTARIA");
  EXPECT_FALSE(TextAt(0, 56, 144).has_value());
  EXPECT_EQ(TextAt(0, 66, 141), "100,00");
  EXPECT_EQ(TextAt(0, 71, 12), "TRANSPORTES RAPIDO SUL LTDA");
  EXPECT_EQ(TextAt(0, 79, 92), "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
  EXPECT_EQ(TextAt(0, 80, 93), "   5101");
  EXPECT_EQ(Scalar("SELECT nota_saida || situacao FROM korva_mat.nota_saida").AsString(), "12I");
  EXPECT_EQ(Scalar("SELECT numero_titulo FROM korva_fin.titulo_receber").AsString(), "12-1");
}

TEST_F(LormedaTest, TheEleventhProductContinuesOnAPageWithTheServerTime) {
  AddNote({.notaSaida = 12, .items = Items(11)});
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 40, 28), "A TRANSPORTAR....    100,00");
  EXPECT_EQ(TextAt(0, 69, 71), "000012");
  EXPECT_EQ(FontAt(0, 69, 71), kExpandido);
  EXPECT_EQ(TextAt(0, 47, 2), std::string(10, '*'));
  EXPECT_FALSE(TextAt(0, 42, 70).has_value());
  EXPECT_EQ(TextAt(1, 19, 114), "14:35:20");
  EXPECT_EQ(TextAt(1, 26, 8), "DE TRANSPORTE ..... 100,00");
  EXPECT_EQ(TextAt(1, 27, 16), "PRODUTO 11");
  EXPECT_EQ(TextAt(1, 66, 141), "110,00");
}

TEST_F(LormedaTest, SevenServicesTakeFiveLinesAPageWithTheirOwnCarryLines) {
  AddNote({.notaSaida = 12, .items = Services(7)});
  db.Execute("UPDATE korva_mat.item_nota_servico SET iss = 5");
  db.Execute("INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
             "codigo_tipo_imposto, imposto_debitado) VALUES (99, 1, 11, 7)");
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 52, 8), "  002,5");
  EXPECT_EQ(TextAt(0, 52, 20), "SERVICO 1");
  EXPECT_EQ(TextAt(0, 52, 125), "     20,00");
  EXPECT_EQ(TextAt(0, 56, 20), "SERVICO 5");
  EXPECT_EQ(TextAt(0, 57, 28), "A TRANSPORTAR....    100,00");
  EXPECT_EQ(TextAt(0, 42, 70), "******");
  EXPECT_EQ(TextAt(1, 52, 2), "DE TRANSPORTE ..... 100,00");
  EXPECT_EQ(TextAt(1, 53, 20), "SERVICO 6");
  EXPECT_EQ(TextAt(1, 54, 20), "SERVICO 7");
  EXPECT_EQ(TextAt(1, 56, 144), "       5,0");
  EXPECT_EQ(TextAt(1, 59, 144), "      7,00");
  EXPECT_EQ(TextAt(1, 62, 144), "    140,00");
}

TEST_F(LormedaTest, ALongServiceGoesOnInPiecesAndItsWithheldTaxFollowsOnce) {
  AddNote({.notaSaida = 12,
           .items = {{100, std::string(80, 'A') + std::string(80, 'B') + std::string(40, 'C'), "UN", std::nullopt, "S"},
                     {50, "CONSULTORIA", "UN", std::nullopt, "S"}}});
  db.Execute("UPDATE korva_mat.item_nota_servico SET irrf = 1.5");
  Run();

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(TextAt(0, 52, 20), std::string(80, 'A'));
  EXPECT_EQ(TextAt(0, 53, 20), std::string(80, 'B'));
  EXPECT_EQ(TextAt(0, 54, 20), std::string(40, 'C'));
  EXPECT_EQ(TextAt(0, 55, 8), "Imposto de Renda Retido na Fonte 2% : 1,50");
  EXPECT_EQ(FontAt(0, 55, 8), print::FontSet{print::Fonte::comp12});
  EXPECT_EQ(TextAt(0, 56, 20), "CONSULTORIA");
  EXPECT_EQ(TextAt(0, 57, 8), "Imposto de Renda Retido na Fonte 2% : 2,25");
}

TEST_F(LormedaTest, ProductsFillThePageBeforeTheServicesPrint) {
  AddNote({.notaSaida = 12, .items = Items(3)});
  AddNote({.sequencial = 2, .notaSaida = 13, .items = Services(1)});
  db.Execute("UPDATE korva_mat.item_nota_servico SET sequencial_nota_saida = 1");
  db.Execute("DELETE FROM korva.clausula_in WHERE numero = 2");
  Run();

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(TextAt(0, 32, 16), "PRODUTO 3");
  EXPECT_EQ(TextAt(0, 52, 20), "SERVICO 1");
}

TEST_F(LormedaTest, TwentyOneObservationLinesShowTheMessageAndMarkNothing) {
  AddNote({.notaSaida = 12, .observacoesCorpo = std::string(266, 'X'), .items = Items(1)});
  db.Execute("INSERT INTO korva_mat.estado (uf, codigo_regiao_uf) SELECT 'SP', 'SUDESTE' FROM DUAL "
             "WHERE NOT EXISTS (SELECT 1 FROM korva_mat.estado WHERE uf = 'SP')");
  db.Execute("INSERT INTO korva_ven.grupo_icms (id_grupo_icms, descricao) VALUES (5, 'CARNES')");
  db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_grupo_icms) "
             "VALUES (1, '101', 'A', 5)");
  for (int i = 1; i <= 7; ++i)
    db.Execute("INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, "
               "codigo_situacao_tributaria, observacao) VALUES (5, 'SUDESTE', 1, '000', '" + std::to_string(i) +
               std::string(300, 'G') + "')");
  driver.ExpectPrintDialog(true);
  driver.ExpectMessage("A nota possui mais itens que o permitido!", mrOk);
  EXPECT_THROW(Impressao_Nota_Avulsa_Lormeda(nullptr, &printer), EAbort);
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "G");
}

}  // namespace
}  // namespace korva::test
