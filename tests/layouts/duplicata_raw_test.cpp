// Raw-file duplicatas (Brivanti, Lumarte): the 36-line records of the file, the
// bytes that reach the printer port, the printed state of the receivables and
// the empty selection.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "layouts/duplicata/impressao_duplicata_brivanti.h"
#include "layouts/duplicata/impressao_duplicata_nervalense.h"
#include "frame/print_entry/layout_entry.h"
#include "outbound_fixture.h"
#include "platform/base/text.h"
#include "platform/print/raw_printer.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

// Binary mode keeps each \r\n as it was written, which Lines and the byte comparisons depend on. A
// file that cannot be opened reads as an empty string, with no error.
std::string Read(const std::filesystem::path& path) {
  std::ifstream input(path, std::ios::binary);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}

// Returns only lines closed by \r\n; text after the last one is dropped, so "a\r\nb" gives just
// "a". An expected line count therefore also checks that the last line was terminated.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

// The tests read Dup.txt from the temporary directory, so that directory has to be the current one
// while a layout runs. Both the current directory and the port's device outlive a test, which is
// why the destructor resets them.
class RawDuplicataTest : public OutboundInvoiceTest {
 protected:
  RawDuplicataTest() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.Path());
    std::ofstream(dir_.File("porta.prn")).close();
    print::SetPrinterPortDevice("PRN", dir_.File("porta.prn"));
    form->sql_impressao_duplicata =
        "SELECT t.sequencial_titulo_receber, nf.data_emissao, t.numero_titulo, "
        "t.data_vencimento, t.valor, "
        "nf.nota_saida, 'BOA VISTA LTDA' razao_social, 'RUA DAS FLORES 120' "
        "endereco, '13010-000' cep, "
        "'12345678000195' cgc, '244123456110' inscricao_estadual, ' CAMPINAS ' "
        "descricao, 'SP' uf "
        "FROM korva_fin.titulo_receber t, "
        "korva_fin.relacionamento_titulo_receber r, korva_mat.nota_saida nf "
        "WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber AND "
        "r.sequencial_pedido = nf.sequencial_pedido ";
  }
  ~RawDuplicataTest() override {
    // The destructor body runs before the members are destroyed, so the process has already left
    // the temporary directory when dir_ goes.
    std::filesystem::current_path(previous_);
    print::SetPrinterPortDevice("PRN", "");
  }

  // Leaves 77-1 in state G and 77-2 in state X, alike in amount and due date. The order matters:
  // the first update sets both rows to G, and the second then changes 77-2.
  void Receivables() {
    AddNote({.sequencial = 1, .titulos = {"77-1", "77-2"}});
    db.Execute("UPDATE korva_mat.nota_saida SET nota_saida = 77");
    db.Execute(
        "UPDATE korva_fin.titulo_receber SET valor = 1234.5, "
        "situacao_duplicata = 'G', "
        "data_vencimento = TO_DATE('15/04/2024', 'DD/MM/YYYY')");
    db.Execute(
        "UPDATE korva_fin.titulo_receber SET situacao_duplicata = 'X' "
        "WHERE numero_titulo = '77-2'");
  }

  TempDir dir_;
  std::filesystem::path previous_;
};

