// Page-composed duplicatas (Morvaldi, Olmatra): one job per receivable on the duplicata print
// component, the amount in words cut into three starred lines, Morvaldi's special conditions,
// rural property and remarks and its write-back on a confirmed dialog, Olmatra's indexed amount.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "layouts/duplicata/impressao_duplicata_morvaldi.h"
#include "layouts/duplicata/impressao_duplicata_olmatra.h"
#include "frame/print_entry/layout_entry.h"
#include "outbound_fixture.h"

namespace korva::test {
namespace {

// The printing tests load their rows, queue the driver's answers, run a layout and then read the
// recorded jobs through At. The answers have to be queued before the layout is called, because it
// asks for them while it runs.
class ComposedDuplicataTest : public OutboundInvoiceTest {
 protected:
  ComposedDuplicataTest() {
    db.Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, "
               "impressao_vencimento_fat) VALUES (1, 'CA', 'CARTEIRA', 'A')");
    db.Execute("UPDATE korva_fin.cliente SET endereco = 'RUA DAS FLORES', numero = '120', cidade = 'CAMPINAS', "
               "cep = '13010-000', inscricao_estadual = '244123456110', bairro = 'CENTRO', "
               "endereco_cobranca = 'AV BRASIL', numero_cobranca = '9', cep_cobranca = '13020-000', "
               "cidade_cobranca = 'CAMPINAS', uf_cobranca = 'SP'");
  }

  // A receivable of note 1 (number 77) for `valor`, issued on 15/03/2024, due on `vencimento`.
  void Receivables(int count, double valor, const std::string& vencimento = "15/04/2024") {
    // The numbers run from 77-1 to 77-count; a count of 2 gives 77-1 and 77-2, all attached to the
    // single note 1.
    std::vector<std::string> titulos;
    for (int i = 1; i <= count; ++i) titulos.push_back("77-" + std::to_string(i));
    // The note and its receivables must exist before the updates below. Those have no WHERE
    // clause, so they give every row the same values; a test that needs one row to differ changes
    // it afterwards by its key.
    AddNote({.sequencial = 1, .titulos = titulos});
    db.Execute("UPDATE korva_mat.nota_saida SET nota_saida = 77, valor_total = 1500");
    db.Execute(fmt::format(
        "UPDATE korva_fin.titulo_receber SET valor = {}, situacao_duplicata = 'G', codigo_cliente = 1, "
        "id_especie_cobranca = 1, data_emissao = TO_DATE('15/03/2024', 'DD/MM/YYYY'), "
        "data_vencimento = TO_DATE('{}', 'DD/MM/YYYY'), mora_diaria = 1.5",
        valor, vencimento));
    db.Execute("UPDATE korva_fin.relacionamento_titulo_receber SET sequencial_nota_saida = 1");
    // List 1 holds note 1. The Olmatra tests add no other list, while the Morvaldi tests that
    // print also fill list 2 through ListReceivables.
    db.Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 1)");
  }

  // Adds the receivable keys as rows of list 2, beside the row for note 1 that Receivables puts in
  // list 1.
  void ListReceivables(std::initializer_list<int> keys) {
    for (int key : keys) db.Execute(fmt::format("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, {})", key));
  }

  // Looks at the first page of a job only. A missing job and a position where nothing was placed
  // both give nullopt, while a placement of empty text gives "", so a test can tell a blank field
  // from a field that was skipped.
  std::optional<std::string> At(std::size_t job, int line, int column) const {
    if (job >= output->jobs.size()) return std::nullopt;
    std::optional<std::string> found;
    // The search runs to the end instead of stopping at the first match, so when two texts share a
    // position the later one is returned.
    for (const print::Placement& placement : output->jobs[job].job.pages.at(0).placements)
      if (placement.line == line && placement.column == column) found = placement.text;
    return found;
  }
};

