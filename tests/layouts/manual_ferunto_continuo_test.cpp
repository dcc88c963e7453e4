// The continuous Ferunto forms Continuo, Dravena and Eslorio: every body line counted, a full
// page carried over to the next form with the running total, the blocks after the body on the
// last page, their differences in receivables, amount in words, freight sentence, producer and
// stub; companies 4 and 5 go to their branch forms.
#include <gtest/gtest.h>

#include <fstream>

#include "support/golden_file.h"
#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_ferunto_continuo.h"
#include "layouts/services/layout_settings.h"
#include "manual_invoice_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/print/text_job.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

// Prints manual notes on three related continuous forms and checks where the body breaks, what is
// carried over and which blocks wait for the last form. The constructor fills in the companies,
// one product with its classification and a settings file, and each test adds notes and
// receivables before it calls a layout directly. No dialog answer is queued here, unlike in the
// fixtures that have a Run method. Results are read from the print job and, for the marking, from
// the database.
class FeruntoContinuoTest : public ManualInvoiceTest {
 protected:
  FeruntoContinuoTest() {
    for (const char* sql : {
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, sif) VALUES (1, 'FERUNTO CARNES SA', '1234')",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, sif) VALUES (4, 'FERUNTO GAVOLTA SA', '44')",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, sif) VALUES (9, 'FERUNTO NOVE SA', '99')",
             "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, descricao) VALUES (1, 'DUPLICATA')",
             "INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
             "VALUES (1, 'A123', '02013000')",
             "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, id_classificacao_fiscal, "
             "codigo_unidade_peso) VALUES (1, '100', 'PICANHA', 1, 'KG')",
         })
      db.Execute(sql);
    const std::string ini = dir_.File("layouts.ini");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next line hands its path to the layouts. Only company 9 gets a producer name
    // here.
    std::ofstream(ini) << "[Layouts]\nsif_producer_name_company_9=SORVETES PARCEIROS LTDA\n";
    layouts::UsaArquivoConfiguracaoLayout(ini);
  }
  // Withdraws the settings path while dir_ still exists, since members are destroyed after this
  // body has run; later tests must not keep a path into this test's directory.
  ~FeruntoContinuoTest() override { layouts::UsaArquivoConfiguracaoLayout(""); }

  // Adds receivables in a fixed pattern, so that a test can tell them apart by any field: the
  // third has key 103, number "9-3", due date 13/04/2024 and value 300. The keys start at 101
  // whatever the note, so a test calls this for one note.
  void Receivables(int note, int count) {
    for (int i = 1; i <= count; ++i) {
      const int key = 100 + i;
      db.Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, data_vencimento, "
                 "valor, sequencial_especie_titulo) VALUES (" +
                 std::to_string(key) + ", '9-" + std::to_string(i) + "', TO_DATE('" + std::to_string(10 + i) +
                 "/04/2024', 'DD/MM/YYYY'), " + std::to_string(100 * i) + ", 1)");
      // The receivable reaches its note through this link row; the receivable's own row does not
      // name the note.
      db.Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                 "sequencial_nota_saida) VALUES (" + std::to_string(key) + ", " + std::to_string(note) + ")");
    }
  }

  std::size_t Pages() const { return Job().pages.size(); }

  TempDir dir_;
};

TEST(FeruntoContinuoEntry, ResolvesByExportName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Ferunto_continuo"), &Impressao_Nota_Avulsa_Ferunto_Continuo);
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Ferunto_Dravena"), &Impressao_Nota_Avulsa_Ferunto_Dravena);
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Ferunto_Eslorio"), &Impressao_Nota_Avulsa_Ferunto_Eslorio);
}