TEST_F(RawDuplicataTest, BrivantiWritesOneRecordOf36LinesPerReceivableAndMarksThemPrinted) {
  Receivables();
  Impressao_Duplicata_Brivanti(&F_Nota_Faturada);

  const std::string bytes = Read(dir_.File("Dup.txt"));
  EXPECT_EQ(Read(dir_.File("porta.prn")), bytes);
  const std::vector<std::string> lines = Lines(bytes);
  // Two records of 36 lines and one closing line make 73, so the records start at indexes 0 and 36
  // and the closing line is at 72.
  ASSERT_EQ(lines.size(), 73u);
  EXPECT_EQ(lines[0], "\x1B\x0F");
  EXPECT_EQ(lines[36], "\x1B\x0F");
  EXPECT_EQ(lines[72], "\x1B\x12");
  EXPECT_EQ(lines[5], std::string(90, ' ') + "15/03/2024");
  // The note number is padded with zeros to six digits, so 77 prints as 000077.
  EXPECT_EQ(lines[9], std::string(38, ' ') + "000077" + std::string(17, ' ') + "1.234,50" + std::string(17, ' ') +
                          "77-1" + std::string(9, ' ') + "15/04/2024");
  EXPECT_EQ(lines[18], std::string(47, ' ') + "CAMPINAS" + std::string(54, ' ') + "SP");
  EXPECT_EQ(lines[19], std::string(47, ' ') + " CAMPINAS  - SP" + std::string(43, ' ') + "13010-000");
  EXPECT_EQ(lines[24], std::string(47, ' ') + "MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA CENTAVOS");
  // The words fit on the line above, yet the next line of words still gets its 47 spaces of indent
  // instead of being empty.
  EXPECT_EQ(lines[25], std::string(47, ' '));
  EXPECT_EQ(lines[35], "");
  // Only a generated receivable becomes printed.
  EXPECT_EQ(Scalar("SELECT LISTAGG(situacao_duplicata, ',') WITHIN GROUP "
                   "(ORDER BY numero_titulo) "
                   "FROM korva_fin.titulo_receber")
                .AsString(),
            "I,X");
}

// The amount in words of a duplicata is in proper capitals, accented letters too, cut after 90
// and 180 characters, in the file's code page.
TEST_F(RawDuplicataTest, TheAmountInWordsPrintsInCapitalsWithItsAccents) {
  const struct {
    double valor;
    std::vector<std::string> linhas;
  } casos[] = {
      {3.00, {"TRÊS REAIS", "", ""}},
      {1000000.00, {"UM MILHÃO DE REAIS", "", ""}},
      {1234567.89,
       {"UM MILHÃO, DUZENTOS E TRINTA E QUATRO MIL, QUINHENTOS E SESSENTA E SETE REAIS E OITENTA E ",
        "NOVE CENTAVOS", ""}},
  };
  Receivables();
  // From the second round on, 77-1 is already marked printed, yet both records are expected again.
  // The count of 73 lines in each round also shows that Dup.txt is rewritten and not appended to.
  for (const auto& caso : casos) {
    db.Execute(fmt::format("UPDATE korva_fin.titulo_receber SET valor = {}", caso.valor));
    Impressao_Duplicata_Brivanti(&F_Nota_Faturada);
    const std::vector<std::string> lines = Lines(Read(dir_.File("Dup.txt")));
    ASSERT_EQ(lines.size(), 73u);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(lines[24 + i], std::string(47, ' ') + Utf8ToCp1252(caso.linhas[i])) << caso.valor;
  }
}

TEST_F(RawDuplicataTest, LumarteRecordsTheSameRowsOnItsOwnLines) {
  Receivables();
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_duplicata_Lumarte"), &Impressao_Duplicata_Lumarte);
  Impressao_Duplicata_Lumarte(&F_Nota_Faturada);
  const std::vector<std::string> lines = Lines(Read(dir_.File("Dup.txt")));
  ASSERT_EQ(lines.size(), 73u);
  EXPECT_EQ(lines[7], std::string(90, ' ') + "15/03/2024");
  EXPECT_EQ(lines[17],
            std::string(47, ' ') + "CAMPINAS" + std::string(11, ' ') + "SP" + std::string(8, ' ') + "13010-000");
  EXPECT_EQ(lines[21].substr(47, 4), "MIL,");
}

TEST_F(RawDuplicataTest, AnEmptySelectionWritesOnlyTheClosingLineAndStillSendsIt) {
  Impressao_Duplicata_Brivanti(&F_Nota_Faturada);
  EXPECT_EQ(Read(dir_.File("Dup.txt")), "\x1B\x12\r\n");
  EXPECT_EQ(Read(dir_.File("porta.prn")), "\x1B\x12\r\n");
}

