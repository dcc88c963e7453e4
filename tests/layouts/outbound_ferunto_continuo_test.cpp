// The continuous Ferunto outbound forms Continuo, Dravena and Eslorio: golden pages, the body
// carried over to further sheets, body texts line by line, the receivables each form holds, the
// freight line of a Mato Grosso do Sul company, the pauta prices and the fiscal classifications,
// and the routing of companies 4 and 5.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "support/golden_file.h"
#include "frame/print_entry/layout_entry.h"
#include "layouts/outbound_invoice/impressao_nota_saida_ferunto_continuo.h"
#include "outbound_fixture.h"
#include "platform/base/format.h"
#include "platform/print/text_job.h"

namespace korva::test {
namespace {

using Layout = void (*)(TF_Nota_Faturada**);

class OutboundFeruntoContinuoTest : public OutboundInvoiceTest {
 protected:
  OutboundFeruntoContinuoTest() { Config(0, "ex_impressao_nota_saida_Ferunto_continuo"); }

  void Run(Layout layout, int notes = 1) {
    for (int i = 0; i < notes; ++i) driver.ExpectPrintDialog(true);
    layout(&F_Nota_Faturada);
  }

  std::optional<std::string> At(int page, int line, int column) const { return TextAt(page, line, column); }

  std::size_t Pages() const { return Job().pages.size(); }

  // Receivables with due dates and values.
  void Titulos(int count) {
    for (int i = 1; i <= count; ++i)
      db.Execute(fmt::format("UPDATE korva_fin.titulo_receber SET data_vencimento = TO_DATE('{:02}/04/2024', "
                             "'DD/MM/YYYY'), valor = {} WHERE sequencial_titulo_receber = {}",
                             10 + i, 100 * i, i));
  }

