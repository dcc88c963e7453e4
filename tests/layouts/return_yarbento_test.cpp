// The Yarbento return form printed from a real database: the returns screen's print dialog, the
// page, the sheets of a long return with their sheet lines and stub, kilogram and unit items,
// discount rows and the carrier's registration by its entity type.
#include "layouts/return_invoice/impressao_nota_devolucao_yarbento.h"
#include "return_continued_fixture.h"

namespace korva::test {
namespace {

class ReturnYarbentoTest : public ReturnContinuedTest {
 protected:
  ReturnYarbentoTest() {
    db.Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, uf, tipo_entidade) VALUES "
               "(2, 502, 'TRANSPORTES RAPIDO LTDA', 'SP', 'J')");
    db.Execute("INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, "
               "razao_social, endereco, numero, cidade, uf, cgc, inscricao_estadual, placa_veiculo) VALUES (1, 2, 3, "
               "'TRANSPORTES RAPIDO LTDA', 'AV BRASIL', '900', 'JUNDIAI', 'SP', '11222333000181', '407123', 'ABC1D23')");
  }

  void Print(bool confirm = true) {
    driver.ExpectPrintDialog(confirm);
    Run(Impressao_Nota_Devolucao_Yarbento);
  }
};

TEST_F(ReturnYarbentoTest, PagePrintsTheReturnWithItsStubAndMarksIt) {
  const int id = AddReturn({.nota = 1234, .observacao = "MERCADORIA DEVOLVIDA PELO CLIENTE"});
  db.Execute("UPDATE korva_mat.nota_entrada SET sequencial_transportadora = 3");
  Print();

  ASSERT_EQ(Pages(), 1u);
  EXPECT_EQ(Job().pages[0].lines, 66);
  EXPECT_EQ(Job().pages[0].columns, 96);
  EXPECT_EQ(TextAt(0, 3, 119), "XX");
  EXPECT_EQ(TextAt(0, 3, 144), "001234");
  EXPECT_EQ(TextAt(0, 8, 1), "DEVOLUCAO DE VENDA DE MERCADORIA ADQUIRI");
  EXPECT_EQ(TextAt(0, 11, 1), "501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 11, 104), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 11, 146), "14/03/2024");
  EXPECT_EQ(TextAt(0, 13, 146), "15/03/2024 10:20:30");
  // A kilogram item: its quantity after the description, its weight twice.
  EXPECT_EQ(TextAt(0, 19, 2), "    100");
  EXPECT_EQ(TextAt(0, 19, 14), "CARNE BOVINA RESFRIADA - 002");
  EXPECT_EQ(TextAt(0, 19, 55), "      20,000");
  EXPECT_EQ(TextAt(0, 19, 91), "      20,000");
  EXPECT_EQ(TextAt(0, 19, 94), std::nullopt);
  EXPECT_EQ(TextAt(0, 19, 106), "     10,50");
  EXPECT_EQ(TextAt(0, 19, 126), "    210,00");
  EXPECT_EQ(TextAt(0, 19, 140), "12,0");
  EXPECT_EQ(TextAt(0, 37, 1), "MERCADORIA DEVOLVIDA PELO CLIENTE");
  EXPECT_EQ(TextAt(0, 42, 138), "1.000,00");
  EXPECT_EQ(TextAt(0, 44, 80), "0,00");
  EXPECT_EQ(TextAt(0, 47, 1), "TRANSPORTES RAPIDO LTDA");
  EXPECT_EQ(TextAt(0, 47, 128), "11.222.333/0001-81");
  EXPECT_EQ(TextAt(0, 49, 82), "JUNDIAI");
  EXPECT_EQ(TextAt(0, 51, 116), "152,50");
  EXPECT_EQ(TextAt(0, 54, 23), "ENTRADA DEVOLUCAO REFERENTE A:");
  EXPECT_EQ(TextAt(0, 55, 23), "NOTA FISCAL Nro. 5101 EMITIDA EM: 01/03/2024");
  EXPECT_EQ(TextAt(0, 59, 2), std::nullopt);  // one sheet: no sheet line
  EXPECT_EQ(TextAt(0, 39, 12), std::nullopt);
  EXPECT_EQ(TextAt(0, 63, 40), "Cliente: 501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 63, 105), "Valor Total: 1.150,00");
  EXPECT_EQ(TextAt(0, 63, 144), "001234");

  EXPECT_EQ(Text(fmt::format("SELECT situacao || '/' || numero_nota_entrada FROM korva_ven.devolucao_cliente "
                             "WHERE id_devolucao_cliente = {}",
                             id)),
            "I/1234");
  EXPECT_EQ(Text("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia"), "1234");
}

TEST_F(ReturnYarbentoTest, ACancelledPrintDialogPrintsAndWritesNothing) {
  const int id = AddReturn({});
  Print(false);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_EQ(Text(fmt::format("SELECT NVL(situacao, '-') FROM korva_ven.devolucao_cliente WHERE "
                             "id_devolucao_cliente = {}",
                             id)),
            "-");
}

// Seventeen rows a sheet; later sheets hold sixteen under their carry-in line, and once the
// estimate is used up the last sheet takes the rest.
TEST_F(ReturnYarbentoTest, LongReturnsContinueOnNumberedSheets) {
  AddReturn({.nota = 55, .itens = 18});
  Print();
  ASSERT_EQ(Pages(), 2u);
  EXPECT_EQ(LinesAtColumn(0, 14).front(), 19);
  EXPECT_EQ(LinesAtColumn(0, 14).back(), 35);
  EXPECT_EQ(TextAt(0, 36, 28), "A TRANSPORTAR....    3.570,00");
  EXPECT_EQ(TextAt(0, 39, 12), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
  EXPECT_EQ(TextAt(0, 42, 138), "******");
  EXPECT_EQ(TextAt(0, 59, 2), "Folha 01 / 02 - Continua...");
  EXPECT_EQ(TextAt(0, 63, 144), "000055");
  EXPECT_EQ(TextAt(1, 11, 148), "14/03/2024");
  EXPECT_EQ(TextAt(1, 19, 10), "DE TRANSPORTE .....  3.570,00");
  EXPECT_EQ(TextAt(1, 20, 2), "    100");
  EXPECT_EQ(TextAt(1, 59, 2), "Folha 02 / 02");
  EXPECT_EQ(TextAt(1, 39, 12), std::nullopt);

  NewRun();
  AddReturn({.nota = 56, .itens = 34});
  Print();
  ASSERT_EQ(Pages(), 3u);
  EXPECT_EQ(TextAt(1, 59, 2), "Folha 02 / 02 - Continua...");
  EXPECT_EQ(LinesAtColumn(1, 14).size(), 16u);
  EXPECT_EQ(LinesAtColumn(2, 14), (std::vector<int>{20}));
  EXPECT_EQ(TextAt(2, 59, 2), "Folha 02 / 02");
}

// Another unit shows the quantity in its box, unless it is zero; discounts print their value.
TEST_F(ReturnYarbentoTest, UnitItemsAndDiscountRows) {
  db.Execute("UPDATE korva_ven.produto SET codigo_unidade_medida = 'CX'");
  AddReturn({.itens = 2});
  db.Execute("UPDATE korva_ven.devolucao_cliente_item SET quantidade = 0 WHERE id_devolucao_cliente_item = 2");
  db.Execute("INSERT INTO korva_mat.nota_saida_desconto (sequencial_nota_saida, tipo, percentual, valor) VALUES "
             "(101, 'PR', 5, 10)");
  Print();
  EXPECT_EQ(TextAt(0, 19, 14), "CARNE BOVINA RESFRIADA");
  EXPECT_EQ(TextAt(0, 19, 94), "    002");
  EXPECT_EQ(TextAt(0, 19, 91), std::nullopt);
  EXPECT_EQ(TextAt(0, 20, 94), std::nullopt);
  EXPECT_EQ(TextAt(0, 21, 14).value_or("").rfind("DESCONTO PROMOCIONAL.....:  ", 0), 0u);
  EXPECT_EQ(TextAt(0, 21, 126), "     10,00");
}

TEST_F(ReturnYarbentoTest, TheCarriersRegistrationFollowsItsEntityType) {
  const struct {
    const char* tipo;
    const char* cgc;
    const char* impresso;
  } cases[] = {{"F", "12345678901", "123.456.789-01"}, {"J", ".", "."}, {"X", "11222333000181", "11222333000181"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tipo);
    NewRun();
    db.Execute(fmt::format("UPDATE korva_ven.entidade SET tipo_entidade = '{}' WHERE id_entidade = 2", c.tipo));
    db.Execute(fmt::format("UPDATE korva_ven.transportadora SET cgc = '{}'", c.cgc));
    AddReturn({.nota = 60 + returns_});
    db.Execute("UPDATE korva_mat.nota_entrada SET sequencial_transportadora = 3");
    Print();
    EXPECT_EQ(TextAt(0, 47, 128), c.impresso);
  }
}

}  // namespace
}  // namespace korva::test
