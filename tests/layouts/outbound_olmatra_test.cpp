// Olmatra's outbound-invoice form: the screen's own key list in one job on RDprint3, a note not
// printed before numbered and written back before it prints, instalments in the receivables'
// currency, items with their product remarks continued over further forms, the packaging
// declaration, and the final marking that stamps the number on the order's product movements.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>

#include "frame/print_entry/layout_entry.h"
#include "layouts/outbound_invoice/impressao_nota_saida_olmatra.h"
#include "layouts/services/layout_settings.h"
#include "outbound_fixture.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

// The tests fill both the database and the screen's own key list, run the layout through an
// accepted dialog, and check the printed positions together with the numbers stored on notes,
// sequence and product movements. AddListed must be used instead of AddNote, because the run takes
// its notes from the list that it builds. The constructor starts the sequence at 41 and points the
// layout settings at a temporary file, which the destructor detaches again.
class OlmatraTest : public OutboundInvoiceTest {
 protected:
  OlmatraTest() {
    Config(0, "ex_impressao_nota_saida_Olmatra");
    Sequence(1, 41);
    std::ofstream(dir.File("layouts.ini")) << "[Layouts]\nagriculture_registration_text=REG. AGRO 123\n"
                                              "packaging_return_address=" + std::string(104, 'R') + "\n";
    layouts::UsaArquivoConfiguracaoLayout(dir.File("layouts.ini"));
  }
  // The settings path is set through a free function and would outlive the test. This body runs
  // before the members are destroyed, so the path is replaced while the temporary directory still
  // exists.
  ~OlmatraTest() override { layouts::UsaArquivoConfiguracaoLayout(""); }

  // Ties the note to order 100 + its key through a shipment item, then appends the key to the
  // screen's list with a comma only between entries: notes 3, 4 and 5 give "3,4,5". Each call
  // extends the list, so the keys must differ within a test.
  void AddListed(const OutboundNote& note) {
    AddNote(note);
    db.Execute(fmt::format("INSERT INTO korva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido, "
                           "sequencial_nota_saida, tipo_item) VALUES (500, {}, {}, 'GE')",
                           100 + note.sequencial, note.sequencial));
    form->clausula_in += (form->clausula_in.empty() ? "" : ",") + std::to_string(note.sequencial);
  }

  void Run() {
    driver.ExpectPrintDialog(true);
    Impressao_Nota_Saida_Olmatra(&F_Nota_Faturada);
  }

  TempDir dir;
};

TEST_F(OlmatraTest, ANoteIsNumberedBeforeItPrintsAndItsMovementsTakeTheNumber) {
  AddListed({.sequencial = 7, .items = 2});
  db.Execute("UPDATE korva_ven.produto SET observacao = 'LOTE BOM' WHERE sequencial_produto = 1");
  // The movement starts with document 0 and is reached from the order item through the lot row:
  // item 1 leads to movement 9, which must end up with the note's number 42.
  db.Execute("INSERT INTO korva_ven.conta_corrente_produto (seq_conta_corrente, documento) VALUES (9, 0)");
  db.Execute("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, "
             "sequencial_conta_corrente) VALUES (1, 1, 9)");
  Run();

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(TextAt(0, 2, 63), "XX");
  EXPECT_EQ(TextAt(0, 10, 64), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 21, 2), "1001");
  EXPECT_EQ(TextAt(0, 21, 55), "  1,00");
  EXPECT_EQ(TextAt(0, 21, 65), "    8,000000");
  EXPECT_EQ(TextAt(0, 21, 79), "          8,00");
  EXPECT_EQ(TextAt(0, 21, 92), "  12%");
  EXPECT_EQ(TextAt(0, 22, 7), "LOTE BOM");
  EXPECT_EQ(TextAt(0, 23, 2), "1002");
  EXPECT_EQ(TextAt(0, 39, 8).value_or("").rfind("Nr. Pedido: ", 0), 0u);
  EXPECT_EQ(TextAt(0, 40, 78), "REG. AGRO 123");
  EXPECT_EQ(TextAt(0, 42, 82), "200,00");
  EXPECT_EQ(TextAt(0, 47, 4), "TRANSPORTES RAPIDO SUL LTDA - ");
  EXPECT_EQ(TextAt(0, 53, 2), "Declaramos que o(s) produto(s) esta(ao) adequadamente embala");
  // The configured address of 104 letters is cut into pieces of 60 characters; these lines hold
  // one full piece and a shorter one of 14.
  EXPECT_EQ(TextAt(0, 58, 2), std::string(60, 'R'));
  EXPECT_EQ(TextAt(0, 59, 2), std::string(14, 'R'));
  EXPECT_EQ(Scalar("SELECT situacao || '/' || nota_saida FROM korva_mat.nota_saida").AsString(), "I/42");
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 42);
  EXPECT_EQ(Scalar("SELECT documento FROM korva_ven.conta_corrente_produto").AsInteger(), 42);
}

