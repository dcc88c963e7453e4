// The Wesmora form: the sheets of the selected notes written to "Nota.txt" with their ESC/P codes
// and sent byte for byte to the printer port; items, discounts and due dates in a block of 12
// lines with carry lines across sheets; the note marked printed without a commit of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_wesmora.h"
#include "manual_invoice_fixture.h"
#include "platform/print/raw_printer.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

std::string Read(const std::string& path) {
  std::ifstream input(path, std::ios::binary);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}

class WesmoraTest : public ManualInvoiceTest {
 protected:
  WesmoraTest() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.Path());
    std::ofstream(dir_.File("porta.prn")).close();
    print::SetPrinterPortDevice("PRN", dir_.File("porta.prn"));
    db.Execute("UPDATE korva_fin.cliente SET endereco = 'RUA DO COMERCIO', numero = '55', bairro = 'CENTRO', "
               "cidade = 'LONDRINA', cep = '86010-000', uf = 'PR', inscricao_estadual = '9012345678'");
  }
  ~WesmoraTest() override {
    std::filesystem::current_path(previous_);
    print::SetPrinterPortDevice("PRN", "");
  }

  // The lines of "Nota.txt" after checking that the port received the same bytes.
  std::vector<std::string> Run() {
    Impressao_Nota_Avulsa_Wesmora(nullptr, nullptr);
    const std::string bytes = Read(dir_.File("Nota.txt"));
    EXPECT_EQ(Read(dir_.File("porta.prn")), bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size());
    return lines;
  }

  TempDir dir_;
  std::filesystem::path previous_;
};

TEST(WesmoraEntry, ResolvesByExportName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Wesmora"), &Impressao_Nota_Avulsa_Wesmora);
}

TEST_F(WesmoraTest, AnEmptySelectionSendsAnEmptyFile) {
  EXPECT_TRUE(Run().empty());
}

TEST_F(WesmoraTest, ItemsDiscountAndDueDatesFitOneSheet) {
  AddNote({.notaSaida = 4567, .items = Items(5)});
  db.Execute("INSERT INTO korva_mat.nota_saida_desconto (sequencial_nota_saida, tipo, percentual, valor) "
             "VALUES (1, 'CO', 5, 2.5)");
  db.Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
             "data_vencimento, valor) VALUES (1, 1, TO_DATE('10/04/2024', 'DD/MM/YYYY'), 30)");
  db.Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, valor) "
             "VALUES (2, 1, 17.5)");
  const std::vector<std::string> lines = Run();

  ASSERT_EQ(lines.size(), 36u);
  EXPECT_EQ(lines[0], "\x1B" "0");
  EXPECT_EQ(lines[2], "\x1B" "G");
  EXPECT_EQ(lines[3], "\x1B\x12" + std::string(69, ' ') + "    4567");
  EXPECT_EQ(lines[6], std::string(60, ' ') + "5101   ");
  EXPECT_EQ(lines[7], std::string(60, ' ') + "15/03/2024");
  EXPECT_EQ(lines[10].substr(8, 27), "AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(lines[10].substr(56), "86010-000");
  EXPECT_EQ(lines[11].substr(8, 18), "RUA DO COMERCIO 55");
  EXPECT_EQ(lines[11].substr(56), "CENTRO" + std::string(11, ' '));
  EXPECT_EQ(lines[13].substr(8, 23), "12.345.678/0001-95     ");
  EXPECT_EQ(lines[16], "        3 PRODUTO 1" + std::string(29, ' ') + "    4,0000       10,00");
  EXPECT_EQ(lines[21], "  DESCONTO CONCEDIDO (  5,00% )" + std::string(11 + 16, ' ') + "        2,50");
  EXPECT_EQ(lines[22], std::string(12, ' ') + "VENCIMENTO(s):");
  // One line per due date and amount, in the order the database groups them.
  EXPECT_EQ(std::set<std::string>({lines[23], lines[24]}),
            std::set<std::string>({std::string(13, ' ') + "10/04/2024  -         30,00",
                                   std::string(13, ' ') + "C/APRES  -         17,50"}));
  EXPECT_EQ(lines[29], "");
  EXPECT_EQ(lines[32], std::string(58, ' ') + "       50,00");
  EXPECT_EQ(Scalar("SELECT situacao || serie FROM korva_mat.nota_saida").AsString(), "I");
}

