// The shared steps of the outbound-invoice layouts that the layouts choose among: the selection
// from the screen's own list, the hand-over to another company's layout, the marking with the
// order category's series, and the texts cut into pieces or printed one line a text line.
#include <gtest/gtest.h>

#include <algorithm>

#include "layouts/outbound_invoice/folha_continua_blocos.h"
#include "layouts/outbound_invoice/outbound_steps.h"
#include "layouts/outbound_invoice/page_break.h"
#include "layouts/outbound_invoice/text_lines.h"
#include "outbound_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace korva::test {
namespace {

class OutboundStepsTest : public OutboundInvoiceTest {
 protected:
  // The texts one job placed, in order, as "line:column:text".
  std::vector<std::string> Placed() const {
    std::vector<std::string> placed;
    for (const print::Placement& p : Job().pages.at(0).placements)
      placed.push_back(std::to_string(p.line) + ":" + std::to_string(p.column) + ":" + p.text);
    return placed;
  }
  // Opens a job on the form's RDprint, runs `place` and closes it.
  template <typename Place>
  void OnJob(Place place) {
    form->RDprint.TamanhoQteColunas = 166;
    form->RDprint.Abrir();
    place(form->RDprint);
    form->RDprint.Fechar();
  }
};

TEST_F(OutboundStepsTest, TextInPiecesPrintsOnePieceALineAndSkipsEmptyPieces) {
  const std::vector<layouts::TextPiece> pieces = {{1, 143, 5}, {144, 143, 5}, {287, 143, 5}};
  int line = 10;
  OnJob([&](print::TRDprint& printer) { layouts::ImprimeTextoEmPartes(printer, std::string(300, 'A'), line, pieces); });
  EXPECT_EQ(line, 13);
  const std::vector<std::string> placed = Placed();
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0], "10:5:" + std::string(143, 'A'));
  EXPECT_EQ(placed[2], "12:5:" + std::string(14, 'A'));

  output->jobs.clear();
  line = 10;
  OnJob([&](print::TRDprint& printer) { layouts::ImprimeTextoEmPartes(printer, std::string(100, 'B'), line, pieces); });
  EXPECT_EQ(line, 11);
  EXPECT_EQ(Placed(), std::vector<std::string>{"10:5:" + std::string(100, 'B')});
}

TEST_F(OutboundStepsTest, TextInLinesPrintsEachCarriageReturnSegmentWithoutAccents) {
  int line = 20;
  OnJob([&](print::TRDprint& printer) {
    layouts::ImprimeTextoEmLinhas(printer, "ENTREGA NA DOCA\r\nPRODUTO CONGELADO\r\nNÃO EMPILHAR", line, 7);
  });
  EXPECT_EQ(line, 22);  // the last line is not moved past
  EXPECT_EQ(Placed(), (std::vector<std::string>{"20:7:ENTREGA NA DOCA", "21:7:PRODUTO CONGELADO",
                                                "22:7:NAO EMPILHAR"}));
}

TEST_F(OutboundStepsTest, TheScreensOwnListSelectsOnlyItsNotesAndAnythingElseIsRefused) {
  AddNote({.sequencial = 1});
  AddNote({.sequencial = 2});
  AddNote({.sequencial = 3});
  form->clausula_in = "3,2";
  layouts::AbreSelecaoNotasClausula(*form, form->sql_impressao);
  std::vector<int> notas;
  for (; !form->Q_Imprime_Nota.Eof(); form->Q_Imprime_Nota.Next())
    notas.push_back(form->Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger());
  EXPECT_EQ(notas.size(), 2u);
  EXPECT_EQ(std::count(notas.begin(), notas.end(), 1), 0);

  for (const char* lista : {"", "1) OR (1=1", "1;DELETE"}) {
    form->clausula_in = lista;
    EXPECT_THROW(layouts::AbreSelecaoNotasClausula(*form, form->sql_impressao), Exception) << lista;
  }
}

TF_Nota_Faturada** desviada = nullptr;
void LayoutDaEmpresa(TF_Nota_Faturada** form) { desviada = form; }