TEST_F(ComposedDuplicataTest, MorvaldiComposesEachListedReceivableAndMarksTheConfirmedOnesPrinted) {
  Receivables(2, 1234.5);
  ListReceivables({1, 2});
  driver.ExpectInput("", std::string("5,00%"));
  driver.ExpectPrintDialog(true);
  driver.ExpectPrintDialog(false);
  Impressao_Duplicata_Morvaldi(&F_Nota_Faturada);

  // The cancelled second page goes nowhere; the confirmed one is printed and marked.
  ASSERT_EQ(output->jobs.size(), 1u);
  EXPECT_EQ(At(0, 7, 56), "15 DE MARÇO DE 2024");
  EXPECT_EQ(At(0, 9, 22), "2024");
  EXPECT_EQ(At(0, 11, 29), "77-1");
  EXPECT_EQ(At(0, 11, 38), "R$");
  // Amounts are right-aligned in ten characters: 1.234,50 has eight, so two spaces come first.
  EXPECT_EQ(At(0, 11, 41), "  1.234,50");
  EXPECT_EQ(At(0, 11, 62), "15/04/2024");
  EXPECT_EQ(At(0, 14, 38), "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES");
  EXPECT_EQ(At(0, 15, 39), "BOA VISTA");
  EXPECT_EQ(At(0, 16, 39), "RUA DAS FLORES 120");
  EXPECT_EQ(At(0, 17, 77), "SP ");
  EXPECT_EQ(At(0, 18, 39), "AV BRASIL 9 - CEP.13020-000 - CAMPINAS-SP");
  EXPECT_EQ(At(0, 19, 39), "CENTRO");
  EXPECT_EQ(At(0, 20, 39), "12.345.678/0001-95");
  EXPECT_EQ(At(0, 20, 66), "244123456110");
  // The words run over three lines of 43, the rest starred.
  EXPECT_EQ(At(0, 22, 38), "MIL, DUZENTOS E TRINTA E QUATRO REAIS E CIN");
  // The cut falls at character 43 even inside a word, so CINQUENTA is split after CIN. The rest
  // takes 16 characters with its trailing space, and 27 stars fill the line to 43.
  EXPECT_EQ(At(0, 23, 38), "QUENTA CENTAVOS " + std::string(27, '*'));
  EXPECT_EQ(At(0, 24, 38), std::string(43, '*'));
  EXPECT_EQ(At(0, 32, 29), "CARTEIRA");
  EXPECT_EQ(At(0, 33, 29), "REPRESENTANTE.: ");
  EXPECT_EQ(Scalar("SELECT LISTAGG(situacao_duplicata, ',') WITHIN GROUP (ORDER BY sequencial_titulo_receber) "
                   "FROM korva_fin.titulo_receber")
                .AsString(),
            "I,G");
}

// Receivable 1 carries the rebate, receivable 2 the discount, the remarks and the rural property.
// Each page thus checks one branch and, through nullopt, that the other branch placed nothing at
// its own column.
TEST_F(ComposedDuplicataTest, MorvaldiPrintsTheRebateOrTheDiscountPresentationAndARuralProperty) {
  Receivables(2, 100, "15/03/2024");
  ListReceivables({1, 2});
  db.Execute("UPDATE korva_fin.titulo_receber SET abatimento = 12.5 WHERE sequencial_titulo_receber = 1");
  db.Execute("UPDATE korva_fin.titulo_receber SET desconto = 3, data_desconto = TO_DATE('20/03/2024', "
             "'DD/MM/YYYY') WHERE sequencial_titulo_receber = 2");
  db.Execute("INSERT INTO korva_fin.titulo_receber_observacao (id_titulo_receber_observacao, "
             "sequencial_titulo_receber, observacao1, observacao2, observacao3, observacao4) "
             "VALUES (1, 2, 'A', 'NF', 'ITEM', 7.5)");
  db.Execute("INSERT INTO korva_coop.propriedade_rural (id_propriedade_rural, inscricao_produtor, endereco, "
             "cidade, cep, uf) VALUES (3, 'P-99', 'SITIO BOA ESPERANCA', 'MOGI MIRIM', '13800-000', 'MG')");
  db.Execute("INSERT INTO korva_fin.venda_pdv (id_venda_pdv, id_propriedade_rural) VALUES (8, 3)");
  // The property is reached in two steps, from receivable 2 to sale 8 and from sale 8 to property
  // 3. Its street, city, state and registration then replace the customer's on the second page.
  db.Execute("UPDATE korva_fin.relacionamento_titulo_receber SET id_venda_pdv = 8 "
             "WHERE sequencial_titulo_receber = 2");
  // The agreement reference: a rebate instruction on an order with a contractual discount.
  db.Execute("INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, campo_modificacao) VALUES (4, 'A')");
  db.Execute("INSERT INTO korva_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao) VALUES (1, 4)");
  db.Execute("UPDATE korva_ven.item_pedido SET desconto_contratual = 2");
  driver.ExpectInput("", std::string("  "));
  driver.ExpectPrintDialog(true);
  driver.ExpectPrintDialog(true);
  Impressao_Duplicata_Morvaldi(&F_Nota_Faturada);

  ASSERT_EQ(output->jobs.size(), 2u);
  EXPECT_EQ(At(0, 11, 62), "C/Apresen.");
  // The rebate starts at column 36 and the discount at column 38 of the same line, so the column
  // alone tells which of them was printed.
  EXPECT_EQ(At(0, 13, 36), "R$ 12,50 REF. ACORDO COMERCIAL");
  EXPECT_EQ(At(0, 13, 38), std::nullopt);
  EXPECT_EQ(At(0, 14, 38), "");
  EXPECT_EQ(At(1, 13, 36), std::nullopt);
  EXPECT_EQ(At(1, 13, 38), "3,00");
  EXPECT_EQ(At(1, 13, 60), "20/03/2024");
  EXPECT_EQ(At(1, 13, 2), "A");
  EXPECT_EQ(At(1, 13, 17), "      7,50");
  EXPECT_EQ(At(1, 16, 39), "SITIO BOA ESPERANCA");
  EXPECT_EQ(At(1, 17, 39), "MOGI MIRIM");
  EXPECT_EQ(At(1, 17, 77), "MG ");
  EXPECT_EQ(At(1, 20, 66), "P-99");
}

