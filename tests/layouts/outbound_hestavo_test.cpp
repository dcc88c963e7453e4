// Hestavo's outbound-invoice form: one job per note, numbering from the company sequence, the
// placements of its blocks, the item-line limit, preview and the cancelled printer dialog.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/print_entry/layout_entry.h"
#include "layouts/outbound_invoice/impressao_nota_saida_hestavo.h"
#include "outbound_fixture.h"
#include "platform/print/text_job.h"

namespace korva::test {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream input(path, std::ios::binary);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}

// Compares with the golden file; KORVA_UPDATE_GOLDEN=1 writes it instead.
void ExpectGolden(const std::string& actual, const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(KORVA_SOURCE_DIR) / "tests/layouts/golden" / name;
  if (const char* update = std::getenv("KORVA_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  EXPECT_EQ(ReadFile(path), actual) << "golden file " << path;
}

class HestavoTest : public OutboundInvoiceTest {
 protected:
  HestavoTest() { Config(0, "ex_impressao_nota_saida_Hestavo"); }

  void Run(int notes) {
    for (int i = 0; i < notes; ++i) driver.ExpectPrintDialog(true);
    Impressao_Nota_Saida_Hestavo(&F_Nota_Faturada);
  }

  std::optional<std::string> At(std::size_t job, int line, int column) const {
    if (job >= output->jobs.size()) return std::nullopt;
    std::optional<std::string> found;
    for (const print::Placement& placement : output->jobs[job].job.pages.at(0).placements)
      if (placement.line == line && placement.column == column) found = placement.text;
    return found;
  }
};

TEST_F(HestavoTest, EachNoteIsItsOwnJobNumberedFromTheSequenceAndRecorded) {
  Sequence(1, 41);
  AddNote({.sequencial = 1, .items = 12, .titulos = {"7-1", "7-2"}});
  AddNote({.sequencial = 2, .items = 12});
  Run(2);

  ASSERT_EQ(output->jobs.size(), 2u);
  EXPECT_EQ(output->jobs[0].job.pages.size(), 1u);
  EXPECT_EQ(At(0, 6, 108), "XX");
  EXPECT_EQ(At(0, 4, 106), "000042");
  EXPECT_EQ(At(1, 4, 106), "000043");
  EXPECT_EQ(At(0, 14, 58), "5.101");
  EXPECT_EQ(At(0, 18, 110), "12.345.678/0001-95");
  EXPECT_EQ(At(0, 26, 59), fmt::format("{:>20}", "42-1"));
  EXPECT_EQ(At(0, 26, 85), fmt::format("{:>20}", "42-2"));
  EXPECT_EQ(At(0, 35, 20), "PRODUTO 1");
  EXPECT_EQ(At(0, 35, 11), "   1001");
  EXPECT_EQ(At(0, 46, 20), "PRODUTO 12");
  EXPECT_EQ(At(0, 64, 23), "0,00");
  EXPECT_EQ(At(0, 75, 23).value_or("").rfind("Pedido No. - ", 0), 0u);
  EXPECT_EQ(Scalar("SELECT LISTAGG(situacao || '/' || nota_saida, ',') WITHIN GROUP "
                   "(ORDER BY sequencial_nota_saida) FROM korva_mat.nota_saida")
                .AsString(),
            "I/42,I/43");
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 43);
  EXPECT_EQ(Scalar("SELECT LISTAGG(numero_titulo, ',') WITHIN GROUP (ORDER BY numero_titulo) "
                   "FROM korva_fin.titulo_receber")
                .AsString(),
            "42-1,42-2");
}

TEST_F(HestavoTest, ANoteMatchesItsGoldenPage) {
  Sequence(1, 122);
  AddNote({.items = 3,
           .observacoesFiscais = {"ICMS DIFERIDO CONFORME ART. 12 DO REGULAMENTO"},
           .titulos = {"55-1", "55-2"}});
  db.Execute("UPDATE korva_fis.tributacao_saida SET codigo_tipo_tributacao = 1");
  Run(1);
  ASSERT_EQ(output->jobs.size(), 1u);
  ExpectGolden(print::DumpTextJob(output->jobs[0].job), "outbound_hestavo_note.txt");
}

TEST_F(HestavoTest, TheCustomerDocumentFollowsTheKindOfPerson) {
  const struct {
    const char* tipo;
    const char* cgc;
    const char* documento;
    const char* inscricao;
  } cases[] = {
      {"J", "12345678000195", "12.345.678/0001-95", nullptr},
      {"F", "12345678901", "123.456.789-01", nullptr},
      {"E", "12345678901", "00.000.000/0000-00", "ISENTO"},
  };
  Sequence(1, 0);
  AddNote({});
  for (const auto& c : cases) {
    db.Execute(fmt::format("UPDATE korva_fin.cliente SET tipo_pessoa = '{}', cgc = '{}'", c.tipo, c.cgc));
    db.Execute("UPDATE korva_mat.nota_saida SET situacao = 'G'");
    output->jobs.clear();
    Run(1);
    EXPECT_EQ(At(0, 18, 110), c.documento) << c.tipo;
    if (c.inscricao != nullptr) {
      EXPECT_EQ(At(0, 23, 104), c.inscricao) << c.tipo;
    }
  }
}

TEST_F(HestavoTest, TwentyItemLinesPrintAndTwentyOneStopTheRunWithNothingOfThatNote) {
  Sequence(1, 0);
  AddNote({.sequencial = 1, .items = 20});
  AddNote({.sequencial = 2, .items = 21});
  driver.ExpectPrintDialog(true);
  driver.ExpectPrintDialog(true);
  driver.ExpectShowMessage("A nota possui mais itens que o permitido!");
  EXPECT_THROW(Impressao_Nota_Saida_Hestavo(&F_Nota_Faturada), EAbort);

  ASSERT_EQ(output->jobs.size(), 1u);
  EXPECT_FALSE(print::TRDprint::JobOpen());
  EXPECT_EQ(Scalar("SELECT LISTAGG(situacao, ',') WITHIN GROUP (ORDER BY sequencial_nota_saida) "
                   "FROM korva_mat.nota_saida")
                .AsString(),
            "I,G");
}

TEST_F(HestavoTest, APreviewRecordsNothingAndCannotBePrintedFromTheWindow) {
  Sequence(1, 9);
  AddNote({.titulos = {"1-1"}});
  form->RDprint.OpcoesPreview.Preview = true;
  Run(1);
  ASSERT_EQ(output->jobs.size(), 1u);
  EXPECT_TRUE(output->jobs[0].preview);
  EXPECT_EQ(output->jobs[0].printButton, print::BotaoImprimir::Inativo);
  EXPECT_EQ(At(0, 4, 106), "000010");
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "G");
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 9);
  // The receivables carry the candidate number.
  EXPECT_EQ(Scalar("SELECT numero_titulo FROM korva_fin.titulo_receber").AsString(), "10-1");
}

