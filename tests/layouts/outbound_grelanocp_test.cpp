// Grelanocp's outbound-invoice form: one job per note on the port of its invoicing type, under the
// number it carries, items continued over further forms (13 rows on the first, 12 on the next),
// the fiscal block of a domestic note or the export block, and the series write-back of every
// printed note.
#include <gtest/gtest.h>

#include <fstream>

#include "frame/print_entry/layout_entry.h"
#include "layouts/outbound_invoice/impressao_nota_saida_grelanocp.h"
#include "layouts/services/layout_settings.h"
#include "outbound_fixture.h"
#include "platform/base/exceptions.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

class GrelanocpTest : public OutboundInvoiceTest {
 protected:
  // The type 3 row is the port the category 1 notes print on, and type 4 the one the service note
  // of category 99 uses. The series update has no WHERE, so the three seeded companies all get
  // series U.
  GrelanocpTest() {
    Config(0, "ex_impressao_nota_saida_Grelanocp");
    db.Execute("INSERT INTO korva_ven.tipo_faturamento (id_tipo_faturamento, porta_impressora) VALUES (3, 'LPT2')");
    db.Execute("INSERT INTO korva_ven.tipo_faturamento (id_tipo_faturamento, porta_impressora) VALUES (4, 'LPT3')");
    db.Execute("UPDATE korva_ven.parametros SET serie = 'U', percentual_base = 0");
  }
  // The service note test points the layout settings at a file in its own TempDir, a local that is
  // gone by the time this runs; without this call that path would carry over to the next test.
  ~GrelanocpTest() override { layouts::UsaArquivoConfiguracaoLayout(""); }

  void Run(int notes) {
    // The answers are queued before the layout starts, one for each note; tests whose run stops
    // early call the layout directly with their own script.
    for (int i = 0; i < notes; ++i) driver.ExpectPrintDialog(true);
    Impressao_Nota_Saida_Grelanocp(&F_Nota_Faturada);
  }

  // job and page count from 0, so page 1 of job 0 is the second form of the first note. A missing
  // job or page also gives nullopt, so a check for an empty spot proves something only once the
  // page count is asserted. The last of several texts at one spot wins.
  std::optional<std::string> At(std::size_t job, std::size_t page, int line, int column) const {
    if (job >= output->jobs.size() || page >= output->jobs[job].job.pages.size()) return std::nullopt;
    std::optional<std::string> found;
    for (const print::Placement& placement : output->jobs[job].job.pages[page].placements)
      if (placement.line == line && placement.column == column) found = placement.text;
    return found;
  }
};