// Note 1 has a receivable and gives one record; note 2 has none and gives one for each of the two
// instalments of its order's payment condition.
TEST_F(RawDuplicataTest, NervalensePrintsDuplicataReceivablesAndTheInstalmentsOfANoteWithoutAny) {
  AddNote({.sequencial = 1, .titulos = {"31-1"}});
  AddNote({.sequencial = 2});
  // Adding 30 to the key numbers the notes 31 and 32, which tells their records apart below.
  db.Execute(
      "UPDATE korva_mat.nota_saida SET nota_saida = 30 + "
      "sequencial_nota_saida");
  db.Execute(
      "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, "
      "tipo) VALUES (4, 'CA')");
  // The two due dates differ so that the printed one can be recognised: with 'O' set in the
  // configuration, the record is expected to show the original date, 10/04/2024.
  db.Execute(
      "UPDATE korva_fin.titulo_receber SET id_especie_cobranca = 4, "
      "valor = 100, situacao_duplicata = 'G', "
      "data_vencimento = TO_DATE('15/04/2024', 'DD/MM/YYYY'), "
      "data_vencimento_original = TO_DATE('10/04/2024', 'DD/MM/YYYY')");
  db.Execute("UPDATE korva.config_korva SET impressao_vencimento_fat = 'O'");
  db.Execute(
      "UPDATE korva_fin.cliente SET endereco = 'RUA DAS FLORES', numero "
      "= '120', bairro = 'CENTRO', "
      "cidade = 'CAMPINAS', cep = '13010-000', uf = 'SP', "
      "inscricao_estadual = '244123456110'");
  db.Execute(
      "INSERT INTO korva_ven.parcela_condicao "
      "(sequencial_condicao_pagamento, numero, dias) VALUES (9, 1, 30)");
  db.Execute(
      "INSERT INTO korva_ven.parcela_condicao "
      "(sequencial_condicao_pagamento, numero, dias) VALUES (9, 2, 60)");
  db.Execute("UPDATE korva_ven.pedido SET sequencial_condicao_pagamento = 9");

  Impressao_Duplicata_Nervalense(&F_Nota_Faturada);

  const std::vector<std::string> lines = Lines(Read(dir_.File("Dup.txt")));
  // One receivable and two instalments make three records, 108 lines, plus the closing line.
  ASSERT_EQ(lines.size(), 3u * 36 + 1);
  EXPECT_EQ(lines[6], std::string(98, ' ') + "15/03/2024");
  EXPECT_EQ(lines[10], std::string(35, ' ') + "000031" + std::string(17, ' ') + "100,00" + std::string(17, ' ') +
                           "31-1" + std::string(13, ' ') + "10/04/2024");
  EXPECT_EQ(lines[16],
            std::string(39, ' ') + fmt::format("{:<66}", "RUA DAS FLORES 120") + std::string(10, ' ') + "CENTRO");
  EXPECT_EQ(lines[17], std::string(39, ' ') + fmt::format("{:<62}", "CAMPINAS") + "   SP        13010-000");
  // The sum walks over the fields before the title number: indent 35, note number 6, gap 17,
  // amount 6, gap 17. It holds only while the amount is six characters wide, as 100,00 is.
  EXPECT_EQ(lines[36 + 10].substr(35 + 6 + 17 + 6 + 17, 2), "32");
  // The due dates are the issue date, 15/03/2024, plus 30 and 60 days: 14/04 and 14/05.
  EXPECT_EQ(lines[36 + 10].substr(lines[36 + 10].size() - 10), "14/04/2024");
  EXPECT_EQ(lines[72 + 10].substr(lines[72 + 10].size() - 10), "14/05/2024");
  // Nothing is marked printed.
  EXPECT_EQ(Scalar("SELECT situacao_duplicata FROM korva_fin.titulo_receber").AsString(), "G");
}

// A port without its device fails after the records were written to the file, and leaves the
// receivables unprinted.
TEST_F(RawDuplicataTest, APortWithoutItsDeviceLeavesTheReceivablesUnmarked) {
  Receivables();
  // The directory sem-porta is never created, so the device cannot be opened. The fixture's
  // destructor clears this setting as well.
  print::SetPrinterPortDevice("PRN", dir_.File("sem-porta/porta.prn"));
  EXPECT_THROW(Impressao_Duplicata_Brivanti(&F_Nota_Faturada), Exception);

  EXPECT_FALSE(Read(dir_.File("Dup.txt")).empty());
  // The states are still those set by Receivables; in the successful run 77-1 ends as I.
  EXPECT_EQ(Scalar("SELECT LISTAGG(situacao_duplicata, ',') WITHIN GROUP (ORDER BY numero_titulo) "
                   "FROM korva_fin.titulo_receber")
                .AsString(),
            "G,X");
}

}  // namespace
}  // namespace korva::test
