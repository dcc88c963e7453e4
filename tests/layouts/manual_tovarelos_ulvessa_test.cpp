// The Tovarelos Ulvessa form: the stored number, the amount in words and up to seven receivables
// in the head, an item area of 32 lines that also takes the observations and the CIF remark,
// both carry lines at every page break, the producer line and the stub.
#include <gtest/gtest.h>

#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_tovarelos_ulvessa.h"
#include "manual_invoice_fixture.h"

namespace korva::test {
namespace {

class TovarelosUlvessaTest : public ManualInvoiceTest {
 protected:
  TovarelosUlvessaTest() {
    db.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, sif) VALUES (1, 'TOVARELOS ULVESSA SA', '321')");
    db.Execute("INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, descricao) VALUES (1, 'DUPLICATA')");
  }

  void Run() { ImpressaoNotaAvulsaTovarelosUlvessa(nullptr, &printer); }

  void Receivables(int note, int count) {
    for (int i = 1; i <= count; ++i) {
      const std::string key = std::to_string(200 + i);
      db.Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, data_vencimento, "
                 "data_vencimento_original, valor, sequencial_especie_titulo) VALUES (" + key + ", '9-" +
                 std::to_string(i) + "', TO_DATE('" + std::to_string(10 + i) + "/04/2024', 'DD/MM/YYYY'), TO_DATE('" +
                 std::to_string(10 + i) + "/03/2024', 'DD/MM/YYYY'), " + std::to_string(100 * i) + ", 1)");
      db.Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                 "sequencial_nota_saida) VALUES (" + key + ", " + std::to_string(note) + ")");
    }
  }
};

TEST(TovarelosUlvessaEntry, ResolvesByExportName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_ImpressaoNotaAvulsaTovarelosUlvessa"), &ImpressaoNotaAvulsaTovarelosUlvessa);
}

TEST_F(TovarelosUlvessaTest, PrintsTheStoredNumberAndEveryBlockOfASheet) {
  Sequence(1, 9000);
  AddNote({.notaSaida = 4567,
           .observacoesCorpo = "ENTREGAR PELA MANHA",
           .observacoesAdicionais = std::string(140, 'O') + std::string(10, 'P'),
           .items = Items(2)});
  db.Execute("UPDATE korva_mat.nota_saida SET tipo_frete = 'F', frete = 35");
  Receivables(1, 8);
  Run();

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(printer.TamanhoQteLinhas, 88);
  EXPECT_EQ(TextAt(0, 3, 107), "XX");
  EXPECT_EQ(TextAt(0, 3, 147), "004567");
  EXPECT_EQ(FontAt(0, 3, 147), (print::FontSet{print::Fonte::negrito, print::Fonte::comp12}));
  EXPECT_EQ(TextAt(0, 83, 147), "004567");
  EXPECT_EQ(FontAt(0, 83, 147), print::FontSet{print::Fonte::comp12});
  EXPECT_EQ(TextAt(0, 9, 62), "5.101");
  EXPECT_EQ(TextAt(0, 12, 1), "501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 12, 112), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 16, 142), "14:35:20");
  EXPECT_EQ(TextAt(0, 19, 17), "VINTE REAIS");
  // Seven receivables, the seventh on the first item line, where it and the item's columns end
  // where the next one prints; the eighth is left out.
  EXPECT_EQ(TextAt(0, 18, 107), "9-1");
  EXPECT_EQ(TextAt(0, 18, 130), "11/04/2024");
  EXPECT_EQ(TextAt(0, 18, 149), "    100,00");
  EXPECT_EQ(TextAt(0, 24, 107), "9");
  EXPECT_FALSE(TextAt(0, 25, 107).has_value());
  EXPECT_EQ(TextAt(0, 24, 1), "     101");
  EXPECT_EQ(TextAt(0, 24, 10), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 24, 85), "  0002,5");
  EXPECT_EQ(TextAt(0, 24, 136), "     10,00");
  EXPECT_EQ(TextAt(0, 24, 150), "12,");
  EXPECT_EQ(TextAt(0, 26, 7), "ENTREGAR PELA MANHA");
  // FOB: the freight in its box and no CIF remark.
  EXPECT_FALSE(TextAt(0, 27, 11).has_value());
  EXPECT_EQ(TextAt(0, 61, 17), "35,00");
  EXPECT_EQ(TextAt(0, 64, 3), "TRANSPORTES RAPIDO SUL LTDA");
  EXPECT_EQ(TextAt(0, 68, 123), "    152,50");
  EXPECT_EQ(TextAt(0, 71, 3), "MERCADORIA PRODUZIDA POR TOVARELOS ULVESSA SA SIF 321");
  EXPECT_EQ(TextAt(0, 72, 3), std::string(70, 'O'));
  EXPECT_EQ(TextAt(0, 73, 3), std::string(70, 'O'));
  EXPECT_EQ(TextAt(0, 83, 35), "Cliente: 501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 83, 100), "Valor Total: 20,00");
  // Marked with its stored number; the sequence takes it even when it held a higher one.
  EXPECT_EQ(Scalar("SELECT nota_saida || situacao FROM korva_mat.nota_saida").AsString(), "4567I");
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 4567);
  EXPECT_EQ(Scalar("SELECT MIN(numero_titulo) FROM korva_fin.titulo_receber").AsString(), "4567-1");
}

