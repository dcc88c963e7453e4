// The Ferunto group's outbound form and its branch forms Gavolta and Fembara: one job per note,
// the routing by the company at the screen's cursor, the body limit of 20 lines, the placements
// of their blocks against golden pages, and what a printed, a previewed and a refused note write.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "support/golden_file.h"
#include "frame/print_entry/layout_entry.h"
#include "layouts/outbound_invoice/impressao_nota_saida_ferunto.h"
#include "outbound_fixture.h"
#include "platform/print/text_job.h"

namespace korva::test {
namespace {

class OutboundFeruntoTest : public OutboundInvoiceTest {
 protected:
  OutboundFeruntoTest() { Config(0, "ex_impressao_nota_saida_Ferunto"); }

  void Run(int notes, void (*layout)(TF_Nota_Faturada**) = &Impressao_Nota_Saida_Ferunto) {
    for (int i = 0; i < notes; ++i) driver.ExpectPrintDialog(true);
    layout(&F_Nota_Faturada);
  }

  // The screen's grid on the load list (shown to the session's user) with its cursor on note
  // `sequencial`.
  void Cursor(int sequencial) {
    if (Scalar("SELECT COUNT(*) FROM korva_rh.funcionario").AsInteger() == 0)
      db.Execute("INSERT INTO korva_rh.funcionario (id_funcionario, username) SELECT 1, USER FROM DUAL");
    data::Query& grid = form->Q_Nota_Fiscal;
    // The grid's own handlers update the invoicing screen, which these tests do not open.
    grid.AfterOpen = nullptr;
    grid.AfterScroll = nullptr;
    grid.Close();
    grid.ParamByName("romaneio").SetValue(Variant(500));
    grid.Open();
    ASSERT_TRUE(grid.Locate("SEQUENCIAL_NOTA_SAIDA", Variant(sequencial)));
  }

  std::optional<std::string> At(std::size_t job, int line, int column, int page = 0) const {
    if (job >= output->jobs.size()) return std::nullopt;
    std::optional<std::string> found;
    for (const print::Placement& placement : output->jobs[job].job.pages.at(static_cast<std::size_t>(page)).placements)
      if (placement.line == line && placement.column == column) found = placement.text;
    return found;
  }

  std::string Notas() {
    return Scalar("SELECT LISTAGG(situacao || '/' || nota_saida, ',') WITHIN GROUP "
                  "(ORDER BY sequencial_nota_saida) FROM korva_mat.nota_saida")
        .AsString();
  }
  std::string Titulos() {
    return Scalar("SELECT LISTAGG(numero_titulo, ',') WITHIN GROUP (ORDER BY numero_titulo) "
                  "FROM korva_fin.titulo_receber")
        .AsString();
  }
};

TEST_F(OutboundFeruntoTest, ANoteMatchesItsGoldenPageAndIsRecordedUnderItsNewNumber) {
  Sequence(1, 122);
  AddNote({.items = 3,
           .observacoesFiscais = {"ICMS DIFERIDO CONFORME ART. 12 DO REGULAMENTO"},
           .titulos = {"55-1", "55-2"}});
  db.Execute("UPDATE korva_fis.tributacao_saida SET codigo_tipo_tributacao = 1");
  Run(1);
  ASSERT_EQ(output->jobs.size(), 1u);
  ExpectGoldenFile(print::DumpTextJob(output->jobs[0].job), "outbound_ferunto_note.txt");
  EXPECT_EQ(Notas(), "I/123");
  EXPECT_EQ(Titulos(), "123-1,123-2");
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 123);
}

TEST_F(OutboundFeruntoTest, TheBranchFormsMatchTheirGoldenPages) {
  for (const auto& [layout, golden] :
       {std::pair{&Impressao_Nota_Saida_Ferunto_Gavolta, "outbound_ferunto_gavolta_note.txt"},
        std::pair{&Impressao_Nota_Saida_Ferunto_Fembara, "outbound_ferunto_fembara_note.txt"}}) {
    db.Execute("DELETE FROM korva_mat.nota_saida_sequencia");
    Sequence(1, 122);
    db.Execute("DELETE FROM korva.clausula_in");
    db.Execute("DELETE FROM korva_mat.nota_saida");
    AddNote({.sequencial = layout == &Impressao_Nota_Saida_Ferunto_Gavolta ? 1 : 2,
             .items = 2,
             .titulos = {"55-1", "55-2", "55-3", "55-4", "55-5", "55-6"}});
    output->jobs.clear();
    Run(1, layout);
    ASSERT_EQ(output->jobs.size(), 1u);
    ExpectGoldenFile(print::DumpTextJob(output->jobs[0].job), golden);
  }
}

TEST_F(OutboundFeruntoTest, TheCompanyAtTheCursorSendsTheWholeRunToItsBranchForm) {
  db.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, sequencial_pais) "
             "VALUES (4, 'EMPRESA 4', 'FRIG', 1)");
  Sequence(1, 10);
  Sequence(4, 40);
  AddNote({.sequencial = 1, .empresa = 1});
  AddNote({.sequencial = 2, .empresa = 4});
  Cursor(2);
  driver.ExpectPrintDialog(true);
  driver.ExpectPrintDialog(true);
  EXPECT_THROW(Impressao_Nota_Saida_Ferunto(&F_Nota_Faturada), EAbort);
  // Both notes on Gavolta's 96 x 150 form, each numbered from its own company.
  ASSERT_EQ(output->jobs.size(), 2u);
  EXPECT_EQ(output->jobs[0].job.pages.at(0).lines, 96);
  EXPECT_EQ(At(0, 3, 120), "000011");
  EXPECT_EQ(At(1, 3, 120), "000041");
  EXPECT_EQ(Notas(), "I/11,I/41");

  // A cursor on a note of another company prints on the group's own form.
  output->jobs.clear();
  db.Execute("UPDATE korva_mat.nota_saida SET situacao = 'G'");
  Cursor(1);
  Run(2);
  ASSERT_EQ(output->jobs.size(), 2u);
  EXPECT_EQ(output->jobs[0].job.pages.at(0).lines, 86);
  EXPECT_EQ(At(0, 4, 98), "000012");
}

