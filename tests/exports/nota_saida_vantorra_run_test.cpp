// Vantorra's outbound-invoice form printed through the shipped libfaturel.so with korva-host run:
// the note numbered from the company's sequence in the printer set-up's job, its receivables
// renumbered and shown on one line, the form's golden page; a note whose body needs more than
// thirteen rows is refused and stays as it was.
#include "nota_saida_folhas_fixture.h"
#include "support/golden_file.h"

namespace korva::test {
namespace {

class VantorraRunTest : public NotaSaidaFolhasTest {
 protected:
  VantorraRunTest() {
    Statement("INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 122)");
    Statement("UPDATE korva.config_korva SET controla_formulario = 0");
    Statement("UPDATE korva_ven.categoria_pedido SET serie = '2', especie = 'NF' WHERE sequencial_categoria_pedido = 1");
  }

  void Titulos(int quantos) {
    for (int i = 1; i <= quantos; ++i) {
      Statement(fmt::format("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, "
                            "data_vencimento) VALUES ({0}, '815-{0}', 1234.5, TO_DATE('{0:02}/04/2024', "
                            "'DD/MM/YYYY'))",
                            i));
      Statement(fmt::format("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                            "sequencial_pedido) VALUES ({}, 101)",
                            i));
    }
  }

  ProcessResult Imprime(const std::string& script = "print OK\n") {
    return NotaSaidaFolhasTest::Imprime("ex_ImpressaoNotaSaidaVantorra", script);
  }
};

TEST_F(VantorraRunTest, ANoteIsNumberedRecordedAndPlacedAsItsGoldenPage) {
  Nota({.itens = 2, .observacoesCorpo = "ENTREGAR NA DOCA 3\rHORARIO: 8H AS 17H", .baseIcms = 100});
  Titulos(2);
  const auto run = Imprime();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("printer setup dialog"), std::string::npos) << run.output;
  ExpectGoldenFile(Grade(), "outbound_vantorra_note.txt");
  EXPECT_EQ(Em(4, 128, 6), "000123");
  EXPECT_EQ(Linha(18).substr(0, 32), "123-1  01/04/2024  1.234,50     ");
  EXPECT_EQ(Em(18, 38, 5), "123-2");
  EXPECT_NE(Sql("SELECT situacao || '/' || serie || '/' || nota_saida FROM korva_mat.nota_saida").find("I/2/123"),
            std::string::npos);
  EXPECT_NE(Sql("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").find("123"), std::string::npos);
}

TEST_F(VantorraRunTest, ReceivablesThatDoNotFitGoOnTheNextLine) {
  Nota({.itens = 1});
  Titulos(5);
  const auto run = Imprime();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Each entry takes 27 characters and ten blanks: four fit before column 146.
  EXPECT_EQ(Em(18, 112, 5), "123-4");
  EXPECT_EQ(Em(19, 1, 5), "123-5");
  EXPECT_EQ(Em(22, 1, 5), " 1001");  // the items still start on line 22
}

TEST_F(VantorraRunTest, ABodyOfFourteenRowsIsRefusedAfterItsPageAndLeavesTheNoteUntouched) {
  Nota({.itens = 13});
  Titulos(1);
  const auto run = Imprime("print OK\nmessage OK A nota possui mais itens que o permitido!\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("print job: "), std::string::npos) << run.output;  // the composed page goes out
  EXPECT_NE(Sql("SELECT situacao FROM korva_mat.nota_saida").find("G"), std::string::npos);
  EXPECT_NE(Sql("SELECT numero_titulo FROM korva_fin.titulo_receber").find("815-1"), std::string::npos);
  EXPECT_NE(Sql("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").find("122"), std::string::npos);
}

TEST_F(VantorraRunTest, ThirteenRowsWithTheFreightClauseFit) {
  Nota({.itens = 11});
  const auto run = Imprime();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Eleven rows, the ICMS-group observation (twelve: no blank line), then the clause.
  EXPECT_EQ(Em(34, 11, 24), "VENDA SOB. CLAUSULA CIF.");
  EXPECT_NE(Sql("SELECT situacao FROM korva_mat.nota_saida").find("I"), std::string::npos);
}

TEST_F(VantorraRunTest, AReprintTakesTheNextNumberButKeepsTheNoteAndItsReceivables) {
  Nota({.situacao = "I"});
  Titulos(1);
  const auto run = Imprime();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Em(4, 128, 6), "000123");
  EXPECT_EQ(Em(18, 1, 5), "815-1");
  EXPECT_NE(Sql("SELECT nota_saida || situacao FROM korva_mat.nota_saida").find("815I"), std::string::npos);
  EXPECT_NE(Sql("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").find("122"), std::string::npos);
}

}  // namespace
}  // namespace korva::test