// Receivables is not called, so neither list has a row. Morvaldi is given its rate but no dialog
// answer is queued, and after both layouts no job may be recorded or left open.
TEST_F(ComposedDuplicataTest, AnEmptySelectionOpensNoJob) {
  driver.ExpectInput("", std::string("5,00%"));
  Impressao_Duplicata_Morvaldi(&F_Nota_Faturada);
  Impressao_Duplicata_Olmatra(&F_Nota_Faturada);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_FALSE(print::TRDprint::JobOpen());
}

TEST_F(ComposedDuplicataTest, OlmatraRestatesTheAmountByTheReceivablesIndexAndWritesNothing) {
  Receivables(1, 100);
  db.Execute("INSERT INTO korva_fin.indice (codigo_indice, descricao, mascara) VALUES (2, 'DOLAR', '0.00')");
  // The index value is dated 15/03/2024, the issue date of the receivable. The amount of 100 times
  // 2 gives the 200,00 and the DUZENTOS REAIS expected below.
  db.Execute("INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) "
             "VALUES (2, TO_DATE('15/03/2024', 'DD/MM/YYYY'), 2)");
  db.Execute("UPDATE korva_fin.titulo_receber SET codigo_indice = 2");
  driver.ExpectPrintDialog(true);
  Impressao_Duplicata_Olmatra(&F_Nota_Faturada);

  ASSERT_EQ(output->jobs.size(), 1u);
  EXPECT_EQ(At(0, 7, 39), "15 DE MARÇO DE 2024");
  // This is the total of the note, 1500, which is not restated by the index.
  EXPECT_EQ(At(0, 12, 5), "  1.500,00");
  EXPECT_EQ(At(0, 12, 16), "77");
  EXPECT_EQ(At(0, 12, 30), "    200,00");
  EXPECT_EQ(At(0, 12, 41), "77-1");
  EXPECT_EQ(At(0, 14, 50), "_");
  EXPECT_EQ(At(0, 19, 27), "AV BRASIL 9");
  EXPECT_EQ(At(0, 20, 63), "SP ");
  // The words and their trailing space take 15 characters, and 28 stars bring the line to 43.
  EXPECT_EQ(At(0, 24, 28), "DUZENTOS REAIS " + std::string(28, '*'));
  EXPECT_EQ(At(0, 30, 27), " 1,50");
  EXPECT_EQ(At(0, 32, 23), "15");
  EXPECT_EQ(At(0, 32, 29), "03");
  EXPECT_EQ(At(0, 32, 35), "2024");
  EXPECT_EQ(Scalar("SELECT situacao_duplicata FROM korva_fin.titulo_receber").AsString(), "G");
}

TEST_F(ComposedDuplicataTest, OlmatraKeepsTheAmountOfAReceivableWithoutIndex) {
  Receivables(1, 100);
  driver.ExpectPrintDialog(false);
  Impressao_Duplicata_Olmatra(&F_Nota_Faturada);
  EXPECT_TRUE(output->jobs.empty());
  // With the dialog cancelled there is no job to read, so the words are checked in the form's own
  // field. They are still in small letters there: ten characters with the space, plus 33 stars,
  // make 43.
  EXPECT_EQ(form->texto1, "cem reais " + std::string(33, '*'));
}

TEST_F(ComposedDuplicataTest, TheConfiguredNamesResolveToTheLayouts) {
  // The comparison is between function addresses, so a name bound to another layout fails even if
  // both print alike.
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_duplicata_Morvaldi"), &Impressao_Duplicata_Morvaldi);
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_duplicata_Olmatra"), &Impressao_Duplicata_Olmatra);
}

}  // namespace
}  // namespace korva::test
