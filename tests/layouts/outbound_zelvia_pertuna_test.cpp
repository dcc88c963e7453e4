// Zelvia's and Pertuna's outbound-invoice forms: Hestavo's flow at their own positions, Pertuna's
// driver in place of the carrier and its substitution totals.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "frame/print_entry/layout_entry.h"
#include "layouts/outbound_invoice/impressao_nota_saida_zelvia.h"
#include "outbound_fixture.h"

namespace korva::test {
namespace {

// Both layouts run against one page: a test seeds a note and the tax, price or driver rows its
// blocks depend on, accepts the dialog, calls the layout directly and checks single positions.
// Numbers come from the sequence, which the constructor leaves at 41, so each test's first note
// prints as 42. Expecting nullopt proves that a block was left out, not that it printed blank.
class ZelviaPertunaTest : public OutboundInvoiceTest {
 protected:
  ZelviaPertunaTest() { Sequence(1, 41); }

  // Looks at the first page only and keeps the last text placed at the position; pages.at throws
  // if the job has no page.
  std::optional<std::string> At(int line, int column) const {
    std::optional<std::string> found;
    for (const print::Placement& placement : Job().pages.at(0).placements)
      if (placement.line == line && placement.column == column) found = placement.text;
    return found;
  }
};

TEST_F(ZelviaPertunaTest, ZelviaPlacesTheNoteOnItsOwnLines) {
  AddNote({.items = 2, .titulos = {"7-1"}});
  db.Execute("UPDATE korva_fis.tributacao_saida SET codigo_tipo_tributacao = 1");
  db.Execute("UPDATE korva.config_korva SET tabela_pauta = 7");
  db.Execute("INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (7, 1, 11)");
  driver.ExpectPrintDialog(true);
  ImpressaoNotaSaidaZelvia(&F_Nota_Faturada);

  EXPECT_EQ(At(1, 127), "000042");
  EXPECT_EQ(At(6, 108), std::nullopt);
  EXPECT_EQ(At(11, 58), "5.101");
  EXPECT_EQ(At(15, 110), "12.345.678/0001-95");
  // The instalment number is right-aligned in 20 characters, so "42-1" follows sixteen blanks.
  EXPECT_EQ(At(23, 59), fmt::format("{:>20}", "42-1"));
  EXPECT_EQ(At(32, 20), "PRODUTO 1");
  EXPECT_EQ(At(33, 11), "   1002");
  EXPECT_EQ(At(58, 141), "200,00");
  EXPECT_EQ(At(61, 23), "0,00");
  EXPECT_EQ(At(65, 107), "ABC1D23");
  EXPECT_EQ(At(70, 15), "3");
  EXPECT_EQ(At(71, 43).value_or("").rfind("Pedido No. - ", 0), 0u);
  EXPECT_EQ(At(75, 97), "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
  EXPECT_EQ(At(76, 98), "   5101");
  EXPECT_EQ(At(75, 12), "Pauta Fiscal:");
  EXPECT_EQ(At(77, 12), "   1001");
  EXPECT_EQ(Scalar("SELECT situacao || '/' || nota_saida FROM korva_mat.nota_saida").AsString(), "I/42");
}

TEST_F(ZelviaPertunaTest, PertunaPrintsTheDriverAndTheSubstitutionTotals) {
  AddNote({.items = 1});
  // The driver is found in steps: the shipment names employee 9, and the employee points to entity
  // 70, whose eleven digits print as 123.456.789-01. Without the shipment's code the name and
  // document stay out.
  db.Execute("INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, tipo_entidade) "
             "VALUES (70, 'JOAO MOTORISTA', '12345678901', 'F')");
  db.Execute("INSERT INTO korva_rh.funcionario (id_funcionario, nome, id_entidade) VALUES (9, 'JOAO MOTORISTA', 70)");
  db.Execute("UPDATE korva_ven.romaneio SET codigo_motorista = 9");
  driver.ExpectPrintDialog(true);
  Impressao_Nota_Saida_Pertuna(&F_Nota_Faturada);

  EXPECT_EQ(At(7, 106), "000042");
  EXPECT_EQ(At(13, 58), "5.101");
  EXPECT_EQ(At(34, 10), "   1001");
  EXPECT_EQ(At(34, 115), "      8,00");
  EXPECT_EQ(At(34, 143), "    100,00");
  EXPECT_EQ(At(34, 156), "12,0");
  EXPECT_EQ(At(60, 83), "0,00");
  EXPECT_EQ(At(67, 12), "JOAO MOTORISTA");
  EXPECT_EQ(At(67, 133), "123.456.789-01");
  EXPECT_EQ(At(67, 104), "ABC1D23");
  // No carrier, no classification block.
  EXPECT_EQ(At(65, 12), std::nullopt);
  EXPECT_EQ(At(68, 12), std::nullopt);
  EXPECT_EQ(At(72, 45), "CAIXAS");
  EXPECT_EQ(At(76, 10).value_or("").rfind("Pedido No. - ", 0), 0u);
}

TEST_F(ZelviaPertunaTest, PertunaWithoutADriverLeavesItsLineEmpty) {
  AddNote({});
  driver.ExpectPrintDialog(true);
  Impressao_Nota_Saida_Pertuna(&F_Nota_Faturada);
  // The fixture's shipment names no driver unless a test sets one, and then nothing is placed at
  // either position.
  EXPECT_EQ(At(67, 12), std::nullopt);
  EXPECT_EQ(At(67, 133), std::nullopt);
}

TEST_F(ZelviaPertunaTest, TheConfiguredNamesResolveToTheLayouts) {
  // Compares function addresses, so the configured name must lead to this very layout.
  EXPECT_EQ(ResolveLayoutForm("ex_ImpressaoNotaSaidaZelvia"), &ImpressaoNotaSaidaZelvia);
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_nota_saida_Pertuna"), &Impressao_Nota_Saida_Pertuna);
}

}  // namespace
}  // namespace korva::test