TEST_F(OutboundStepsTest, TheCursorNotesCompanyHandsTheRunToItsLayout) {
  AddNote({.sequencial = 1, .empresa = 1});
  AddNote({.sequencial = 2, .empresa = 4});
  for (double nota : {1.0, 2.0}) {
    desviada = nullptr;
    // The step reads only the key of the grid's cursor row: the grid stands on the note alone,
    // without the screen's reactions to its rows.
    data::Query& grade = form->Q_Nota_Fiscal;
    grade.Close();
    grade.AfterOpen = nullptr;
    grade.AfterScroll = nullptr;
    grade.SQL.SetText("SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = " +
                      FormatFloat("0", nota));
    grade.Open();
    const std::vector<layouts::DesvioEmpresa> desvios = {{4, &LayoutDaEmpresa}};
    if (nota == 1) {
      layouts::DesviaPorEmpresa(&form, desvios);
      EXPECT_EQ(desviada, nullptr);
    } else {
      EXPECT_THROW(layouts::DesviaPorEmpresa(&form, desvios), EAbort);
      EXPECT_EQ(desviada, &form);
    }
  }
}

TEST_F(OutboundStepsTest, TheCategoryMarkingSkipsPreviewsAndPrintedNotesAndAdvancesOnlyWhenMarked) {
  Config(1);
  AddNote({.sequencial = 1});
  AddNote({.sequencial = 2, .situacao = "I"});
  layouts::AbreSelecaoNotas(*form);
  form->numero_nota_inicial = 120;
  EXPECT_FALSE(layouts::MarcaNotaImpressaCategoria(*form, true));
  const bool primeira = form->Q_Imprime_Nota.FieldByName("SITUACAO").AsString() == "G";
  EXPECT_EQ(layouts::MarcaNotaImpressaCategoria(*form, false), primeira);
  form->Q_Imprime_Nota.Next();
  EXPECT_EQ(layouts::MarcaNotaImpressaCategoria(*form, false), !primeira);
  EXPECT_EQ(form->numero_nota_inicial, 121);
  EXPECT_EQ(Scalar("SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1").AsInteger(), 120);
}

TEST_F(OutboundStepsTest, APageThatContinuesCarriesTheTotalOverAndRepeatsTheHead) {
  const layouts::ContinuacaoFolha folha{10, layouts::kStandard, "A TRANSPORTAR....    ", "DE TRANSPORTE .....  ",
                                        "##,###,##0.00", {{40, 8, 5}, {42, 82, 3}},
                                        {{60, 2, layouts::kStandard, "Continua..."}}};
  int line = 33;
  int cabecalhos = 0;
  form->RDprint.TamanhoQteColunas = 166;
  form->RDprint.Abrir();
  layouts::ContinuaNaProximaFolha(form->RDprint, folha, 1234.5, line, 19, [&] {
    ++cabecalhos;
    form->RDprint.Imp(3, 86, "000120");
  });
  form->RDprint.Fechar();
  EXPECT_EQ(cabecalhos, 1);
  EXPECT_EQ(line, 20);  // the items go on below the carry-in line
  ASSERT_EQ(Job().pages.size(), 2u);
  std::vector<std::string> pages[2];
  for (int i = 0; i < 2; ++i)
    for (const print::Placement& p : Job().pages.at(i).placements)
      pages[i].push_back(std::to_string(p.line) + ":" + std::to_string(p.column) + ":" + p.text);
  EXPECT_EQ(pages[0], (std::vector<std::string>{"33:10:A TRANSPORTAR....    1.234,50", "40:8:*****",
                                                "42:82:***", "60:2:Continua..."}));
  EXPECT_EQ(pages[1], (std::vector<std::string>{"3:86:000120", "19:10:DE TRANSPORTE .....  1.234,50"}));
}

// A continued sheet holds one row less than the first (its first line carries the total over).
TEST(FolhasDaNotaTest, CountsTheSheetsTheRowsReallyTake) {
  const std::pair<int, int> casos[] = {{0, 0}, {1, 1}, {17, 1}, {18, 2}, {33, 2}, {34, 3}, {49, 3}, {50, 4}};
  for (const auto& [linhas, folhas] : casos) EXPECT_EQ(layouts::FolhasDaNota(linhas, 17), folhas) << linhas;
  EXPECT_EQ(layouts::FolhasDaNota(15, 14), 2);
  EXPECT_EQ(layouts::FolhasDaNota(27, 14), 2);
  EXPECT_EQ(layouts::FolhasDaNota(28, 14), 3);
}

}  // namespace
}  // namespace korva::test