TEST_F(OlmatraTest, SeventeenCountedLinesCarryTheTotalToASecondForm) {
  AddListed({.sequencial = 3, .items = 17});
  Run();
  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 36, 2), "1016");
  EXPECT_EQ(TextAt(0, 38, 28), "A TRANSPORTAR....    128,00");
  // The first form masks the total with asterisks; the real one, 17 x 100,00, stands only on the
  // last form.
  EXPECT_EQ(TextAt(0, 42, 8), "******");
  EXPECT_EQ(TextAt(0, 40, 78), "REG. AGRO 123");
  EXPECT_EQ(TextAt(1, 22, 1), "DE TRANSPORTE .....  128,00");
  EXPECT_EQ(TextAt(1, 23, 2), "1017");
  EXPECT_EQ(TextAt(1, 42, 82), "1.700,00");
}

TEST_F(OlmatraTest, InstalmentsFollowTheCurrencyIndexAndOnlyFourPrint) {
  AddListed({.sequencial = 42, .titulos = {"42-1", "42-2", "42-3", "42-4", "42-5"}});
  // Marking the note as printed before the run makes this a reprint, so the sequence must still
  // read 41 at the end.
  db.Execute("UPDATE korva_mat.nota_saida SET situacao = 'I'");
  db.Execute("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (2, 'DOLAR')");
  db.Execute("INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, "
             "TO_DATE('01/03/2024', 'DD/MM/YYYY'), 0.5)");
  // Each instalment of 100 is multiplied by the index value 0.5 and prints as 50,00.
  db.Execute("UPDATE korva_fin.titulo_receber SET valor = 100, codigo_indice = 2, "
             "data_vencimento = TO_DATE('15/04/2024', 'DD/MM/YYYY')");
  Run();
  EXPECT_EQ(TextAt(0, 17, 2), "42-1");
  EXPECT_EQ(TextAt(0, 17, 31), "          50,00");
  EXPECT_EQ(TextAt(0, 18, 2), "42-2");
  EXPECT_EQ(TextAt(0, 17, 50), "42-3");
  EXPECT_EQ(TextAt(0, 18, 78), "                50,00");
  // A reprint keeps its number and takes none from the sequence.
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 41);
}

TEST_F(OlmatraTest, InstalmentsWithoutAnIndexPrintTheirOwnValue) {
  AddListed({.sequencial = 42, .titulos = {"42-1"}});
  db.Execute("UPDATE korva_mat.nota_saida SET situacao = 'I'");
  // No currency index is set here, so the 100 prints unconverted in the same value column.
  db.Execute("UPDATE korva_fin.titulo_receber SET valor = 100");
  Run();
  EXPECT_EQ(TextAt(0, 17, 31), "         100,00");
}

TEST_F(OlmatraTest, TypedNumbersStepByTwoWhenTheSettingAsksForIt) {
  // The setting 2 takes the number from the screen's field and advances it by two for each note:
  // 100, 102, 104, leaving 106 for the next run.
  Config(2, "ex_impressao_nota_saida_Olmatra");
  form->numero_nota_inicial = 100;
  for (int nota : {3, 4, 5}) {
    AddListed({.sequencial = nota});
    db.Execute(fmt::format("INSERT INTO korva_ven.conta_corrente_produto (seq_conta_corrente) VALUES ({})", nota));
    // Order items count up from 1 across the notes, one for each, so note 3 owns item 1, note 4
    // item 2 and note 5 item 3. The movement takes the note's key, which keeps the aggregated
    // documents in note order.
    db.Execute(fmt::format("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, "
                           "sequencial_conta_corrente) VALUES ({0}, {1}, {0})",
                           nota, nota - 2));
  }
  Run();
  EXPECT_EQ(Scalar("SELECT LISTAGG(documento, ',') WITHIN GROUP (ORDER BY seq_conta_corrente) "
                   "FROM korva_ven.conta_corrente_produto")
                .AsString(),
            "100,102,104");
  EXPECT_EQ(form->numero_nota_inicial, 106);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE situacao = 'I' AND serie = 'U'").AsInteger(), 3);
}

TEST_F(OlmatraTest, ARuralPropertyReplacesTheCustomersPlaceAndTheNameResolves) {
  AddListed({.sequencial = 3});
  db.Execute("INSERT INTO korva_agr.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, uf) "
             "VALUES (5, 'FAZENDA SOL', 'ESTRADA 4', 'RIO VERDE', 'GO')");
  db.Execute("UPDATE korva_mat.nota_saida SET id_propriedade_rural = 5");
  Run();
  EXPECT_EQ(TextAt(0, 12, 2), "FAZENDA SOL-ESTRADA 4");
  // The field at column 48 is still placed, as a single blank, so the check expects a space and
  // not an absent text.
  EXPECT_EQ(TextAt(0, 12, 48), " ");
  EXPECT_EQ(TextAt(0, 14, 2), "RIO VERDE");
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_nota_saida_Olmatra"), &Impressao_Nota_Saida_Olmatra);
}

}  // namespace
}  // namespace korva::test