TEST_F(FeruntoContinuoTest, AContinuedNoteMatchesItsGoldenPagesAndIsMarked) {
  std::vector<ItemRow> items = Items(25, 10);
  // The text after the 45th character takes a second line, so 25 items make 26 body lines and the
  // note continues on another form.
  items[24].descricao = std::string(45, 'L') + "ULTIMA PARTE";
  AddNote({.notaSaida = 4567,
           .observacoesCorpo = "ENTREGAR PELA MANHA",
           .observacoesAdicionais = "PEDIDO 4711",
           .items = items,
           .titulos = {}});
  db.Execute("UPDATE korva_mat.nota_saida SET frete = 150, valor_total = 400");
  Receivables(1, 2);
  Impressao_Nota_Avulsa_Ferunto_Continuo(nullptr, &printer);
  ExpectGoldenFile(print::DumpTextJob(Job()), "manual_ferunto_continuo_note.txt");
  EXPECT_EQ(Scalar("SELECT situacao || '/' || nota_saida FROM korva_mat.nota_saida").AsString(), "I/4567");
  // Printing renumbers the receivables from the note: "9-1" has become "4567-1".
  EXPECT_EQ(Scalar("SELECT MIN(numero_titulo) FROM korva_fin.titulo_receber").AsString(), "4567-1");
}

TEST_F(FeruntoContinuoTest, TwentyFiveBodyLinesFitAndTheTwentySixthOpensASecondForm) {
  AddNote({.notaSaida = 12, .items = Items(25, 10)});
  Impressao_Nota_Avulsa_Ferunto_Continuo(nullptr, &printer);
  EXPECT_EQ(Pages(), 1u);
  EXPECT_EQ(TextAt(0, 52, 14), "PRODUTO 25");

  // Clears the first run's job, the item rows and the rows of korva.clausula_in, so that the
  // second run prints note 2 alone and page 0 is its first form.
  output->jobs.clear();
  db.Execute("DELETE FROM korva_mat.item_nota_servico");
  db.Execute("DELETE FROM korva.clausula_in");
  AddNote({.sequencial = 2, .notaSaida = 13, .items = Items(26, 10)});
  Impressao_Nota_Avulsa_Ferunto_Continuo(nullptr, &printer);
  ASSERT_EQ(Pages(), 2u);
  EXPECT_EQ(TextAt(0, 53, 10), "A TRANSPORTAR....           250,00");
  EXPECT_EQ(TextAt(0, 57, 19), "********");
  EXPECT_EQ(TextAt(0, 63, 99), "*");
  EXPECT_EQ(TextAt(0, 65, 126), "**");
  EXPECT_EQ(TextAt(1, 4, 149), "000013");
  EXPECT_EQ(TextAt(1, 85, 149), "000013");
  EXPECT_EQ(TextAt(1, 28, 10), "DE TRANSPORTE....           250,00");
  EXPECT_EQ(TextAt(1, 29, 140), "     10,00");
  // The blocks after the body on the last form only.
  EXPECT_EQ(TextAt(0, 59, 145), "********");
  EXPECT_EQ(TextAt(1, 59, 145), "260,00");
}

TEST_F(FeruntoContinuoTest, ABreakInsideADescriptionCarriesItsItem) {
  std::vector<ItemRow> items = Items(25, 10);
  // The break falls between the two pieces of item 25. Its value is printed with the first piece,
  // so the carried total already holds it: 25 times 10,00, not 24.
  items[24].descricao = std::string(45, 'X') + "SEGUNDA LINHA";
  AddNote({.notaSaida = 12, .items = items});
  Impressao_Nota_Avulsa_Ferunto_Continuo(nullptr, &printer);
  ASSERT_EQ(Pages(), 2u);
  EXPECT_EQ(TextAt(0, 52, 14), std::string(45, 'X'));
  EXPECT_EQ(TextAt(0, 53, 10), "A TRANSPORTAR....           250,00");
  EXPECT_EQ(TextAt(1, 29, 14), "SEGUNDA LINHA");
}

TEST_F(FeruntoContinuoTest, DravenaPrintsFourReceivablesNoWordsAndNoFreightSentence) {
  AddNote({.notaSaida = 12, .items = Items(24, 10)});
  // Freight is set on purpose: without a freight value, the missing sentence checked below would
  // prove nothing about this form.
  db.Execute("UPDATE korva_mat.nota_saida SET frete = 150, valor_total = 240");
  Receivables(1, 5);
  Impressao_Nota_Avulsa_Ferunto_Dravena(nullptr, &printer);
  ASSERT_EQ(Pages(), 1u);
  EXPECT_EQ(TextAt(0, 1, 147), "000012");
  EXPECT_EQ(TextAt(0, 22, 22), "9-1");
  EXPECT_EQ(TextAt(0, 25, 63), "    400,00");
  EXPECT_FALSE(TextAt(0, 26, 22).has_value());
  for (const print::Placement& placement : Job().pages[0].placements)
    EXPECT_EQ(placement.text.find("CLAUSULA CIF"), std::string::npos) << placement.text;
  EXPECT_EQ(TextAt(0, 51, 10), "PRODUTO 24");
  EXPECT_EQ(TextAt(0, 84, 2), "Cliente: 501 - AGROPECUARIA BOA VISTA LTDA");
}