TEST_F(OutboundFeruntoTest, TwentyBodyLinesPrintAndTwentyOneStopTheRunLeavingTheReceivablesAlone) {
  Sequence(1, 0);
  // 18 items, the blank line is dropped (18 is not below 19) and the freight sentence makes 19;
  // two observation pieces take the first note to 21.
  AddNote({.sequencial = 1, .items = 17, .observacoesFiscais = {std::string(150, 'A')}});
  AddNote({.sequencial = 2, .items = 19, .observacoesFiscais = {std::string(150, 'B')}, .titulos = {"9-1"}});
  driver.ExpectPrintDialog(true);
  driver.ExpectPrintDialog(true);
  driver.ExpectShowMessage("A nota possui mais itens que o permitido!");
  EXPECT_THROW(Impressao_Nota_Saida_Ferunto(&F_Nota_Faturada), EAbort);

  // The refused note's job goes out with what was placed of it, and no job stays open.
  ASSERT_EQ(output->jobs.size(), 2u);
  EXPECT_FALSE(print::TRDprint::JobOpen());
  EXPECT_EQ(At(0, 52, 11).value_or("").rfind("VENDA SOB. CLAUSULA CIF.", 0), 0u);
  EXPECT_EQ(Notas(), "I/1,G/2");
  // Its receivables keep their number: the number it was printed under is not kept.
  EXPECT_EQ(Titulos(), "9-1");
}

TEST_F(OutboundFeruntoTest, APreviewRecordsNothingAndEveryNoteShowsTheSameNumber) {
  Config(1, "ex_impressao_nota_saida_Ferunto");
  form->numero_nota_inicial = 500;
  AddNote({.sequencial = 1, .titulos = {"1-1"}});
  AddNote({.sequencial = 2});
  form->RDprint.OpcoesPreview.Preview = true;
  Run(2);
  ASSERT_EQ(output->jobs.size(), 2u);
  EXPECT_EQ(output->jobs[0].printButton, print::BotaoImprimir::Inativo);
  EXPECT_EQ(At(0, 4, 98), "000500");
  EXPECT_EQ(At(1, 4, 98), "000500");
  EXPECT_EQ(Notas(), "G/1,G/2");
  EXPECT_EQ(Titulos(), "1-1");
}

TEST_F(OutboundFeruntoTest, AReprintTakesAFreshNumberAndWritesNothing) {
  Sequence(1, 76);
  AddNote({.situacao = "I", .titulos = {"1-1"}});
  Run(1);
  EXPECT_EQ(At(0, 4, 98), "000077");
  EXPECT_EQ(Notas(), "I/1");
  EXPECT_EQ(Titulos(), "1-1");
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 76);
}

TEST_F(OutboundFeruntoTest, ASevenDigitNumberPrintsWhole) {
  Sequence(1, 1234566);
  AddNote({});
  Run(1);
  EXPECT_EQ(At(0, 4, 98), "1234567");
}