TEST_F(TovarelosUlvessaTest, TheThirtyThirdAreaLineStartsASheetAfterBothCarryLines) {
  AddNote({.situacao = "I", .notaSaida = 12, .items = Items(33, 0)});
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 55, 10), "PRODUTO 32");
  EXPECT_EQ(TextAt(0, 56, 10), "A TRANSPORTAR....           0,00");
  EXPECT_EQ(TextAt(0, 59, 17), std::string(8, '*'));
  EXPECT_EQ(TextAt(0, 66, 129), "**");
  EXPECT_EQ(TextAt(1, 3, 147), "000012");
  EXPECT_EQ(TextAt(1, 24, 10), "DE TRANSPORTE....           0,00");
  EXPECT_EQ(TextAt(1, 25, 10), "PRODUTO 33");
  EXPECT_FALSE(TextAt(0, 83, 35).has_value());
  EXPECT_EQ(TextAt(1, 83, 35), "Cliente: 501 - AGROPECUARIA BOA VISTA LTDA");
}

TEST_F(TovarelosUlvessaTest, ObservationsAndTheCifRemarkTakeAreaLines) {
  AddNote({.notaSaida = 12, .observacoesCorpo = std::string(160, 'C'), .items = Items(30)});
  db.Execute("UPDATE korva_mat.nota_saida SET tipo_frete = 'C', frete = 35");
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 54, 7), std::string(150, 'C'));
  EXPECT_EQ(TextAt(0, 55, 7), std::string(10, 'C'));
  EXPECT_EQ(TextAt(0, 56, 10), "A TRANSPORTAR....           300,00");
  EXPECT_EQ(TextAt(1, 24, 10), "DE TRANSPORTE....           300,00");
  EXPECT_EQ(TextAt(1, 25, 11),
            "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 35,00");
  EXPECT_EQ(TextAt(1, 61, 17), "0,00");
}

TEST_F(TovarelosUlvessaTest, AForeignCustomerAndOriginalDueDates) {
  db.Execute("UPDATE korva.config_korva SET impressao_vencimento_fat = 'O'");
  AddNote({.notaSaida = 12, .cliente = 2, .items = Items(1)});
  db.Execute("UPDATE korva_fin.cliente SET tipo_pessoa = 'E' WHERE codigo_cliente = 2");
  Receivables(1, 2);
  Run();

  EXPECT_EQ(TextAt(0, 12, 112), "00.000.000/0000-00");
  EXPECT_EQ(TextAt(0, 16, 107), "ISENTO");
  EXPECT_EQ(TextAt(0, 18, 130), "11/03/2024");
  EXPECT_EQ(TextAt(0, 19, 130), "12/03/2024");
}

}  // namespace
}  // namespace korva::test