TEST_F(HestavoTest, ANoteAlreadyPrintedIsPrintedAgainWithoutBeingRecorded) {
  Config(1, "ex_impressao_nota_saida_Hestavo");
  form->numero_nota_inicial = 300;
  AddNote({.sequencial = 1, .situacao = "I", .titulos = {"5-1"}});
  AddNote({.sequencial = 2});
  Run(2);
  EXPECT_EQ(At(0, 4, 106), "000300");
  EXPECT_EQ(At(1, 4, 106), "000300");
  EXPECT_EQ(Scalar("SELECT LISTAGG(situacao || '/' || nota_saida, ',') WITHIN GROUP "
                   "(ORDER BY sequencial_nota_saida) FROM korva_mat.nota_saida")
                .AsString(),
            "I/1,I/300");
  EXPECT_EQ(Scalar("SELECT numero_titulo FROM korva_fin.titulo_receber").AsString(), "5-1");
  EXPECT_EQ(form->numero_nota_inicial, 301);
}

TEST_F(HestavoTest, ACancelledPrinterDialogEndsTheRunSilently) {
  Sequence(1, 0);
  AddNote({});
  driver.ExpectPrintDialog(false);
  EXPECT_THROW(Impressao_Nota_Saida_Hestavo(&F_Nota_Faturada), EAbort);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "G");
}