  // The screen's grid on the load list with its cursor on note `sequencial`.
  void Cursor(int sequencial) {
    if (Scalar("SELECT COUNT(*) FROM korva_rh.funcionario").AsInteger() == 0)
      db.Execute("INSERT INTO korva_rh.funcionario (id_funcionario, username) SELECT 1, USER FROM DUAL");
    data::Query& grid = form->Q_Nota_Fiscal;
    grid.AfterOpen = nullptr;
    grid.AfterScroll = nullptr;
    grid.Close();
    grid.ParamByName("romaneio").SetValue(Variant(500));
    grid.Open();
    ASSERT_TRUE(grid.Locate("SEQUENCIAL_NOTA_SAIDA", Variant(sequencial)));
  }
};

TEST_F(OutboundFeruntoContinuoTest, EachFormMatchesItsGoldenPage) {
  for (const auto& [layout, golden] :
       {std::pair{&Impressao_Nota_Saida_Ferunto_Continuo, "outbound_ferunto_continuo_note.txt"},
        std::pair{&Impressao_Nota_Saida_Ferunto_Dravena, "outbound_ferunto_dravena_note.txt"},
        std::pair{&Impressao_Nota_Saida_Ferunto_Eslorio, "outbound_ferunto_eslorio_note.txt"}}) {
    db.Execute("DELETE FROM korva_mat.nota_saida_sequencia");
    Sequence(1, 122);
    db.Execute("DELETE FROM korva.clausula_in");
    db.Execute("DELETE FROM korva_mat.nota_saida");
    static int sequencial = 0;
    AddNote({.sequencial = ++sequencial,
             .items = 2,
             .observacoesCorpo = "ENTREGAR NA DOCA 3",
             .observacoesFiscais = {"ICMS DIFERIDO CONFORME ART. 12"},
             .titulos = {"55-1", "55-2"}});
    db.Execute("UPDATE korva_fis.tributacao_saida SET codigo_tipo_tributacao = 1");
    output->jobs.clear();
    Run(layout);
    ExpectGoldenFile(print::DumpTextJob(Job()), golden);
  }
  EXPECT_EQ(Scalar("SELECT situacao || '/' || nota_saida FROM korva_mat.nota_saida").AsString(), "I/123");
}

TEST_F(OutboundFeruntoContinuoTest, TwentySixRowsCarryTheTotalOfTwentyFiveToASecondSheet) {
  struct Case {
    Layout layout;
    int lastLine;    // the last body line of the first sheet; the carry-out line falls on the next
    int carryIn;     // the carry-in line of the second sheet
    int rowsOnFirst;
    int numberLine;
    int numberColumn;
    // Eslorio carries out on its first totals line, where the boxes' '*' fill starts at column 19:
    // the carry text ends there, and its total shows only on the next sheet.
    bool carriedTotalShows;
  };
  for (const Case& c : {Case{&Impressao_Nota_Saida_Ferunto_Continuo, 52, 28, 25, 4, 147, true},
                        Case{&Impressao_Nota_Saida_Ferunto_Dravena, 51, 28, 24, 1, 147, true},
                        Case{&Impressao_Nota_Saida_Ferunto_Eslorio, 51, 27, 25, 3, 145, false}}) {
    db.Execute("DELETE FROM korva.clausula_in");
    db.Execute("DELETE FROM korva_mat.nota_saida_sequencia");
    Sequence(1, 0);
    static int sequencial = 10;
    AddNote({.sequencial = ++sequencial, .items = 26});
    output->jobs.clear();
    Run(c.layout);
    ASSERT_EQ(Pages(), 2u);
    const std::string total = FormatFloat("##,###,##0.00", 100.0 * c.rowsOnFirst);
    EXPECT_EQ(At(0, c.lastLine + 1, 10), c.carriedTotalShows ? "A TRANSPORTAR....           " + total : "A TRANSPO");
    EXPECT_EQ(At(1, c.carryIn, 10), "DE TRANSPORTE....           " + total);
    EXPECT_EQ(At(1, c.numberLine, c.numberColumn), "000001");
  }
}

TEST_F(OutboundFeruntoContinuoTest, TheContinuedSheetVoidsItsBoxesAndTheLastOneCarriesTheFoot) {
  Sequence(1, 0);
  AddNote({.items = 26});
  Run(&Impressao_Nota_Saida_Ferunto_Continuo);
  ASSERT_EQ(Pages(), 2u);
  EXPECT_EQ(At(0, 52, 14), "PRODUTO 25");
  EXPECT_EQ(At(0, 57, 19), "********");
  EXPECT_EQ(At(0, 63, 99), "*");
  EXPECT_EQ(At(0, 65, 126), "**");
  EXPECT_EQ(At(0, 67, 151), "********");
  EXPECT_EQ(At(1, 29, 14), "PRODUTO 26");
  EXPECT_EQ(At(1, 57, 145), "2.600,00");
  EXPECT_EQ(At(1, 85, 147), "000001");
}

TEST_F(OutboundFeruntoContinuoTest, ABodyTextPrintsLineByLineAndAFinalReturnTakesNoLine) {
  Sequence(1, 0);
  AddNote({.observacoesCorpo = "ABC' || CHR(13) || CHR(10) || 'DEF' || CHR(13) || '"});
  Run(&Impressao_Nota_Saida_Ferunto_Continuo);
  EXPECT_EQ(At(0, 28, 14), "PRODUTO 1");
  EXPECT_EQ(At(0, 29, 11), "ABC");
  EXPECT_EQ(At(0, 30, 11), "DEF");
  // The freight sentence follows on the next line.
  EXPECT_EQ(At(0, 31, 11).value_or("").rfind("VENDA SOB. CLAUSULA CIF.", 0), 0u);
}

TEST_F(OutboundFeruntoContinuoTest, EachFormHoldsItsNumberOfReceivables) {
  Sequence(1, 0);
  AddNote({.titulos = {"7-1", "7-2", "7-3", "7-4", "7-5", "7-6", "7-7"}});
  Titulos(7);
  Run(&Impressao_Nota_Saida_Ferunto_Continuo);
  EXPECT_EQ(At(0, 21, 107), "1-1");
  EXPECT_EQ(At(0, 21, 130), "11/04/2024");
  EXPECT_EQ(At(0, 21, 149), "    100,00");
  EXPECT_EQ(At(0, 24, 107), "1-4");
  EXPECT_FALSE(At(0, 25, 107).has_value());

  auto again = [&](Layout layout) {
    db.Execute("UPDATE korva_mat.nota_saida SET situacao = 'G'");
    output->jobs.clear();
    Run(layout);
  };
  again(&Impressao_Nota_Saida_Ferunto_Eslorio);
  EXPECT_EQ(At(0, 19, 107), "2-1");
  EXPECT_EQ(At(0, 24, 107), "2-6");
  EXPECT_FALSE(At(0, 25, 107).has_value());

  again(&Impressao_Nota_Saida_Ferunto_Dravena);
  EXPECT_EQ(At(0, 22, 22), "3-1");
  EXPECT_EQ(At(0, 25, 22), "3-4");
  EXPECT_EQ(At(0, 22, 60), "3-5");
  EXPECT_EQ(At(0, 24, 60), "3-7");
  EXPECT_EQ(At(0, 24, 85), "    700,00");
  // Dravena prints no amount in words and no freight sentence.
  for (const print::Placement& placement : Job().pages[0].placements) {
    EXPECT_EQ(placement.text.find("REAIS"), std::string::npos) << placement.text;
    EXPECT_EQ(placement.text.find("CLAUSULA CIF"), std::string::npos) << placement.text;
  }
}

TEST_F(OutboundFeruntoContinuoTest, AMatoGrossoDoSulCompanyPrintsTheFreightIcmsInsteadOfTheCifSentence) {
  Sequence(1, 0);
  AddNote({});
  db.Execute("UPDATE korva_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 1");
  db.Execute("UPDATE korva_fin.cliente SET cep = '13010000'");
  db.Execute("INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('13010000', 77)");
  db.Execute("INSERT INTO korva_pec.preco_frete (codigo_empresa, codigo_cidade, tipo_frete) VALUES (1, 77, 1)");
  db.Execute("UPDATE korva_mat.nota_saida SET frete = 100, aliquota_frete = 12");
  Cursor(1);
  Run(&Impressao_Nota_Saida_Ferunto_Continuo);
  EXPECT_EQ(At(0, 29, 11), "Base Cálculo FRETE:");
  EXPECT_EQ(At(0, 29, 30), "   100,00");
  EXPECT_EQ(At(0, 29, 42), "Valor ICMS Frete:");
  EXPECT_EQ(At(0, 29, 58), "    12,00");
  EXPECT_EQ(At(0, 29, 67), " Aliq:");
  EXPECT_EQ(At(0, 29, 74), "12,00");
  // The company's freight-price row prints the freight in its box.
  EXPECT_EQ(At(0, 59, 19), "100,00");

  // Any other state: the sentence of freight included in the price.
  db.Execute("UPDATE korva_fis.empresa SET uf = 'SP' WHERE codigo_empresa = 1");
  db.Execute("UPDATE korva_mat.nota_saida SET situacao = 'G'");
  output->jobs.clear();
  Run(&Impressao_Nota_Saida_Ferunto_Continuo);
  EXPECT_EQ(At(0, 29, 11),
            "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 100,00");
}

TEST_F(OutboundFeruntoContinuoTest, ThirteenPautaProductsListTwelveInThreeColumns) {
  Sequence(1, 0);
  AddNote({.items = 13});
  db.Execute("UPDATE korva.config_korva SET tabela_pauta = 7");
  for (int i = 1; i <= 13; ++i)
    db.Execute(fmt::format("INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) "
                           "VALUES (7, {}, {})",
                           i, 10 + i));
  Run(&Impressao_Nota_Saida_Ferunto_Continuo);
  EXPECT_EQ(At(0, 72, 3), "Pauta Fiscal:");
  EXPECT_EQ(At(0, 73, 3), "Produto   Valor Pauta");
  EXPECT_EQ(At(0, 73, 27), "Produto   Valor Pauta");
  EXPECT_EQ(At(0, 73, 51), "Produto   Valor Pauta");
  EXPECT_EQ(At(0, 74, 3), "   1001");
  EXPECT_EQ(At(0, 74, 11), "       11,00");
  EXPECT_EQ(At(0, 77, 51), "   1012");
  EXPECT_FALSE(At(0, 74, 75).has_value());
}

TEST_F(OutboundFeruntoContinuoTest, SixClassificationsFourALineOnContinuoAndOneALineOnDravena) {
  Sequence(1, 0);
  AddNote({.items = 6});
  for (int i = 1; i <= 6; ++i) {
    db.Execute(fmt::format("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, "
                           "codigo_classificacao, codigo_ncm) VALUES ({0}, 'C{0}', '0201{0}000')",
                           i));
    db.Execute(fmt::format("UPDATE korva_ven.produto SET id_classificacao_fiscal = {0} WHERE sequencial_produto = {0}",
                           i));
  }
  Run(&Impressao_Nota_Saida_Ferunto_Continuo);
  EXPECT_EQ(At(0, 76, 88), "C1-02011000");
  EXPECT_EQ(At(0, 76, 136), "C4-02014000");
  EXPECT_EQ(At(0, 77, 104), "C6-02016000");

  db.Execute("UPDATE korva_mat.nota_saida SET situacao = 'G'");
  output->jobs.clear();
  Run(&Impressao_Nota_Saida_Ferunto_Dravena);
  EXPECT_EQ(At(0, 73, 3), "C1-02011000");
  EXPECT_EQ(At(0, 78, 3), "C6-02016000");
}

TEST_F(OutboundFeruntoContinuoTest, ACompanyFiveNoteAtTheCursorPrintsTheRunOnTheFembaraForm) {
  db.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, sequencial_pais, uf) "
             "VALUES (5, 'EMPRESA 5', 'FRIG', 1, 'MS')");
  Sequence(5, 50);
  AddNote({.empresa = 5});
  Cursor(1);
  driver.ExpectPrintDialog(true);
  EXPECT_THROW(Impressao_Nota_Saida_Ferunto_Continuo(&F_Nota_Faturada), EAbort);
  EXPECT_EQ(Job().pages.at(0).lines, 96);
  EXPECT_EQ(At(0, 2, 120), "000051");
}

TEST_F(OutboundFeruntoContinuoTest, TheConfiguredNamesResolveToTheLayouts) {
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_nota_saida_Ferunto_continuo"), &Impressao_Nota_Saida_Ferunto_Continuo);
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_nota_saida_Dravena"), &Impressao_Nota_Saida_Ferunto_Dravena);
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_nota_saida_Ferunto_Eslorio"), &Impressao_Nota_Saida_Ferunto_Eslorio);
}

}  // namespace
}  // namespace korva::test
