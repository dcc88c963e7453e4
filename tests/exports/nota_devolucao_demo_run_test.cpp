// The return-invoice forms printed through the shipped libfaturel.so with korva-host run on the
// demo company: Mercado Bom Preço's return of picanha and alcatra to the returns branch, listed as
// a host lists it, printed from its inbound invoice on the customer's form, then recorded as
// printed under the invoice's number, which the branch's paper-form sequence takes as its last.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/host_database.h"
#include "support/process.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NotaDevolucaoDemoRunTest : public testing::Test {
 protected:
  NotaDevolucaoDemoRunTest() : db_(true) {}

  test::ProcessResult Print(const std::string& layout, const std::string& script) {
    const std::string path = dir_.File(layout + ".txt");
    std::ofstream(path) << script;
    return test::RunProcess({test::HostProgram(), "run", db_.Path(), test::FaturelLibrary(), layout, "--notas", "9201",
                             "--script", path, "--out", dir_.File(layout)},
                            "", dir_.Path());
  }

  // The pages of the grid korva-host wrote beside the job, each a list of its lines.
  std::vector<std::vector<std::string>> Pages(const std::string& layout) {
    std::ifstream grid(dir_.File(layout) + "/RDprint.txt");
    std::vector<std::vector<std::string>> pages;
    std::string row;
    while (std::getline(grid, row)) {
      if (row.rfind("===", 0) == 0) {
        pages.emplace_back();
      } else if (!pages.empty() && row.find('|') != std::string::npos) {
        pages.back().push_back(row.substr(row.find('|') + 1));
      }
    }
    return pages;
  }

  // The text of `length` characters at line and column (1-based) of a page, blanks kept; the grid
  // is UTF-8, so characters are counted, not bytes.
  std::string At(const std::string& layout, int line, int column, int length, int page = 1) {
    const auto pages = Pages(layout);
    if (page > static_cast<int>(pages.size()) || line > static_cast<int>(pages[page - 1].size())) return "";
    const std::string& text = pages[page - 1][line - 1];
    std::string result;
    int character = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++character;
      if (character >= column + length) break;
      if (character >= column) result += text[i];
    }
    return result;
  }

  // The text placed at a line and column, as the grid's list of placements gives it (a sheet whose
  // fonts of several pitches overlap in the grid's lines).
  std::string Placed(const std::string& layout, int line, int column) {
    std::ifstream grid(dir_.File(layout) + "/RDprint.txt");
    const std::string prefix = "line " + std::to_string(line) + " col " + std::to_string(column) + " [";
    std::string row;
    while (std::getline(grid, row)) {
      if (row.rfind(prefix, 0) != 0) continue;
      const size_t open = row.find('"');
      return row.substr(open + 1, row.rfind('"') - open - 1);
    }
    return "(nothing)";
  }

  std::string Valor(const std::string& sql) {
    const std::string saida = db_.Sql(sql);
    const std::string valores = saida.substr(saida.find('\n') + 1);
    return valores.substr(0, valores.find('\n'));
  }

  test::HostDatabase db_;
  test::TempDir dir_;
};

