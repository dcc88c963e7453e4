// The Morvaldi return forms printed from a real database: the number drawn and recorded before
// the sheets are printed, the page of both members, the sheets of a long return and the rural
// property of the inbound invoice.
#include <fstream>

#include "layouts/return_invoice/impressao_nota_devolucao_morvaldi.h"
#include "layouts/services/layout_settings.h"
#include "return_continued_fixture.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

class ReturnMorvaldiTest : public ReturnContinuedTest {
 protected:
  ReturnMorvaldiTest() {
    const std::string ini = dir_.File("layouts.ini");
    std::ofstream(ini) << "[Layouts]\nmorvaldi_codigo_posto_fiscal=04417\n";
    layouts::UsaArquivoConfiguracaoLayout(ini);
    db.Execute("INSERT INTO korva_ven.grupo_icms (id_grupo_icms, codigo_grupo_icms, descricao) VALUES (1, 1, 'CARNES')");
  }
  ~ReturnMorvaldiTest() override { layouts::UsaArquivoConfiguracaoLayout(""); }

  std::string Devolucao(int id) {
    return Text(fmt::format("SELECT NVL(situacao, '-') || '/' || NVL(TO_CHAR(numero_nota_entrada), '-') "
                            "FROM korva_ven.devolucao_cliente WHERE id_devolucao_cliente = {}",
                            id));
  }

  TempDir dir_;
};

