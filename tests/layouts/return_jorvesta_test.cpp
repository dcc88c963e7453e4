// The Jorvesta and Abrunel return forms printed from a real database: the sheet of a return with
// the order items' descriptions and the reverse nature, returns carried over further sheets, the
// SUFRAMA row, a customer abroad, Jorvesta's ICMS observations and its dialog, Abrunel's preview.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <optional>
#include <string>

#include "layouts/return_invoice/impressao_nota_devolucao_jorvesta.h"
#include "platform/base/format.h"
#include "return_invoice_fixture.h"

namespace korva::test {
namespace {

struct At {
  int line;
  int column;
};

class JorvestaReturnTest : public ReturnInvoiceTest {
 protected:
  JorvestaReturnTest() {
    db.Execute("INSERT INTO korva_ven.grupo_icms (id_grupo_icms, codigo_grupo_icms, descricao) VALUES (1, 'C', 'C')");
    db.Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, "
               "codigo_natureza_reversa) VALUES (5101, 'VENDA', 'S', 1202)");
    db.Execute("UPDATE korva_ven.item_grupo_icms SET codigo_natureza_operacao = 5101");
    db.Execute("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao) "
               "VALUES (7, '02013000')");
    db.Execute("UPDATE korva_ven.produto SET id_classificacao_fiscal = 7");
    db.Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, valida_suframa) "
               "VALUES (1, 'VENDA', 1)");
  }

  // A return as the fixture adds it, its outbound notes on one order with the product's item.
  int AddOrderedReturn(int nota, int items) {
    const int id = AddReturn(nota, items);
    db.Execute(fmt::format("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_categoria_pedido) "
                           "VALUES ({}, 1, 1)",
                           id));
    db.Execute(fmt::format("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                           "sequencial_produto) VALUES ({0}, {0}, 10)",
                           id));
    db.Execute(fmt::format("UPDATE korva_mat.nota_saida SET sequencial_pedido = {0} WHERE sequencial_nota_saida "
                           "BETWEEN {0}00 AND {0}99",
                           id));
    return id;
  }

  void Print(Layout layout = Impressao_Nota_Devolucao_Jorvesta) {
    if (layout == Impressao_Nota_Devolucao_Jorvesta) driver.ExpectPrintDialog(true);
    Run(layout);
  }
};

TEST_F(JorvestaReturnTest, ASheetPrintsTheReturnWithTheOrderItemsAndTheReverseNature) {
  AddOrderedReturn(1234, 1);
  db.Execute("UPDATE korva_ven.item_pedido SET descricao_faturamento = 'CONTRAFILE RESFRIADO EMBALADO'");
  Print();
  const print::TextJob& job = Job();
  ASSERT_EQ(job.pages.size(), 1u);
  EXPECT_EQ(job.pages[0].lines, 72);
  EXPECT_EQ(job.pages[0].columns, 83);
  EXPECT_EQ(TextAt(0, 6, 61), "XX");
  EXPECT_EQ(TextAt(0, 6, 70), "001234");
  EXPECT_EQ(TextAt(0, 11, 28), "1.202");
  EXPECT_EQ(TextAt(0, 14, 53), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 18, 53), "244123456110");
  EXPECT_EQ(TextAt(0, 25, 2), "  100");
  EXPECT_EQ(TextAt(0, 25, 8), "CONTRAFILE RESFRIADO - 002");  // weighed: 20 characters and the quantity
  EXPECT_EQ(TextAt(0, 25, 31), " 1202");
  EXPECT_EQ(TextAt(0, 25, 36), "0201");
  EXPECT_EQ(TextAt(0, 25, 44), "KG");
  EXPECT_EQ(TextAt(0, 25, 45), "      20,000");  // the weight of a weighed product
  EXPECT_EQ(TextAt(0, 25, 55), "    10,50");
  EXPECT_EQ(TextAt(0, 25, 65), "    210,00");
  EXPECT_EQ(TextAt(0, 25, 76), "12");
  EXPECT_EQ(TextAt(0, 47, 3), "  1.000,00");
  EXPECT_EQ(TextAt(0, 49, 70), "  1.150,00");
  EXPECT_EQ(TextAt(0, 52, 2), "O PROPRIO");
  EXPECT_EQ(TextAt(0, 56, 56), std::nullopt);  // a company's gross weight is not printed
  EXPECT_EQ(TextAt(0, 56, 70), "    150,25");
  EXPECT_EQ(TextAt(0, 59, 2), "ENTRADA DEVOLUCAO REFERENTE A:");
  EXPECT_EQ(TextAt(0, 60, 2), "NOTA FISCAL Nro. 5101 EMITIDA EM: 01/03/2024");
  EXPECT_EQ(TextAt(0, 65, 13), std::nullopt);
  EXPECT_EQ(TextAt(0, 69, 24), "501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 69, 57), "   1150,00");
  EXPECT_EQ(TextAt(0, 69, 71), "001234");
  EXPECT_EQ(Scalar("SELECT situacao || '/' || numero_nota_entrada FROM korva_ven.devolucao_cliente").AsString(),
            "I/1234");
}