// The standard form: the return's page, then the rows the write-back leaves for the next print.
TEST_F(NotaDevolucaoDemoRunTest, TheStandardFormPrintsTheReturnAndRecordsItsNumber) {
  const auto run = Print("ex_impressao_nota_devolucao_Ferunto", "print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("(1 page(s))"), std::string::npos) << run.output;
  EXPECT_EQ(At("ex_impressao_nota_devolucao_Ferunto", 4, 117, 6), "000037");
  EXPECT_EQ(At("ex_impressao_nota_devolucao_Ferunto", 33, 1, 34), "   1001   PICANHA BOVINA RESFRIADA");
  EXPECT_EQ(At("ex_impressao_nota_devolucao_Ferunto", 73, 2, 29), "NOTA FISCAL Nro. 1 EMITIDA EM");
  EXPECT_EQ(Valor("SELECT situacao || '/' || numero_nota_entrada FROM korva_ven.devolucao_cliente "
                  "WHERE id_devolucao_cliente = 9201"),
            "I/37");
  EXPECT_EQ(Valor("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 9"), "37");
}

// Grelanocp's form after the returns' print dialog; printed again, the return keeps its number
// and the sequence is not touched.
TEST_F(NotaDevolucaoDemoRunTest, GrelanocpPrintsTheReturnOnceAndReprintsItUnchanged) {
  const std::string layout = "ex_impressao_nota_devolucao_Grelanocp";
  auto run = Print(layout, "print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("print dialog"), std::string::npos) << run.output;
  EXPECT_EQ(At(layout, 4, 144, 6), "000037");
  EXPECT_EQ(At(layout, 14, 2, 40), "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE");
  EXPECT_EQ(At(layout, 14, 49, 4), "1201");
  EXPECT_EQ(At(layout, 17, 104, 18), "44.555.666/0001-81");
  EXPECT_EQ(At(layout, 25, 2, 31), "   1001   PICANHA BOVINA RESFRI");
  EXPECT_EQ(At(layout, 26, 145, 10), "     85,00");
  EXPECT_EQ(At(layout, 27, 2, 31), "PEDIDO 9101 - ENTREGA NA DOCA 2");
  EXPECT_EQ(At(layout, 44, 138, 6), "364,60");
  EXPECT_EQ(At(layout, 51, 20, 6), "CAIXAS");
  EXPECT_EQ(At(layout, 54, 23, 18), "NOTA FISCAL Nro. 1");
  EXPECT_EQ(At(layout, 63, 144, 6), "000037");
  EXPECT_EQ(Valor("SELECT situacao || '/' || numero_nota_entrada FROM korva_ven.devolucao_cliente "
                  "WHERE id_devolucao_cliente = 9201"),
            "I/37");
  EXPECT_EQ(Valor("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 9"), "37");

  db_.Sql("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 40 WHERE codigo_empresa = 9");
  run = Print(layout, "print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(At(layout, 4, 144, 6), "000037");
  EXPECT_EQ(Valor("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 9"), "40");

  // A cancelled dialog prints nothing.
  run = Print(layout, "print Cancel\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("print job: "), std::string::npos) << run.output;
}

// Every return form of the standard, Grelano, Ferunto branch, CalvoroNorte, Lumarte, Jorvesta and
// Abrunel designs prints the demo return through the shipped library and records it printed under
// the invoice's number; the dialogs each one asks are answered.
TEST_F(NotaDevolucaoDemoRunTest, EveryReturnFormPrintsTheDemoReturnAndRecordsIt) {
  const struct {
    const char* exportName;
    const char* script;
  } forms[] = {
      {"ex_impressao_nota_devolucao_Ferunto", "print OK\n"},
      {"ex_impressao_nota_devolucao_Ferunto_Gavolta", "print OK\n"},
      {"ex_impressao_nota_devolucao_Ferunto_Fembrai", "print OK\n"},
      {"ex_ImpressaoNotaDevolucaoVantorra", "print OK\n"},
      {"ex_impressao_nota_devolucao_Hestavo", "print OK\n"},
      {"ex_ImpressaoNotaDevolucaoZelvia", "print OK\n"},
      {"ex_impressao_nota_devolucao_Ferunto_continuo", "print OK\n"},
      {"ex_impressao_nota_devolucao_Grelano", "print OK\n"},
      {"ex_impressao_nota_devolucao_Grelanocp", "print OK\n"},
      {"ex_impressao_nota_devolucao_Ferunto_Dravena", "print OK\n"},
      {"ex_impressao_nota_devolucao_Ferunto_Eslorio", "print OK\n"},
      {"ex_impressao_nota_devolucao_CalvoroNorte", "print OK\n"},
      {"ex_impressao_nota_devolucao_Lumarte", "print OK\n"},
      {"ex_impressao_nota_devolucao_Jorvesta", "print OK\nprint OK\n"},
      {"ex_impressao_nota_devolucao_Abrunel", "print OK\n"},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.exportName);
    db_.Sql("UPDATE korva_ven.devolucao_cliente SET situacao = NULL, numero_nota_entrada = NULL");
    const auto run = Print(form.exportName, form.script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("(1 page(s))"), std::string::npos) << run.output;
    EXPECT_EQ(Pages(form.exportName).size(), 1u);  // the page grid beside the job
    EXPECT_EQ(Valor("SELECT situacao || '/' || numero_nota_entrada FROM korva_ven.devolucao_cliente "
                    "WHERE id_devolucao_cliente = 9201"),
              "I/37");
  }
}

// Jorvesta's sheet after the returns' print dialog and the printer's: the order items' products
// under the return's reverse nature of operation, the stub with the customer and the total.
TEST_F(NotaDevolucaoDemoRunTest, JorvestaPrintsTheReturnedProductsUnderTheReverseNature) {
  const std::string layout = "ex_impressao_nota_devolucao_Jorvesta";
  const auto run = Print(layout, "print OK\nprint OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Placed(layout, 6, 70), "000037");
  EXPECT_EQ(Placed(layout, 11, 28), "1.201");
  EXPECT_EQ(Placed(layout, 25, 2), " 1001");
  EXPECT_EQ(Placed(layout, 25, 8), "PICANHA BOVINA RESFR - 001");
  EXPECT_EQ(Placed(layout, 25, 31), " 1201");
  EXPECT_EQ(Placed(layout, 26, 65), "     85,00");
  EXPECT_EQ(Placed(layout, 52, 65), "33.222.111/0001-00");
  EXPECT_EQ(Placed(layout, 69, 57), "    364,60");
  EXPECT_EQ(Valor("SELECT situacao || '/' || numero_nota_entrada FROM korva_ven.devolucao_cliente "
                  "WHERE id_devolucao_cliente = 9201"),
            "I/37");
}

}  // namespace
}  // namespace korva