TEST_F(ReturnMorvaldiTest, ANewReturnIsNumberedAndRecordedBeforeItsSheetIsPrinted) {
  const int id = AddReturn({.nota = 1234, .observacao = "AVARIA NO TRANSPORTE"});
  Run(Impressao_Nota_Devolucao_Morvaldi);

  ASSERT_EQ(Pages(), 1u);
  EXPECT_EQ(Job().pages[0].lines, 68);
  EXPECT_EQ(Job().pages[0].columns, 80);
  EXPECT_EQ(TextAt(0, 3, 112), "X");
  EXPECT_EQ(TextAt(0, 3, 130), "901");
  EXPECT_EQ(TextAt(0, 8, 24), "DEVOLUCAO DE VENDA DE MER");
  EXPECT_EQ(TextAt(0, 11, 24), "1- AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 11, 101), "12345678000195");
  EXPECT_EQ(TextAt(0, 13, 24), "RUA DAS FLORES 120");
  EXPECT_EQ(TextAt(0, 13, 109), "13010000");
  EXPECT_EQ(TextAt(0, 13, 126), "15/03/2024");
  EXPECT_EQ(TextAt(0, 15, 75), "(19) 3232-1010");
  EXPECT_EQ(TextAt(0, 15, 126), " 10:20:30");
  EXPECT_EQ(TextAt(0, 19, 24), "    100");
  EXPECT_EQ(TextAt(0, 19, 33), "CARNE BOVINA RESFRIADA");
  EXPECT_EQ(TextAt(0, 19, 89), "000");
  EXPECT_EQ(TextAt(0, 19, 95), "     2,000");
  EXPECT_EQ(TextAt(0, 19, 107), "     10,50");
  EXPECT_EQ(TextAt(0, 19, 122), "      21,00");
  EXPECT_EQ(TextAt(0, 19, 133), "  12%");
  EXPECT_EQ(TextAt(0, 36, 33), "AVARIA NO TRANSPORTE");
  EXPECT_EQ(TextAt(0, 41, 24), "       1.000,00");
  EXPECT_EQ(TextAt(0, 43, 105), "             1.150,00");
  EXPECT_EQ(TextAt(0, 46, 24), "O PROPRIO");
  EXPECT_EQ(TextAt(0, 50, 30), "0");
  EXPECT_EQ(TextAt(0, 50, 102), "  152,500");
  EXPECT_EQ(TextAt(0, 53, 78), "CODIGO DO POSTO FISCAL: 04417");
  EXPECT_EQ(TextAt(0, 64, 124), "901");
  EXPECT_EQ(Devolucao(id), "I/901");
  EXPECT_EQ(Text("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia"), "901");
}

TEST_F(ReturnMorvaldiTest, TheNewerFormAddsTheItemsIpi) {
  AddReturn({});
  Run(ImpressaoNotaDevolucaoMorvaldiNovo);
  EXPECT_EQ(TextAt(0, 19, 80), "000");
  EXPECT_EQ(TextAt(0, 19, 88), "     2,000");
  EXPECT_EQ(TextAt(0, 19, 96), "     10,50");
  EXPECT_EQ(TextAt(0, 19, 111), "      21,00");
  EXPECT_EQ(TextAt(0, 19, 123), "12%");
  EXPECT_EQ(TextAt(0, 19, 127), " 5%");
  EXPECT_EQ(TextAt(0, 19, 129), "     1,05");
  EXPECT_EQ(TextAt(0, 19, 89), std::nullopt);
}

// What each return's state draws and records.
TEST_F(ReturnMorvaldiTest, NumberingByTheReturnsAndTheInvoicesState) {
  const struct {
    const char* caso;
    const char* situacao;
    const char* situacaoEntrada;
    const char* ultima;  // the company's last number (NULL: no row)
    const char* numero;  // printed
    const char* depois;
    const char* sequencia;
  } cases[] = {
      {"printed before", "I", "", "900", "55", "I/-", "900"},
      {"cancelled return", "C", "", "900", "901", "C/-", "900"},
      {"cancelled invoice", "", "C", "900", "901", "-/-", "900"},
      {"after 999999", "", "", "999999", "000001", "I/1000001", "1000001"},
      {"no sequence row", "", "", "NULL", "0", "I/0", "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caso);
    NewRun();
    db.Execute("DELETE FROM korva_mat.nota_saida_sequencia");
    if (std::string(c.ultima) != "NULL")
      db.Execute(fmt::format("INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) "
                             "VALUES (1, {})",
                             c.ultima));
    const int id = AddReturn({.nota = 55, .situacao = c.situacao, .situacaoEntrada = c.situacaoEntrada});
    Run(Impressao_Nota_Devolucao_Morvaldi);
    EXPECT_EQ(TextAt(0, 3, 130), c.numero);
    EXPECT_EQ(TextAt(0, 64, 124), c.numero);
    EXPECT_EQ(Devolucao(id), c.depois);
    EXPECT_EQ(Text("SELECT NVL(TO_CHAR(MAX(sequencia_nota)), '-') FROM korva_mat.nota_saida_sequencia"), c.sequencia);
  }
}

// Twenty lines fit one sheet; twenty-one take two, the first holding nineteen.
TEST_F(ReturnMorvaldiTest, ALongReturnContinuesOnAnotherSheet) {
  AddReturn({.itens = 20});
  Run(Impressao_Nota_Devolucao_Morvaldi);
  ASSERT_EQ(Pages(), 1u);
  EXPECT_EQ(TextAt(0, 38, 24), "    100");
  EXPECT_EQ(TextAt(0, 39, 32), std::nullopt);

  NewRun();
  AddReturn({.nota = 77, .itens = 21});
  Run(Impressao_Nota_Devolucao_Morvaldi);
  ASSERT_EQ(Pages(), 2u);
  EXPECT_EQ(TextAt(0, 37, 24), "    100");
  EXPECT_EQ(TextAt(0, 38, 32), "A TRANSPORTAR....    399,00");
  EXPECT_EQ(TextAt(0, 41, 114), "******");
  EXPECT_EQ(TextAt(0, 50, 64), "DIVERSAS");
  EXPECT_EQ(TextAt(0, 53, 78), "CODIGO DO POSTO FISCAL: 04417");
  EXPECT_EQ(TextAt(0, 64, 124), "902");
  EXPECT_EQ(TextAt(0, 41, 105), std::nullopt);
  EXPECT_EQ(TextAt(1, 13, 109), "13010-000");
  EXPECT_EQ(TextAt(1, 19, 32), "DE TRANSPORTE .....  399,00");
  EXPECT_EQ(TextAt(1, 20, 24), "    100");
  EXPECT_EQ(TextAt(1, 21, 24), "    100");
  EXPECT_EQ(TextAt(1, 41, 105), "             1.000,00");
}

TEST_F(ReturnMorvaldiTest, TheInvoicesRuralPropertyGivesTheAddressItHas) {
  db.Execute("INSERT INTO korva_coop.propriedade_rural (id_propriedade_rural, endereco, cidade, fone, cnpj) VALUES "
             "(9, 'SITIO BOA ESPERANCA', 'ITAPIRA', '(19) 3863-0000', '98765432000110')");
  AddReturn({});
  db.Execute("UPDATE korva_mat.nota_entrada SET id_propriedade_rural = 9");
  Run(Impressao_Nota_Devolucao_Morvaldi);
  EXPECT_EQ(TextAt(0, 13, 24), "SITIO BOA ESPERANCA");
  EXPECT_EQ(TextAt(0, 13, 81), "CENTRO");  // the property has no district
  EXPECT_EQ(TextAt(0, 15, 24), "ITAPIRA");
  EXPECT_EQ(TextAt(0, 15, 75), "(19) 3863-0000");
  EXPECT_EQ(TextAt(0, 11, 101), "98765432000110");
}

}  // namespace
}  // namespace korva::test