TEST_F(GrelanocpTest, ANotePrintsUnderItsOwnNumberOnItsTypesPortAndIsRecordedUnderTheSeries) {
  AddNote({.sequencial = 7, .items = 2});
  db.Execute("UPDATE korva_fis.tributacao_saida SET codigo_tipo_tributacao = 1");
  db.Execute("UPDATE korva_ven.item_grupo_icms SET reducao = 10");
  db.Execute("UPDATE korva_ven.pedido SET sequencial_categoria_pedido = 1");
  db.Execute("UPDATE korva.config_korva SET tabela_pauta = 7");
  db.Execute("INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (7, 1, 11)");
  Run(1);

  ASSERT_EQ(output->jobs.size(), 1u);
  ASSERT_EQ(output->jobs[0].job.pages.size(), 1u);
  EXPECT_EQ(output->jobs[0].port, "LPT2");
  EXPECT_EQ(At(0, 0, 4, 144), "000007");
  EXPECT_EQ(At(0, 0, 8, 102), "XX");
  EXPECT_EQ(At(0, 0, 14, 49), "5.101");
  EXPECT_EQ(At(0, 0, 17, 104), "12.345.678/0001-95");
  EXPECT_EQ(At(0, 0, 25, 2), "   1001");
  EXPECT_EQ(At(0, 0, 25, 12), "PRODUTO 1");
  EXPECT_EQ(At(0, 0, 25, 145), "    100,00");
  EXPECT_EQ(At(0, 0, 25, 156), "12,0");
  EXPECT_EQ(At(0, 0, 26, 12), "PRODUTO 2");
  EXPECT_EQ(At(0, 0, 27, 2), "NCM: ");
  EXPECT_EQ(At(0, 0, 42, 138), "200,00");
  EXPECT_EQ(At(0, 0, 44, 12), "0,00");
  EXPECT_EQ(At(0, 0, 47, 102), "ABC1D23");
  EXPECT_EQ(At(0, 0, 51, 20), "CAIXAS");
  EXPECT_EQ(At(0, 0, 52, 30).value_or("").rfind("Pedido No. - ", 0), 0u);
  EXPECT_EQ(At(0, 0, 53, 2), "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  EXPECT_EQ(At(0, 0, 54, 2), "   5101");
  EXPECT_EQ(At(0, 0, 54, 11), "      200,00");
  // Product 1 at 8,00 under a pauta price of 11,00 on 12,5 kg: base 137,50 less the item's 100,00,
  // reduced by 10% to 33,75, at 12% ICMS.
  EXPECT_EQ(At(0, 0, 55, 2), "Pauta Fiscal:   Produto   Base Calculo   ICMS");
  EXPECT_EQ(At(0, 0, 56, 16), "   1001");
  EXPECT_EQ(At(0, 0, 56, 28), "       33,75");
  EXPECT_EQ(At(0, 0, 56, 35), "        4,05");
  // A note that fits on one form prints no Folha line.
  EXPECT_EQ(At(0, 0, 52, 2), std::nullopt);
  EXPECT_EQ(At(0, 0, 63, 63), "Cliente: 501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(At(0, 0, 63, 115), "Total: 200,00");
  EXPECT_EQ(At(0, 0, 63, 144), "000007");
  // The series comes from the company's parameters, while the number stays the note's own 7: the
  // test seeds no sequence row.
  EXPECT_EQ(Scalar("SELECT situacao || '/' || serie || '/' || nota_saida FROM korva_mat.nota_saida").AsString(),
            "I/U/7");
  EXPECT_FALSE(Scalar("SELECT data_impressao_nota FROM korva_ven.pedido").IsNull());
}

// The form is 96 pica columns wide: at its standard 20 characters per inch it holds the columns past
// 96 where the customer's CNPJ, the emission date, the unit price and the item total stand.
TEST_F(GrelanocpTest, ThePageHoldsTheColumnsPast96AtTwentyCharactersPerInch) {
  AddNote({.sequencial = 7, .items = 1});
  Run(1);
  ASSERT_EQ(output->jobs.size(), 1u);
  const print::TextPage& page = output->jobs[0].job.pages.at(0);
  // Unlike At, this takes the first match and tells a dropped text from one never placed. cut is
  // joined back on, so the comparison covers the whole text even if part of it did not fit; the
  // loop at the end then requires that nothing was cut.
  const auto printed = [&page](int line, int column) -> std::string {
    for (const print::Placement& p : page.placements)
      if (p.line == line && p.column == column) return p.dropped ? "(dropped)" : p.text + p.cut;
    return "(none)";
  };
  EXPECT_EQ(printed(17, 104), "12.345.678/0001-95");
  EXPECT_EQ(printed(17, 148), "15/03/2024");
  EXPECT_EQ(printed(25, 119), "      8,00");
  EXPECT_EQ(printed(25, 145), "    100,00");
  EXPECT_TRUE(page.Dropped().empty());
  for (const print::Placement& p : page.placements) EXPECT_EQ(p.cut, "") << p.line << "/" << p.column << " " << p.text;
}

TEST_F(GrelanocpTest, FourteenRowsCarryTheFirstThirteenToASecondForm) {
  AddNote({.sequencial = 3, .items = 14});
  Run(1);

  ASSERT_EQ(output->jobs[0].job.pages.size(), 2u);
  EXPECT_EQ(At(0, 0, 37, 12), "PRODUTO 13");
  EXPECT_EQ(At(0, 0, 38, 28), "A TRANSPORTAR....    1.300,00");
  EXPECT_EQ(At(0, 0, 39, 12), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
  // The total is starred on a form that continues; its footer still names the full 1.400,00,
  // labelled Valor Total there and Total on the last form.
  EXPECT_EQ(At(0, 0, 42, 12), "******");
  EXPECT_EQ(At(0, 0, 52, 2), "Folha 01 / 02 - Continua...");
  EXPECT_EQ(At(0, 0, 63, 115), "Valor Total: 1.400,00");
  EXPECT_EQ(At(0, 1, 4, 144), "000003");
  EXPECT_EQ(At(0, 1, 25, 10), "DE TRANSPORTE .....  1.300,00");
  EXPECT_EQ(At(0, 1, 26, 12), "PRODUTO 14");
  EXPECT_EQ(At(0, 1, 39, 88), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
  EXPECT_EQ(At(0, 1, 52, 2), "Folha 02 / 02");
  EXPECT_EQ(At(0, 1, 63, 115), "Total: 1.400,00");
}

// 30 rows split into 13, 12 and 5. 25 rows fill two forms exactly, so the Folha count is 2; the
// second form still says Continua, and a third follows, marked 02 / 02 again and without a carried
// sum.
TEST_F(GrelanocpTest, ThirtyRowsTakeThreeFormsAndTwentyFiveFeedAThirdWithoutCarryIn) {
  AddNote({.sequencial = 3, .items = 30});
  AddNote({.sequencial = 4, .items = 25});
  Run(2);

  ASSERT_EQ(output->jobs.size(), 2u);
  ASSERT_EQ(output->jobs[0].job.pages.size(), 3u);
  EXPECT_EQ(At(0, 0, 52, 2), "Folha 01 / 03 - Continua...");
  EXPECT_EQ(At(0, 1, 37, 12), "PRODUTO 25");
  EXPECT_EQ(At(0, 1, 52, 2), "Folha 02 / 03 - Continua...");
  // The carried sum is cumulative: the 25 rows of both earlier forms at 100,00 each, not just the
  // 12 of the form before.
  EXPECT_EQ(At(0, 2, 25, 10), "DE TRANSPORTE .....  2.500,00");
  EXPECT_EQ(At(0, 2, 52, 2), "Folha 03 / 03");

  ASSERT_EQ(output->jobs[1].job.pages.size(), 3u);
  EXPECT_EQ(At(1, 0, 52, 2), "Folha 01 / 02 - Continua...");
  EXPECT_EQ(At(1, 1, 52, 2), "Folha 02 / 02 - Continua...");
  EXPECT_EQ(At(1, 2, 25, 10), std::nullopt);
  EXPECT_EQ(At(1, 2, 52, 2), "Folha 02 / 02");
  EXPECT_EQ(At(1, 2, 63, 144), "000004");
}

TEST_F(GrelanocpTest, AServiceNoteGoesToItsPortHidesTheMarkAndPrintsTheIssuersNotices) {
  TempDir dir;
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // the layout reads its settings.
  std::ofstream(dir.File("layouts.ini")) << "[Layouts]\nnew_state_registration_text=NOVA IE: 123\n"
                                            "new_address_street_text=RUA NOVA, 10\nnew_address_locality_text=CENTRO\n";
  layouts::UsaArquivoConfiguracaoLayout(dir.File("layouts.ini"));
  AddNote({.sequencial = 5, .categoria = 99});
  db.Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (99, 'SERVICO')");
  db.Execute("UPDATE korva_mat.nota_saida SET especie = 'NS', marca = 'KORVA'");
  Run(1);

  EXPECT_EQ(output->jobs[0].port, "LPT3");
  // Accepts both no placement and an empty text, since either way the mark set above does not
  // print.
  EXPECT_EQ(At(0, 0, 51, 50).value_or(""), "");
  // Under the ICMS summary's heading (a note without ICMS lines), in place of the pauta block.
  EXPECT_EQ(At(0, 0, 54, 2), "NOVA IE: 123");
  EXPECT_EQ(At(0, 0, 55, 2), "RUA NOVA, 10");
  EXPECT_EQ(At(0, 0, 56, 2), "CENTRO");
}

TEST_F(GrelanocpTest, AnExportNotePrintsItsContractTextAndExchangeRate) {
  // State EX makes the customer foreign, which brings the export block in place of the domestic
  // fiscal one.
  db.Execute("UPDATE korva_ven.entidade SET uf = 'EX'");
  AddNote({.sequencial = 6});
  db.Execute("UPDATE korva_ven.pedido SET numero_contrato = 'CT-2024/9', observacao_nota = 'EMBARQUE PELO PORTO'");
  db.Execute("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (2, 'DOLAR')");
  db.Execute("INSERT INTO korva_ven.ordem_venda (id_ordem_venda, codigo_indice) VALUES (8, 2)");
  db.Execute("INSERT INTO korva_ven.invoice (id_invoice, numero_ordem_venda) VALUES (9, 8)");
  // Order 106 is 100 plus note 6. The container holds the rate and leads through invoice 9 and
  // sales order 8 to index 2, whose name is printed beside it; 5.1234 comes out with three
  // decimals as 5,123.
  db.Execute("INSERT INTO korva_ven.container (id_container, sequencial_pedido, id_invoice, valor_cotacao) "
             "VALUES (1, 106, 9, 5.1234)");
  Run(1);

  EXPECT_EQ(At(0, 0, 52, 60), "CT-2024/9");
  EXPECT_EQ(At(0, 0, 53, 2), "EMBARQUE PELO PORTO");
  EXPECT_EQ(At(0, 0, 55, 2), "COTACAO DOLAR R$5,123");
  EXPECT_EQ(At(0, 0, 54, 2), std::nullopt);
}

// The series is checked after the printer dialog, so one answer is scripted ahead of the warning.
// The abort comes before a job is delivered, and the note keeps situacao G.
TEST_F(GrelanocpTest, ACompanyWithoutSeriesStopsTheRunWithAWarningAndRecordsNothing) {
  db.Execute("UPDATE korva_ven.parametros SET serie = NULL");
  AddNote({.sequencial = 5});
  driver.ExpectPrintDialog(true);
  driver.ExpectShowMessage(
      "É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa 1.");
  EXPECT_THROW(Impressao_Nota_Saida_Grelanocp(&F_Nota_Faturada), EAbort);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "G");
}

// The port is looked up before the printer dialog opens, so no answer is scripted and Run, which
// would queue one, is not used.
TEST_F(GrelanocpTest, WithoutAPortForTheInvoicingTypeTheRunStopsAfterAWarning) {
  db.Execute("DELETE FROM korva_ven.tipo_faturamento");
  AddNote({.sequencial = 5});
  driver.ExpectShowMessage("Não há cadastro de porta para impressão para o tipo de faturamento.");
  EXPECT_THROW(Impressao_Nota_Saida_Grelanocp(&F_Nota_Faturada), EAbort);
  EXPECT_TRUE(output->jobs.empty());
}

// The note starts as already printed under series X, and the run overwrites that with U: this
// layout writes back on a reprint too.
TEST_F(GrelanocpTest, ANotePrintedBeforeIsRecordedAgain) {
  AddNote({.sequencial = 4, .situacao = "I"});
  db.Execute("UPDATE korva_mat.nota_saida SET serie = 'X'");
  Run(1);
  EXPECT_EQ(Scalar("SELECT serie FROM korva_mat.nota_saida").AsString(), "U");
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_nota_saida_Grelanocp"), &Impressao_Nota_Saida_Grelanocp);
}

}  // namespace
}  // namespace korva::test