TEST_F(FeruntoContinuoTest, EslorioCarriesOnLine52NamesCompanyNineAndPrintsTheNumberAbove) {
  AddNote({.notaSaida = 77, .empresa = 9, .items = Items(26, 10)});
  Receivables(1, 7);
  Impressao_Nota_Avulsa_Ferunto_Eslorio(nullptr, &printer);
  ASSERT_EQ(Pages(), 2u);
  // An absent text becomes an empty one, which fails the comparison instead of raising an
  // exception. The search from position 0 tests the beginning alone and leaves the rest of the
  // amount in words open.
  EXPECT_EQ(TextAt(0, 19, 17).value_or("").rfind("DUZENTOS", 0), 0u);
  EXPECT_EQ(TextAt(0, 24, 107), "9-6");
  EXPECT_FALSE(TextAt(0, 25, 107).has_value());
  // The carry line falls on the first totals line: it ends where the boxes' '*' fill starts.
  EXPECT_EQ(TextAt(0, 52, 10), "A TRANSPO");
  EXPECT_EQ(TextAt(0, 52, 19), "********");
  EXPECT_EQ(TextAt(1, 27, 10), "DE TRANSPORTE....           250,00");
  // The name comes from the settings file, in place of the company's own 'FERUNTO NOVE SA', while
  // the SIF number is still the company's.
  EXPECT_EQ(TextAt(1, 64, 3), "MERCADORIA PRODUZIDA POR SORVETES PARCEIROS LTDA SIF 99");
  EXPECT_EQ(TextAt(1, 69, 108), "000077");
  EXPECT_FALSE(TextAt(0, 69, 108).has_value());
  EXPECT_FALSE(TextAt(1, 28, 157).has_value());  // no IPI rate on this form
}

TEST_F(FeruntoContinuoTest, FreightPaidByTheReceiverAndALongAdditionalObservation) {
  AddNote({.notaSaida = 12, .observacoesAdicionais = std::string(70, 'O') + std::string(70, 'P') + "QQQQQQQQQQ",
           .items = Items(1)});
  // With freight type 'F' the freight box shows the value and the CIF sentence is not printed.
  db.Execute("UPDATE korva_mat.nota_saida SET frete = 150, tipo_frete = 'F'");
  Impressao_Nota_Avulsa_Ferunto_Continuo(nullptr, &printer);
  EXPECT_EQ(TextAt(0, 59, 19), "150,00");
  for (const print::Placement& placement : Job().pages[0].placements)
    EXPECT_EQ(placement.text.find("CLAUSULA CIF"), std::string::npos) << placement.text;
  EXPECT_EQ(TextAt(0, 72, 3), std::string(70, 'O'));
  EXPECT_EQ(TextAt(0, 73, 3), std::string(70, 'P'));
  // The 150 characters are cut into pieces of 70. Two pieces are printed, and the ten letters left
  // over are dropped.
  EXPECT_FALSE(TextAt(0, 74, 3).has_value());
}

TEST_F(FeruntoContinuoTest, ACompanyFourSelectionPrintsOnTheGavoltaForm) {
  AddNote({.notaSaida = 12, .empresa = 4, .items = Items(1)});
  AddNote({.sequencial = 2, .notaSaida = 13, .items = Items(1)});
  Impressao_Nota_Avulsa_Ferunto_Continuo(nullptr, &printer);
  EXPECT_EQ(TextAt(0, 3, 87), "XX");
  EXPECT_EQ(TextAt(1, 3, 87), "XX");
  EXPECT_FALSE(TextAt(0, 3, 103).has_value());
}

}  // namespace
}  // namespace korva::test