TEST_F(HestavoTest, TheIcmsSummaryAndEightOfNineClassificationsPrint) {
  Sequence(1, 0);
  AddNote({.items = 9, .observacoesFiscais = {"BASE REDUZIDA"}});
  db.Execute("UPDATE korva_fis.tributacao_saida SET codigo_tipo_tributacao = 1");
  for (int i = 1; i <= 9; ++i) {
    db.Execute(fmt::format("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, "
                           "codigo_classificacao, codigo_ncm) VALUES ({0}, 'C{0}', '0201{0}000')",
                           i));
    db.Execute(fmt::format("UPDATE korva_ven.produto SET id_classificacao_fiscal = {0} WHERE sequencial_produto = {0}",
                           i));
  }
  Run(1);
  EXPECT_EQ(At(0, 78, 97), "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
  EXPECT_EQ(At(0, 79, 98), "   5101");
  EXPECT_EQ(At(0, 79, 104), "      900,00");
  EXPECT_EQ(At(0, 79, 117), fmt::format("{:<22}", "BASE REDUZIDA"));
  EXPECT_EQ(At(0, 79, 135), "      108,00");
  EXPECT_EQ(At(0, 79, 152), "12,00");
  EXPECT_EQ(At(0, 85, 97), "C1-02011000");
  EXPECT_EQ(At(0, 85, 145), "C4-02014000");
  EXPECT_EQ(At(0, 86, 145), "C8-02018000");
  EXPECT_EQ(At(0, 87, 97), std::nullopt);
}

TEST_F(HestavoTest, PautaPricesAboveTheUnitPriceFillTwoColumnsOfSixAndStopAtTwelve) {
  Sequence(1, 0);
  AddNote({.items = 14});
  db.Execute("UPDATE korva.config_korva SET tabela_pauta = 7");
  // Every product but the second has a pauta price above its unit price of 8.
  for (int i = 1; i <= 14; ++i)
    db.Execute(fmt::format("INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) "
                           "VALUES (7, {}, {})",
                           i, i == 2 ? 8 : 10 + i));
  Run(1);
  EXPECT_EQ(At(0, 78, 12), "Pauta Fiscal:");
  EXPECT_EQ(At(0, 79, 12), "Produto   Valor Pauta");
  EXPECT_EQ(At(0, 80, 12), "   1001");
  EXPECT_EQ(At(0, 80, 21), "       11,00");
  EXPECT_EQ(At(0, 81, 12), "   1003");
  EXPECT_EQ(At(0, 85, 12), "   1007");
  EXPECT_EQ(At(0, 80, 36), "   1008");
  EXPECT_EQ(At(0, 85, 36), "   1013");
  EXPECT_EQ(At(0, 85, 45), "       23,00");
  EXPECT_EQ(At(0, 80, 60), std::nullopt);
}

// The note's item statement: its discount as a text row, its body observation of three lines
// and the exempted ICMS with its amount, after the products.
TEST_F(HestavoTest, TextRowsAndBodyObservationsTakeTheirLinesInTheItemArea) {
  Sequence(1, 0);
  AddNote({.observacoesCorpo = "LINHA UM' || CHR(13) || CHR(10) || 'LINHA DOIS' || CHR(13) || CHR(10) || 'LINHA TRÊS",
           .observacoesFiscais = {std::string(300, 'A')}});
  db.Execute("INSERT INTO korva_mat.nota_saida_desconto (sequencial_nota_saida, tipo, percentual, valor) "
             "VALUES (1, 'PR', 5, 25)");
  db.Execute("INSERT INTO korva_mat.nota_saida_desconto (sequencial_nota_saida, tipo, percentual, valor) "
             "VALUES (1, 'IC', 0, 33.5)");
  Run(1);
  EXPECT_EQ(At(0, 35, 20), "PRODUTO 1");
  EXPECT_EQ(At(0, 36, 20), "DESCONTO PROMOCIONAL.....:  5,00%");
  EXPECT_EQ(At(0, 36, 145), "     25,00");
  EXPECT_EQ(At(0, 37, 20), "LINHA UM");
  EXPECT_EQ(At(0, 38, 20), "LINHA DOIS");
  EXPECT_EQ(At(0, 39, 20), "LINHA TRES");
  EXPECT_EQ(At(0, 40, 20), "ICMS DISPENSADO");
  EXPECT_EQ(At(0, 40, 145), "     33,50");
  // The fiscal remark of 300 characters: 133, 133 and 34 from the line after the last item.
  EXPECT_EQ(At(0, 41, 20), std::string(133, 'A'));
  EXPECT_EQ(At(0, 43, 20), std::string(34, 'A'));
}

TEST_F(HestavoTest, TheConfiguredNameResolvesToTheLayout) {
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_nota_saida_Hestavo"), &Impressao_Nota_Saida_Hestavo);
}

}  // namespace
}  // namespace korva::test
