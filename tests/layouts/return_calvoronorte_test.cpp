// The CalvoroNorte and Lumarte return forms printed from a real database: the page of a return
// with its own observation and the invoice's ICMS credit lines, the number taken from the
// company's form sequence or the invoice, the cancelled dialog, and Lumarte's positions.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <optional>
#include <string>

#include "layouts/return_invoice/impressao_nota_devolucao_calvoronorte.h"
#include "return_invoice_fixture.h"

namespace korva::test {
namespace {

// The tests store a customer return with its invoice and tax lines, print it through the dialog
// and compare the page with fixed positions, then read back the return's status and number and the
// company's sequence. AddCreditedReturn builds the data and gives the key that Recorded needs
// afterwards; Print must come between the two. Every test starts with controla_formulario at 1,
// under which the invoice's own number is printed, and the numbering test overrides that value
// case by case.
class CalvoroNorteReturnTest : public ReturnInvoiceTest {
 protected:
  CalvoroNorteReturnTest() {
    db.Execute("INSERT INTO korva_ven.grupo_icms (id_grupo_icms, codigo_grupo_icms, descricao) VALUES (1, 'C', 'C')");
    db.Execute("UPDATE korva.config_korva SET controla_formulario = 1");
  }

  // Adds a credit line to the invoice of a fixture return: base 210 at 12% gives the tax of 25.2.
  // The invoice key is 700 + the return's key and the tax key 9000 + it, so several returns in one
  // test do not collide. The observation is pasted into quoted SQL and must hold no apostrophe.
  int AddCreditedReturn(int nota, const std::string& situacao = "", const std::string& observacao = "") {
    const int id = AddReturn(nota, 1, situacao);
    db.Execute(fmt::format(
        "INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
        "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, "
        "imposto_creditado, observacoes) VALUES ({0}, {1}, 1202, 1, 3, 210, 12, 25.2, 'CREDITO DA DEVOLUCAO DE VENDA')",
        9000 + id, 700 + id));
    if (!observacao.empty())
      db.Execute(fmt::format("UPDATE korva_ven.devolucao_cliente SET observacao = '{}' WHERE id_devolucao_cliente = {}",
                             observacao, id));
    return id;
  }

  void Print(Layout layout = Impressao_Nota_Devolucao_CalvoroNorte) {
    driver.ExpectPrintDialog(true);
    Run(layout);
  }

  // Joins status and number into one text. A null joins as nothing, so "I/" means that the return
  // has a status but no recorded number.
  std::string Recorded(int id) {
    return Scalar(fmt::format("SELECT situacao || '/' || numero_nota_entrada FROM korva_ven.devolucao_cliente WHERE "
                              "id_devolucao_cliente = {}",
                              id))
        .AsString();
  }
};

TEST_F(CalvoroNorteReturnTest, APagePrintsTheReturnWithItsObservationAndCreditLines) {
  const int id = AddCreditedReturn(1234, "", "CAIXAS AMASSADAS");
  Print();
  const print::TextJob& job = Job();
  ASSERT_EQ(job.pages.size(), 1u);
  EXPECT_EQ(job.pages[0].lines, 66);
  EXPECT_EQ(job.pages[0].columns, 166);
  EXPECT_EQ(TextAt(0, 2, 101), "XX");
  EXPECT_EQ(TextAt(0, 2, 145), "1234");  // plain digits
  // The operation's description is cut at 40 characters, in the middle of a word.
  EXPECT_EQ(TextAt(0, 7, 2), "DEVOLUCAO DE VENDA DE MERCADORIA ADQUIRI");
  EXPECT_EQ(TextAt(0, 10, 110), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 22, 2), "    100");
  EXPECT_EQ(TextAt(0, 22, 11), "CARNE BOVINA RESFRIADA");
  EXPECT_EQ(TextAt(0, 22, 97), "    002");
  EXPECT_EQ(TextAt(0, 22, 105), "      20,000");
  EXPECT_EQ(TextAt(0, 22, 138), "    210,00");
  EXPECT_EQ(TextAt(0, 22, 157), "12,0");
  EXPECT_EQ(TextAt(0, 36, 11), "CAIXAS AMASSADAS");
  // Of this base, 210 comes from the added credit line and 1.000 from the tax line the fixture
  // already gives the invoice.
  EXPECT_EQ(TextAt(0, 40, 12), "1.210,00");  // the ICMS lines of the invoice, credited or not
  EXPECT_EQ(TextAt(0, 40, 80), "0,00");
  EXPECT_EQ(TextAt(0, 49, 15), "0");  // volumes always 0
  EXPECT_EQ(TextAt(0, 49, 116), "152,500");
  EXPECT_EQ(TextAt(0, 52, 4), "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  EXPECT_EQ(TextAt(0, 53, 4), "   1202");
  EXPECT_EQ(TextAt(0, 53, 13), "      210,00");
  // The tax line's remark is cut to its first twenty characters, followed by two blanks.
  EXPECT_EQ(TextAt(0, 53, 26), "CREDITO DA DEVOLUCAO  ");
  EXPECT_EQ(TextAt(0, 53, 51), "       25,20");
  EXPECT_EQ(TextAt(0, 53, 68), "12,00");
  EXPECT_EQ(TextAt(0, 54, 4), std::nullopt);  // the line of other taxation is not a credit line
  EXPECT_EQ(TextAt(0, 61, 142), "1234");
  EXPECT_EQ(Recorded(id), "I/1234");
  // The number came from the invoice, and the company's sequence is moved to it.
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 1234);
}

// With the installation numbering its forms, a return not printed yet takes the company's next
// number; a printed one keeps its own; a cancelled one prints the next number and keeps nothing.
TEST_F(CalvoroNorteReturnTest, TheNumberComesFromTheFormSequenceOrTheInvoice) {
  struct Case {
    const char* controla;
    const char* situacao;
    const char* printed;
    const char* recorded;
    int sequence;  // after the run
  };
  // With 0, only an unprinted return moves the sequence from 900 to 901. A printed one shows the
  // invoice's 1234 and records nothing, and a cancelled one shows 901 while the stored sequence
  // stays at 900. With NULL the invoice's number is used and the sequence follows it to 1234.
  const Case cases[] = {
      {"0", "", "901", "I/901", 901},
      {"0", "I", "1234", "I/", 900},
      {"0", "C", "901", "C/", 900},
      {"NULL", "", "1234", "I/1234", 1234},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} '{}'", c.controla, c.situacao));
    // The cases share one database, so the selection and the sequence are reset first; otherwise a
    // case would print earlier returns and count on from their numbers.
    db.Execute("DELETE FROM korva.clausula_in");
    db.Execute("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 900");
    db.Execute(fmt::format("UPDATE korva.config_korva SET controla_formulario = {}", c.controla));
    output->jobs.clear();
    const int id = AddCreditedReturn(1234, c.situacao);
    Print();
    EXPECT_EQ(TextAt(0, 2, 145), c.printed);
    // The number stands at the head and again at the foot, and both must agree.
    EXPECT_EQ(TextAt(0, 61, 142), c.printed);
    EXPECT_EQ(Recorded(id), c.recorded);
    EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), c.sequence);
  }
}