TEST_F(WesmoraTest, ThirteenItemsCarryTheirSumOntoASecondSheet) {
  AddNote({.notaSaida = 4567, .observacoesCorpo = "RETIRAR NO LOCAL", .items = Items(13)});
  Config(1);
  const std::vector<std::string> lines = Run();

  ASSERT_EQ(lines.size(), 36u + 35u);
  EXPECT_EQ(lines[28], "\x1B\x12" + std::string(5, ' ') + "A TRANSPORTAR" + std::string(40, ' ') + "      120,00");
  EXPECT_EQ(lines[29], "");
  EXPECT_EQ(lines[36], "\x1B" "0");
  EXPECT_EQ(lines[36 + 10].substr(65), "86010-000");
  EXPECT_EQ(lines[36 + 16], std::string(7, ' ') + "DE TRANSPORTE" + std::string(40, ' ') + "      120,00");
  EXPECT_EQ(lines[36 + 17].substr(10, 10), "PRODUTO 13");
  EXPECT_EQ(lines[36 + 30], " RETIRAR NO LOCAL");
  EXPECT_EQ(lines[36 + 31].substr(57), "      130,00");
  // Another form control: series 'U' and the stored number.
  EXPECT_EQ(Scalar("SELECT nota_saida || situacao || serie FROM korva_mat.nota_saida").AsString(), "4567IU");
}

TEST_F(WesmoraTest, TwelveRowsCloseTheSheetWithoutACarryInLine) {
  AddNote({.notaSaida = 4567, .items = Items(12)});
  const std::vector<std::string> lines = Run();

  // The new sheet's area counts the row that closed the block: 13 empty lines, a 35-line sheet.
  ASSERT_EQ(lines.size(), 36u + 35u);
  EXPECT_EQ(lines[28].substr(2, 18), "     A TRANSPORTAR");
  for (int line = 36 + 16; line < 36 + 29; ++line) EXPECT_EQ(lines[line], "") << line;
  EXPECT_EQ(lines[36 + 31].substr(58), "      120,00");
}

// A due-date heading that fills the block closes it; its date opens the next sheet, and every
// sheet keeps its 36 lines.
TEST_F(WesmoraTest, ADueDateHeadingOnTheTwelfthLineClosesTheBlock) {
  AddNote({.notaSaida = 4567, .items = Items(11)});
  db.Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
             "data_vencimento, valor) VALUES (1, 1, TO_DATE('10/04/2024', 'DD/MM/YYYY'), 110)");
  const std::vector<std::string> lines = Run();

  ASSERT_EQ(lines.size(), 36u + 36u);
  EXPECT_EQ(lines[27], std::string(12, ' ') + "VENCIMENTO(s):");
  EXPECT_EQ(lines[28].substr(2, 18), "     A TRANSPORTAR");
  EXPECT_EQ(lines[36 + 16], std::string(13, ' ') + "10/04/2024  -        110,00");
  EXPECT_EQ(lines[36 + 17], "");
}

TEST_F(WesmoraTest, EverySelectedNotePrintsOnItsOwnSheets) {
  AddNote({.sequencial = 1, .notaSaida = 10, .items = Items(1)});
  AddNote({.sequencial = 2, .notaSaida = 11, .items = Items(1)});
  const std::vector<std::string> lines = Run();

  ASSERT_EQ(lines.size(), 72u);
  EXPECT_EQ(lines[3].substr(71), "      10");
  EXPECT_EQ(lines[36 + 3].substr(71), "      11");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE situacao = 'I'").AsInteger(), 2);
}

// A port without its device fails the run after the sheets were composed: the file keeps them,
// and no note is recorded as printed.
TEST_F(WesmoraTest, APortWithoutItsDeviceLeavesTheNotesUnmarked) {
  AddNote({.notaSaida = 4567, .items = Items(2)});
  print::SetPrinterPortDevice("PRN", dir_.File("sem-porta/porta.prn"));
  EXPECT_THROW(Impressao_Nota_Avulsa_Wesmora(nullptr, nullptr), Exception);

  EXPECT_FALSE(Read(dir_.File("Nota.txt")).empty());
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "G");
}

}  // namespace
}  // namespace korva::test