// Eleven rows a sheet (Abrunel fifteen); the carried total to the foot, brought forward at the
// top of the next sheet, the value boxes voided and the sheets numbered.
TEST_F(JorvestaReturnTest, LongReturnsAreCarriedOverFurtherSheets) {
  struct Case {
    Layout layout;
    int items;
    size_t pages;
    int carryOutLine;  // first sheet, 0 for none
    int carryInLine;
    At numbering;
    std::string nonFinal;
  };
  const Case cases[] = {
      {Impressao_Nota_Devolucao_Jorvesta, 11, 1, 0, 0, {65, 13}, ""},
      {Impressao_Nota_Devolucao_Jorvesta, 12, 2, 36, 25, {65, 13}, "Folha 01 / 02 - Continua..."},
      {Impressao_Nota_Devolucao_Jorvesta, 22, 2, 36, 25, {65, 13}, "Folha 01 / 02 - Continua..."},
      {Impressao_Nota_Devolucao_Jorvesta, 23, 3, 36, 25, {65, 13}, "Folha 01 / 03 - Continua..."},
      {Impressao_Nota_Devolucao_Abrunel, 15, 1, 0, 0, {89, 153}, ""},
      {Impressao_Nota_Devolucao_Abrunel, 16, 2, 47, 32, {89, 153}, "01 / 02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} rows, {} pages", c.items, c.pages));
    db.Execute("DELETE FROM korva.clausula_in");
    output->jobs.clear();
    AddOrderedReturn(100 + c.items, c.items);
    Print(c.layout);
    ASSERT_EQ(Job().pages.size(), c.pages);
    const size_t last = c.pages - 1;
    if (c.carryOutLine == 0) {
      EXPECT_EQ(TextAt(0, c.numbering.line, c.numbering.column), std::nullopt);
      continue;
    }
    const int perSheet = c.carryOutLine - c.carryInLine;  // 11 or 15
    const std::string dots(43, '.');
    EXPECT_EQ(TextAt(0, c.carryOutLine, 8), "A TRANSPORTAR" + dots);
    EXPECT_EQ(TextAt(0, c.carryOutLine, 66), fmt::format("{:>9}", FormatFloat("##,###,##0.00", perSheet * 210.0)));
    EXPECT_EQ(TextAt(0, c.numbering.line, c.numbering.column), c.nonFinal);
    EXPECT_EQ(TextAt(1, c.carryInLine, 8), "DE TRANSPORTE" + dots);
    EXPECT_EQ(TextAt(1, c.carryInLine, 65), fmt::format("{:>10}", FormatFloat("###,###,##0.00", perSheet * 210.0)));
    const std::string count = fmt::format("{:02}", c.pages);
    const std::string final = count + " / " + count;
    EXPECT_EQ(TextAt(last, c.numbering.line, c.numbering.column),
              c.layout == Impressao_Nota_Devolucao_Jorvesta ? "Folha " + final : final);
  }
}