TEST_F(CalvoroNorteReturnTest, ALongObservationTakesTwoLinesOf150) {
  struct Case {
    int length;
    std::optional<std::string> second;
  };
  // 120 letters fit on the first line and leave the second unplaced; 200 split into 150 and 50.
  for (const Case& c : {Case{120, std::nullopt}, Case{200, std::string(50, 'O')}}) {
    SCOPED_TRACE(c.length);
    db.Execute("DELETE FROM korva.clausula_in");
    output->jobs.clear();
    AddCreditedReturn(1234, "", std::string(c.length, 'O'));
    Print();
    EXPECT_EQ(TextAt(0, 36, 11), std::string(std::min(c.length, c.second ? 150 : 120), 'O'));
    EXPECT_EQ(TextAt(0, 37, 11), c.second);
  }
}

TEST_F(CalvoroNorteReturnTest, ACancelledDialogPrintsAndWritesNothing) {
  AddCreditedReturn(1234);
  driver.ExpectPrintDialog(false);
  Run(Impressao_Nota_Devolucao_CalvoroNorte);
  EXPECT_TRUE(output->jobs.empty());
  // The return was stored without a status, so null shows that the cancelled run did not touch it.
  EXPECT_TRUE(Scalar("SELECT situacao FROM korva_ven.devolucao_cliente").IsNull());
}

TEST_F(CalvoroNorteReturnTest, LumartePrintsTheSubstitutionAndItsOwnPositions) {
  AddCreditedReturn(1234);
  db.Execute("INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
             "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, imposto_creditado) VALUES (1, 701, 1, 5, "
             "300, 54)");
  Print(Impressao_Nota_Devolucao_Lumarte);
  EXPECT_EQ(Job().pages[0].lines, 72);
  EXPECT_EQ(Job().pages[0].columns, 170);
  EXPECT_EQ(TextAt(0, 7, 144), "1234");
  EXPECT_EQ(TextAt(0, 68, 107), "1234");
  EXPECT_EQ(TextAt(0, 8, 119), "XX");
  EXPECT_EQ(TextAt(0, 17, 115), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 28, 2), std::nullopt);  // no product code
  EXPECT_EQ(TextAt(0, 28, 18), "CARNE BOVINA RESFRIADA");
  EXPECT_EQ(TextAt(0, 28, 70), "      20,000");
  // The rate has two decimals here, where the CalvoroNorte form prints 12,0.
  EXPECT_EQ(TextAt(0, 28, 156), "12,00");
  EXPECT_EQ(TextAt(0, 45, 90), "300,00");
  EXPECT_EQ(TextAt(0, 45, 120), "54,00");
  EXPECT_EQ(TextAt(0, 57, 10), "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  EXPECT_EQ(TextAt(0, 58, 10), "   1202");
}

}  // namespace
}  // namespace korva::test
