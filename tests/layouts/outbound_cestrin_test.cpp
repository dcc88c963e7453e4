// Cestrin's outbound-invoice form: the notes of the screen's own key list in one job, the stored
// or the typed number, receivables two to a line, items continued over further sheets with carry
// lines, and every printed note marked printed.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "frame/print_entry/layout_entry.h"
#include "layouts/outbound_invoice/impressao_nota_saida_cestrin.h"
#include "outbound_fixture.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

class CestrinTest : public OutboundInvoiceTest {
 protected:
  CestrinTest() { Config(0, "ex_impressao_nota_saida_Cestrin"); }

  // The note as the screen lists it for companies outside meat packing: on its order's load
  // list, its carrier the order's.
  void AddListed(const OutboundNote& note) {
    AddNote(note);
    const int pedido = 100 + note.sequencial;
    db.Execute(fmt::format("INSERT INTO korva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido, "
                           "sequencial_nota_saida, tipo_item) VALUES (500, {}, {}, 'GE')",
                           pedido, note.sequencial));
    db.Execute(fmt::format("UPDATE korva_ven.pedido SET sequencial_transportadora = {0} WHERE sequencial_pedido = {1}",
                           note.sequencial, pedido));
    form->clausula_in += (form->clausula_in.empty() ? "" : ",") + std::to_string(note.sequencial);
  }

  void Run() {
    driver.ExpectPrintDialog(true);
    Impressao_Nota_Saida_Cestrin(&F_Nota_Faturada);
  }
};

TEST_F(CestrinTest, ANotePrintsItsHeadReceivablesItemsAndFootAndIsMarkedPrinted) {
  AddListed({.sequencial = 7, .items = 2, .titulos = {"7-1", "7-2", "7-3"}});
  db.Execute("UPDATE korva_fin.titulo_receber SET valor = 1234.5, data_vencimento = TO_DATE('15/04/2024', "
             "'DD/MM/YYYY')");
  db.Execute("UPDATE korva_ven.entidade SET tipo_entidade = 'J', cpf_cnpj = '99888777000166'");
  db.Execute("UPDATE korva_ven.pedido SET observacao_nota = 'ENTREGA' || CHR(13) || CHR(10) || 'NA DOCA'");
  Run();

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(TextAt(0, 2, 90), "XX");
  EXPECT_EQ(TextAt(0, 3, 124), "7");
  EXPECT_EQ(TextAt(0, 7, 47), "5101");
  EXPECT_EQ(TextAt(0, 10, 2), "BOA VISTA");
  EXPECT_EQ(TextAt(0, 10, 90), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 12, 125), "16/03/2024");
  // Three receivables: a pair on line 17, the third on 18.
  EXPECT_EQ(TextAt(0, 17, 2), "7-1");
  EXPECT_EQ(TextAt(0, 17, 24), "15/04/2024");
  EXPECT_EQ(TextAt(0, 17, 44), "             1.234,50");
  EXPECT_EQ(TextAt(0, 17, 66), "7-2");
  EXPECT_EQ(TextAt(0, 17, 108), "             1.234,50");
  EXPECT_EQ(TextAt(0, 18, 2), "7-3");
  EXPECT_EQ(TextAt(0, 18, 66), std::nullopt);
  EXPECT_EQ(TextAt(0, 21, 1), "    1001");
  EXPECT_EQ(TextAt(0, 21, 10), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 21, 84), "  1,00");
  EXPECT_EQ(TextAt(0, 21, 95), "        8,00");
  EXPECT_EQ(TextAt(0, 21, 119), "          8,00");
  EXPECT_EQ(TextAt(0, 21, 132), "  12%");
  EXPECT_EQ(TextAt(0, 22, 10), "PRODUTO 2");
  EXPECT_EQ(TextAt(0, 42, 114), "               200,00");
  EXPECT_EQ(TextAt(0, 47, 2), "TRANSPORTES RAPIDO SUL LTDA");
  EXPECT_EQ(TextAt(0, 47, 107), "99.888.777/0001-66");
  EXPECT_EQ(TextAt(0, 51, 103), "  152,500");
  EXPECT_EQ(TextAt(0, 54, 10), "ENTREGA NA DOCA");
  EXPECT_EQ(TextAt(0, 63, 124), "7");
  EXPECT_EQ(Scalar("SELECT situacao || '/' || NVL(serie, '-') FROM korva_mat.nota_saida").AsString(), "I/-");
  EXPECT_EQ(Scalar("SELECT nota_saida FROM korva_mat.nota_saida").AsInteger(), 7);
}

TEST_F(CestrinTest, EighteenRowsFillTheFirstSheetAndTheTotalsGoToASecond) {
  AddListed({.sequencial = 3, .items = 18});
  Run();
  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 38, 10), "PRODUTO 18");
  EXPECT_EQ(TextAt(0, 39, 28), "A TRANSPORTAR....    144,00");
  EXPECT_EQ(TextAt(0, 42, 14), "******");
  EXPECT_EQ(TextAt(0, 63, 124), "3");
  EXPECT_EQ(TextAt(1, 3, 124), "3");
  EXPECT_EQ(TextAt(1, 21, 10), std::nullopt);
  EXPECT_EQ(TextAt(1, 42, 114), "             1.800,00");
}

TEST_F(CestrinTest, TheNineteenthRowOpensTheSecondSheetUnderTheCarriedTotal) {
  AddListed({.sequencial = 3, .items = 19});
  Run();
  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(1, 21, 10), "DE TRANSPORTE .....  144,00");
  EXPECT_EQ(TextAt(1, 22, 10), "PRODUTO 19");
}

TEST_F(CestrinTest, TypedNumbersRiseNoteByNoteAndMarkTheSeries) {
  Config(1, "ex_impressao_nota_saida_Cestrin");
  form->numero_nota_inicial = 1234567;
  AddListed({.sequencial = 3});
  AddListed({.sequencial = 4});
  Run();
  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 3, 124), "234567");
  EXPECT_EQ(TextAt(1, 3, 124), "234568");
  EXPECT_EQ(form->numero_nota_inicial, 1234569);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE situacao = 'I' AND serie = 'U'").AsInteger(), 2);
}

TEST_F(CestrinTest, ACarrierWithoutEntityDocumentPrintsTheNotesCarrierDocumentAsACompanys) {
  AddListed({.sequencial = 3});
  db.Execute("UPDATE korva_ven.transportadora SET id_entidade = 99");
  Run();
  EXPECT_EQ(TextAt(0, 47, 107), "11.222.333/0001-44");
}

TEST_F(CestrinTest, AnEmptyKeyListStopsBeforeAnyJobAndTheNameResolves) {
  EXPECT_THROW(Impressao_Nota_Saida_Cestrin(&F_Nota_Faturada), Exception);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_nota_saida_Cestrin"), &Impressao_Nota_Saida_Cestrin);
}

}  // namespace
}  // namespace korva::test