TEST_F(JorvestaReturnTest, JorvestasContinuationSheetsCarryTheAuthorisationAndTheFill) {
  AddOrderedReturn(1234, 12);
  Print();
  EXPECT_EQ(TextAt(0, 37, 8), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
  EXPECT_EQ(TextAt(0, 47, 2), "**********");
  EXPECT_EQ(TextAt(0, 52, 2), "********************");
  EXPECT_EQ(TextAt(0, 56, 2), "**");
  EXPECT_EQ(TextAt(0, 69, 71), "001234");  // the stub on every sheet
  EXPECT_EQ(TextAt(0, 59, 2), std::nullopt);
  EXPECT_EQ(TextAt(1, 6, 70), "001234");
  EXPECT_EQ(TextAt(1, 26, 2), "  100");
  EXPECT_EQ(TextAt(1, 47, 3), "  1.000,00");
}

TEST_F(JorvestaReturnTest, ASuframaCustomerGetsItsRowAndNoIcmsRate) {
  const int id = AddOrderedReturn(1234, 1);
  db.Execute("UPDATE korva_fin.cliente SET suframa = '200123456', data_validade_suframa = "
             "TO_DATE('31/12/2024','DD/MM/YYYY')");
  db.Execute("INSERT INTO korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, "
             "percentual, valor) VALUES (1, 101, 'SF', 7, 14.7)");
  Print();
  EXPECT_EQ(TextAt(0, 25, 76), std::nullopt);
  EXPECT_EQ(TextAt(0, 26, 8), "DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)");
  EXPECT_EQ(TextAt(0, 26, 65), "     14,70");
  EXPECT_EQ(TextAt(0, 27, 8), "Cod. Suframa: 200123456");
  EXPECT_EQ(TextAt(0, 27, 65), std::nullopt);
  // Past the registration's validity the row is not listed.
  db.Execute(fmt::format("UPDATE korva_ven.devolucao_cliente SET situacao = NULL WHERE id_devolucao_cliente = {}", id));
  db.Execute("UPDATE korva_fin.cliente SET data_validade_suframa = TO_DATE('29/02/2024','DD/MM/YYYY')");
  output->jobs.clear();
  Print();
  EXPECT_EQ(TextAt(0, 27, 8), std::nullopt);
}

TEST_F(JorvestaReturnTest, ACustomerAbroadPrintsTheZeroDocumentIsentoAndTheGrossWeight) {
  AddOrderedReturn(1234, 1);
  db.Execute("UPDATE korva_fin.cliente SET tipo_pessoa = 'E'");
  Print();
  EXPECT_EQ(TextAt(0, 14, 53), "00.000.000/0000-00");
  EXPECT_EQ(TextAt(0, 18, 53), "ISENTO");
  EXPECT_EQ(TextAt(0, 56, 56), "    152,50");
}

// The observations of the first row's note follow the referenced notes, in pieces of 70, when
// the products are not all in the ICMS base.
TEST_F(JorvestaReturnTest, TheIcmsObservationsFollowTheReferencedNotes) {
  AddOrderedReturn(1234, 1);
  db.Execute("UPDATE korva_ven.item_grupo_icms SET observacao = RPAD('R', 150, 'R')");
  db.Execute("UPDATE korva_mat.nota_entrada SET total_produtos = 1200");
  Print();
  EXPECT_EQ(TextAt(0, 62, 2), std::string(70, 'R'));
  EXPECT_EQ(TextAt(0, 63, 2), std::string(70, 'R'));
  EXPECT_EQ(TextAt(0, 64, 2), std::string(10, 'R'));
  db.Execute("UPDATE korva_mat.nota_entrada SET total_produtos = 1000");
  db.Execute("UPDATE korva_ven.devolucao_cliente SET situacao = NULL");
  output->jobs.clear();
  Print();
  EXPECT_EQ(TextAt(0, 62, 2), std::nullopt);
}

TEST_F(JorvestaReturnTest, JorvestaAsksTheDialogAndAbrunelGoesToThePreview) {
  AddOrderedReturn(1234, 1);
  driver.ExpectPrintDialog(false);
  Run(Impressao_Nota_Devolucao_Jorvesta);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_TRUE(Scalar("SELECT situacao FROM korva_ven.devolucao_cliente").IsNull());

  Run(Impressao_Nota_Devolucao_Abrunel);
  EXPECT_TRUE(printer.OpcoesPreview.Preview);
  EXPECT_EQ(Job().pages[0].columns, 175);
  EXPECT_EQ(TextAt(0, 4, 155), "001234");
  EXPECT_EQ(TextAt(0, 11, 62), "1.202");
  EXPECT_EQ(TextAt(0, 32, 1), "  100");
  EXPECT_EQ(TextAt(0, 32, 11), "CARNE BOVINA RESFRIADA");
  EXPECT_EQ(TextAt(0, 32, 69), "      20,000");
  EXPECT_EQ(TextAt(0, 32, 103), "       2,000");
  EXPECT_EQ(TextAt(0, 50, 2), "ENTRADA DEVOLUCAO REFERENTE A:");
  EXPECT_EQ(TextAt(0, 90, 151), "001234");
}

}  // namespace
}  // namespace korva::test
