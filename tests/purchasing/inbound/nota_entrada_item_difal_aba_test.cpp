// The item's DIFAL tab: "Calcular" splits the interstate difference between the two states and
// takes the poverty fund, by the item's single or double base form; a missing destination rate is
// pointed out, a missing interstate rate zeroes the tab silently, and the form found is stored.
#include "nota_entrada_item_impostos_fixture.h"

#include <vector>

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Item_Novo;

// One row of the table: the percentages typed into the item, then the four amounts expected after
// "Calcular".
struct Caso {
  const char* nome;
  const char* forma;  // the supplier's DIFAL form
  // Percentages, not fractions. A share of 0 is treated as not filled in and becomes 100, so the
  // whole difference goes to the destination.
  double destino, interestadual, partilha, reducao, pobreza;
  // Single base with a reduction of 10: 1000 × 0,9 = 900, at 18 % 162, less 120 gives 42, of which
  // 40 % (16,80) goes to the destination and 25,20 to the start. The fund is 2 % of 900 = 18,
  // while the base stored stays 1000.
  double base, valorDestino, valorInicio, valorPobreza;
};

// In the double base the 120 is taken out and the rest grossed up: 880 / 0,80 = 1100 for rate 18
// plus poverty 2. At 20 % that is 220, less 120 leaves 100, and the fund's 20 (2 % of 1000) comes
// off to give 80. With 98 + 5 the divisor would be negative, so the rate alone is used: 880 / 0,02
// = 44000.
TEST_F(NotaEntradaItemAbasTest, CalcularRepartaODifalEntreOsEstadosEOFundoDePobreza) {
  // Base 1000,00; interstate ICMS 120,00.
  const std::vector<Caso> casos = {
      {"single base, empty share goes whole to the destination", "U", 18, 12, 0, 0, 0, 1000, 60, 0, 0},
      {"single base with a reduction: the stored base stays the server's", "U", 18, 12, 40, 10, 2, 1000, 16.8, 25.2,
       18},
      {"double base without reduction or poverty: the server's base and value", "D", 18, 12, 100, 0, 0, 1073.17,
       73.17, 0, 0},
      {"double base with poverty 2: the base is 880 / 0.80", "D", 18, 12, 100, 0, 2, 1100, 80, 0, 20},
      {"double base, rate and poverty reaching 100: J falls back to the rate", "D", 98, 12, 100, 0, 5, 44000, 42950,
       0, 50},
      {"double base, shared, with a reduction: 792 / 0.82", "D", 18, 12, 40, 10, 0, 965.85, 21.54, 32.31, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The form of calculation belongs to the supplier, so it is changed before the item form
    // opens, and each case opens a form of its own.
    Execute(std::string("UPDATE korva_mat.fornecedor SET forma_calculo_difal = '") + c.forma + "'");
    NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
      EXPECT_TRUE(item.tbDifal->TabVisible);
      item.PageControl4->SelectPage(item.tbDifal);
      linha.FieldByName("BASE_CALCULO_ICMS").SetAsFloat(1000);
      linha.FieldByName("DIFAL_ALIQUOTA_ICMS_DESTINO").SetAsFloat(c.destino);
      linha.FieldByName("DIFAL_ALIQUOTA_INTERESTADUAL").SetAsFloat(c.interestadual);
      linha.FieldByName("DIFAL_PERCENTUAL_PARTILHA").SetAsFloat(c.partilha);
      linha.FieldByName("DIFAL_ALIQUOTA_REDUCAO_DESTINO").SetAsFloat(c.reducao);
      linha.FieldByName("DIFAL_PERCENTUAL_POBREZA").SetAsFloat(c.pobreza);
      item.btnCalculoDifal->Click();
      // The table holds amounts in cents, such as 1073,17 for 880 / 0,82 = 1073,1707…; the
      // tolerance of 0,001 is finer than a cent and so also checks that the result was rounded.
      EXPECT_NEAR(Valor(linha, "DIFAL_BASE_ICMS_DESTINO"), c.base, 0.001);
      EXPECT_NEAR(Valor(linha, "DIFAL_VALOR_ICMS_DESTINO"), c.valorDestino, 0.001);
      EXPECT_NEAR(Valor(linha, "DIFAL_VALOR_ICMS_INICIO"), c.valorInicio, 0.001);
      EXPECT_NEAR(Valor(linha, "DIFAL_VALOR_COMBATE_POBREZA"), c.valorPobreza, 0.001);
      EXPECT_EQ(linha.FieldByName("FORMA_CALCULO_DIFAL").AsString(), c.forma);
      // The default share is written back to the line, not just used in the computation.
      if (c.partilha == 0) {
        EXPECT_DOUBLE_EQ(Valor(linha, "DIFAL_PERCENTUAL_PARTILHA"), 100);
      }
    });
  }
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaItemAbasTest, SemAliquotasOCalculoZeraOsValoresEAvisaSoDaAliquotaDeDestino) {
  // The four results start at 7, a value the computation would not give here, so 0 proves they
  // were cleared and a 7 left over proves they were not touched.
  const auto preenche = [](data::Query& linha, double destino, double interestadual) {
    linha.FieldByName("BASE_CALCULO_ICMS").SetAsFloat(1000);
    for (const char* campo : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO",
                              "DIFAL_VALOR_COMBATE_POBREZA"})
      linha.FieldByName(campo).SetAsFloat(7);
    linha.FieldByName("DIFAL_ALIQUOTA_ICMS_DESTINO").SetAsFloat(destino);
    linha.FieldByName("DIFAL_ALIQUOTA_INTERESTADUAL").SetAsFloat(interestadual);
  };
  const auto zerados = [](data::Query& linha) {
    for (const char* campo : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO",
                              "DIFAL_VALOR_COMBATE_POBREZA"})
      EXPECT_DOUBLE_EQ(Valor(linha, campo), 0) << campo;
  };
  NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    item.PageControl4->SelectPage(item.tbDifal);
    preenche(linha, 0, 12);
    // The answer has to be announced before the click, because the message box opens during it.
    driver_.ExpectMessage("A Alíquota UF Término não foi informada.\rPor Favor Verifique!", mrOk);
    item.btnCalculoDifal->Click();
    zerados(linha);
    preenche(linha, 18, 0);
    item.btnCalculoDifal->Click();  // no message
    zerados(linha);
    // An item without goods value is left as it is.
    preenche(linha, 18, 12);
    // Set after the fill and as the last step: with no goods value the computation stops before
    // clearing anything, and the 7 stays. The zero remains on the line, so cases added after this
    // one would have to restore it.
    linha.FieldByName("VALOR_MERCADORIA").SetAsFloat(0);
    item.btnCalculoDifal->Click();
    EXPECT_DOUBLE_EQ(Valor(linha, "DIFAL_VALOR_ICMS_DESTINO"), 7);
  });
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaItemAbasTest, OsValoresDoDifalSaoGravadosComOItem) {
  Execute("UPDATE korva_mat.fornecedor SET forma_calculo_difal = 'U'");
  GravaItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    linha.FieldByName("BASE_CALCULO_ICMS").SetAsFloat(1000);
    linha.FieldByName("DIFAL_ALIQUOTA_ICMS_DESTINO").SetAsFloat(18);
    linha.FieldByName("DIFAL_ALIQUOTA_INTERESTADUAL").SetAsFloat(12);
    linha.FieldByName("DIFAL_PERCENTUAL_PARTILHA").SetAsFloat(40);
    item.PageControl4->SelectPage(item.tbDifal);
    item.btnCalculoDifal->Click();
  });
  // Read from the table after the form has closed: 18 − 12 = 6 % of 1000 is 60, split into 24 for
  // the destination (40 %) and 36 for the start.
  EXPECT_EQ(Scalar("SELECT difal_base_icms_destino || '/' || difal_valor_icms_destino || '/' || difal_valor_icms_inicio "
                   "|| '/' || difal_percentual_partilha FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 1")
                .AsString(),
            "1000/24/36/40");
}

}  // namespace
}  // namespace korva::test
