// Yarbento's outbound-invoice form printed through the shipped libfaturel.so with korva-host run:
// the note under its own number, one job per note, the form's golden page, notes carried over to a
// second form, the export block of a customer abroad and the note recorded as printed.
#include "nota_saida_folhas_fixture.h"
#include "support/golden_file.h"

namespace korva::test {
namespace {

class YarbentoRunTest : public NotaSaidaFolhasTest {
 protected:
  ProcessResult Imprime(const std::string& script = "print OK\n") {
    return NotaSaidaFolhasTest::Imprime("ex_impressao_nota_saida_Yarbento", script);
  }
};

TEST_F(YarbentoRunTest, ANoteOfOneFormMatchesItsGoldenPageAndIsRecordedUnderItsNumber) {
  Nota({.itens = 2, .observacoesCorpo = "ENTREGAR NA DOCA 3\rHORARIO: 8H AS 17H", .baseIcms = 100});
  const auto run = Imprime();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("print job: " + Saida() + "/RDprint.pdf (1 page(s))"), std::string::npos) << run.output;
  ExpectGoldenFile(Grade(), "outbound_yarbento_note.txt");
  EXPECT_EQ(Em(3, 144, 6), "000815");
  EXPECT_EQ(Em(63, 144, 6), "000815");
  EXPECT_EQ(Em(36, 28, 5), "");  // a one-form note carries nothing
  EXPECT_EQ(Em(39, 12, 8), "");   // nor shows the authorisation
  // The note keeps its number and takes the company's series; its order records the print date.
  EXPECT_NE(Sql("SELECT situacao || '/' || serie || '/' || nota_saida FROM korva_mat.nota_saida").find("I/U/815"),
            std::string::npos);
  EXPECT_NE(Sql("SELECT COUNT(*) FROM korva_ven.pedido WHERE data_impressao_nota IS NOT NULL").find("1"),
            std::string::npos);
}

TEST_F(YarbentoRunTest, EighteenRowsGoOnToASecondFormWithTheTotalCarriedOver) {
  Nota({.itens = 18});
  const auto run = Imprime();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("(2 page(s))"), std::string::npos) << run.output;
  EXPECT_EQ(Em(35, 2, 7), "   1017");
  EXPECT_EQ(Linha(36).substr(27), "A TRANSPORTAR....    272,00");
  EXPECT_EQ(Em(39, 12, 56), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
  EXPECT_EQ(Em(42, 12, 6), "******");
  EXPECT_EQ(Em(59, 2, 27), "Folha 01 / 02 - Continua...");
  EXPECT_EQ(Em(63, 144, 6), "000815");
  // The second form: the head again (the issue date moved), the carried total, the last row.
  EXPECT_EQ(Em(3, 144, 6, 2), "000815");
  EXPECT_EQ(Em(11, 148, 10, 2), "15/03/2024");
  EXPECT_EQ(Linha(19, 2).substr(9), "DE TRANSPORTE .....  272,00");
  EXPECT_EQ(Em(20, 2, 7, 2), "   1018");
  EXPECT_EQ(Em(42, 138, 8, 2), "1.440,00");
  EXPECT_EQ(Em(39, 12, 8, 2), "EMISSAO ");
  EXPECT_EQ(Em(56, 2, 13, 2), "Folha 02 / 02");  // on its own line, below the ICMS summary's one row
}

TEST_F(YarbentoRunTest, ABodyTextTakesALineForEachOfItsLines) {
  Nota({.itens = 1, .observacoesCorpo = "PRIMEIRA\r\rTERCEIRA\rQUARTA"});
  const auto run = Imprime();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Em(19, 2, 7), "   1001");
  EXPECT_EQ(Linha(20), "PRIMEIRA");
  EXPECT_EQ(Linha(21), "");
  EXPECT_EQ(Linha(22), "TERCEIRA");
  EXPECT_EQ(Linha(23), "QUARTA");
}

TEST_F(YarbentoRunTest, ACustomerAbroadGetsTheExportContractAndTheOrdersRemark) {
  Nota({.cliente = 2});
  Statement("UPDATE korva_ven.pedido SET numero_contrato = 'EXP-2024/77', observacao_nota = '" +
            std::string(79, 'R') + "ÇX'");
  const auto run = Imprime();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Em(11, 104, 18), "00.000.000/0000-00");
  EXPECT_EQ(Em(15, 106, 6), "ISENTO");
  EXPECT_EQ(Em(52, 60, 11), "EXP-2024/77");
  EXPECT_EQ(Linha(54), std::string(79, 'R'));
  EXPECT_EQ(Linha(55), "CX");  // accents removed, the rest on the next line
  EXPECT_EQ(Em(54, 1, 8), "RRRRRRRR");
}

TEST_F(YarbentoRunTest, ACancelledPrintDialogPrintsAndRecordsNothing) {
  Nota({});
  const auto run = Imprime("print Cancel\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("print job: "), std::string::npos) << run.output;
  EXPECT_NE(Sql("SELECT situacao FROM korva_mat.nota_saida").find("G"), std::string::npos);
}

TEST_F(YarbentoRunTest, NineClassificationsPrintTheFirstEightFourALine) {
  for (int i = 2; i <= 9; ++i)
    Statement(fmt::format("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, "
                          "codigo_ncm) VALUES ({0}, '{1}', '0201300{0}')",
                          i, static_cast<char>('A' + i - 1)));
  Nota({.itens = 9});
  Statement("UPDATE korva_ven.produto SET id_classificacao_fiscal = sequencial_produto");
  const auto run = Imprime();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Em(56, 1, 10), "A-02013000");
  EXPECT_EQ(Em(56, 50, 10), "D-02013004");
  EXPECT_EQ(Em(57, 50, 10), "H-02013008");
  EXPECT_EQ(Grade().find("I-02013009"), std::string::npos);
}

}  // namespace
}  // namespace korva::test