TEST_F(OutboundFeruntoTest, AValidSuframaDropsTheRatesTheSummaryAndThePauta) {
  Sequence(1, 0);
  AddNote({.items = 2});
  db.Execute("UPDATE korva_fin.cliente SET suframa = '200100300', "
             "data_validade_suframa = TO_DATE('15/03/2024', 'DD/MM/YYYY')");
  db.Execute("UPDATE korva_ven.categoria_pedido SET valida_suframa = 1");
  db.Execute("UPDATE korva_fis.tributacao_saida SET codigo_tipo_tributacao = 1");
  db.Execute("UPDATE korva.config_korva SET tabela_pauta = 7");
  db.Execute("INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (7, 1, 20)");
  Run(1);
  EXPECT_EQ(At(0, 33, 149), std::nullopt);
  EXPECT_EQ(At(0, 73, 2), "CADASTRO SUFRAMA Nº 200100300");
  EXPECT_EQ(At(0, 72, 81), std::nullopt);
  EXPECT_EQ(At(0, 72, 2), std::nullopt);

  // A day later the registration has expired: rates, summary and pauta come back.
  db.Execute("UPDATE korva_fin.cliente SET data_validade_suframa = TO_DATE('14/03/2024', 'DD/MM/YYYY')");
  db.Execute("UPDATE korva_mat.nota_saida SET situacao = 'G'");
  output->jobs.clear();
  Run(1);
  EXPECT_EQ(At(0, 33, 149), "12,0");
  EXPECT_EQ(At(0, 72, 81), "   5101");
  EXPECT_EQ(At(0, 72, 2), "Pauta Fiscal:");
  EXPECT_EQ(At(0, 73, 2), "Produto   Valor Pauta");
  EXPECT_EQ(At(0, 74, 2), "   1001");
  EXPECT_EQ(At(0, 74, 11), "       20,00");
}

TEST_F(OutboundFeruntoTest, ATwoLineAmountInWordsMovesTheReceivablesDown) {
  Sequence(1, 0);
  AddNote({.titulos = {"1-1"}});
  db.Execute("UPDATE korva_mat.nota_saida SET valor_total = 1777777.77");
  Run(1);
  ASSERT_TRUE(At(0, 26, 14).has_value());
  EXPECT_EQ(At(0, 25, 14)->size(), 80u);
  // Accented words print as plain capitals.
  EXPECT_EQ(At(0, 25, 14)->rfind("UM MILHAO", 0), 0u);
  EXPECT_FALSE(At(0, 25, 101).has_value());
  EXPECT_EQ(At(0, 26, 101), "1-1");
  EXPECT_EQ(form->extenso.rfind("UM MILHÃO", 0), 0u);
}

TEST_F(OutboundFeruntoTest, BodyTextsAUnitInvoicedItemAndAForeignCustomer) {
  Sequence(1, 0);
  // A body text that ends with a carriage return leaves the line after it empty.
  AddNote({.items = 2, .observacoesCorpo = "ABC' || CHR(13) || CHR(10) || 'DEF' || CHR(13) || '"});
  db.Execute("UPDATE korva_ven.item_saida_produto SET codigo_unidade_medida = 'CX', quantidade = 4 "
             "WHERE id_item_saida_produto = 2");
  db.Execute("UPDATE korva_fis.tributacao_saida SET codigo_tipo_tributacao = 1");
  db.Execute("UPDATE korva_ven.entidade SET uf = 'EX'");
  db.Execute("UPDATE korva_fin.cliente SET uf = 'EX', tipo_pessoa = 'E'");
  Run(1);
  EXPECT_EQ(At(0, 33, 97), "  12,50");
  EXPECT_EQ(At(0, 34, 97), "    004");
  EXPECT_EQ(At(0, 35, 11), "ABC");
  EXPECT_EQ(At(0, 36, 11), "DEF");
  EXPECT_FALSE(At(0, 37, 11).has_value());
  EXPECT_EQ(At(0, 16, 96), "00.000.000/0000-00");
  EXPECT_EQ(At(0, 21, 96), "ISENTO");
  // No state: neither the ICMS summary nor the pauta.
  EXPECT_FALSE(At(0, 72, 81).has_value());
}

TEST_F(OutboundFeruntoTest, TheConfiguredNamesResolveToTheLayouts) {
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_nota_saida_Ferunto"), &Impressao_Nota_Saida_Ferunto);
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_nota_saida_Ferunto_Gavolta"), &Impressao_Nota_Saida_Ferunto_Gavolta);
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_nota_saida_Ferunto_Fembara"), &Impressao_Nota_Saida_Ferunto_Fembara);
}

}  // namespace
}  // namespace korva::test
