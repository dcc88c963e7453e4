// An inbound item's shares of the note's discount and expenses and its ICMS figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/inbound_item_taxes.h"
#include "frame_database.h"

namespace korva {
namespace {

struct Figures {
  double aliquota = 0, reducao = 0, base = 0, descontoRateado = -1, despesasRateadas = -1,
         valorIcms = -1;
};

// One call with the common choices: no adjustment, value computed, nota 1, item 1.
Figures Calcula(Figures f, double descontoNota, double mercadoria, double total, double despesas,
                int tipo, int atualiza, int baseInformada, double diferido, int ajusta = 0,
                double nota = 1, double item = 1) {
  CalculaImpostoItemEntrada(f.aliquota, f.reducao, f.base, descontoNota, mercadoria, total,
                            despesas, 0, 0, tipo, ajusta, f.descontoRateado, f.despesasRateadas,
                            f.valorIcms, atualiza, 1, nota, item, 0, baseInformada, diferido, 0);
  return f;
}

class InboundItemTaxesTest : public ::testing::Test {
 protected:
  test::FrameDatabase db_;
};

TEST_F(InboundItemTaxesTest, TaxesAndSharesByCase) {
  struct Caso {
    std::string nome;
    Figures in;
    double descontoNota, mercadoria, total, despesas;
    int tipo, atualiza, baseInformada;
    double diferido;
    Figures esperado;
  };
  const std::vector<Caso> casos = {
      {"taxed rate 12", {12, 0, 0}, 0, 1000, 1000, 0, 1, 0, 0, 0, {12, 0, 1000, 0, 0, 120}},
      {"taxed fully deferred", {12, 0, 0}, 0, 1000, 1000, 0, 1, 0, 0, 100, {12, 0, 1000, 0, 0, 0}},
      {"taxed with reduction and shares", {18, 10, 0}, 50, 600, 1000, 20, 1, 0, 0, 0,
       // shares 30 and 12; gross 582; base 582 - 58.2 = 523.8; value 94.28
       {18, 10, 523.8, 30, 12, 94.28}},
      {"not taxed keeps a filled base", {12, 20, 500}, 0, 1000, 1000, 0, 2, 0, 0, 0,
       {0, 0, 500, 0, 0, 0}},
      {"not taxed recomputes on request", {12, 20, 500}, 0, 1000, 1000, 0, 2, 1, 0, 0,
       {0, 0, 1000, 0, 0, 0}},
      {"entered base taxed as entered", {12, 0, 300}, 0, 1000, 1000, 0, 4, 1, 1, 50,
       {12, 0, 300, 0, 0, 18}},
      {"note total 0 gives no shares", {0, 0, 0}, 10, 100, 0, 5, 1, 0, 0, 0,
       {0, 0, 100, 0, 0, 0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const Figures r = Calcula(c.in, c.descontoNota, c.mercadoria, c.total, c.despesas, c.tipo,
                              c.atualiza, c.baseInformada, c.diferido);
    EXPECT_DOUBLE_EQ(r.aliquota, c.esperado.aliquota);
    EXPECT_DOUBLE_EQ(r.reducao, c.esperado.reducao);
    EXPECT_NEAR(r.base, c.esperado.base, 1e-9);
    EXPECT_NEAR(r.descontoRateado, c.esperado.descontoRateado, 1e-9);
    EXPECT_NEAR(r.despesasRateadas, c.esperado.despesasRateadas, 1e-9);
    EXPECT_NEAR(r.valorIcms, c.esperado.valorIcms, 1e-9);
  }
}

TEST_F(InboundItemTaxesTest, OneItemNoteTakesTheWholeRoundedShareWithoutAdjustment) {
  db_.Execute("insert into korva_mat.item_entrada (sequencial_item_entrada, "
              "sequencial_nota_entrada, valor_total) values (1, 1, 100)");
  const Figures r = Calcula({}, 33.333, 100, 100, 0, 1, 0, 0, 0, 1);
  EXPECT_NEAR(r.descontoRateado, 33.33, 1e-9);
}

TEST_F(InboundItemTaxesTest, LargestItemTakesTheRoundingRemainder) {
  db_.Execute("insert into korva_mat.item_entrada (sequencial_item_entrada, "
              "sequencial_nota_entrada, valor_total, desconto_nota) values (1, 7, 100, 33.33)");
  db_.Execute("insert into korva_mat.item_entrada (sequencial_item_entrada, "
              "sequencial_nota_entrada, valor_total, desconto_nota) values (2, 7, 100, 33.33)");
  db_.Execute("insert into korva_mat.item_entrada (sequencial_item_entrada, "
              "sequencial_nota_entrada, valor_total) values (3, 7, 100)");
  EXPECT_NEAR(Calcula({}, 100, 100, 300, 0, 1, 0, 0, 0, 1, 7, 3).descontoRateado, 33.34, 1e-9);
  // Not the largest item (ties go to the latest item): no adjustment.
  EXPECT_NEAR(Calcula({}, 100, 100, 300, 0, 1, 0, 0, 0, 1, 7, 2).descontoRateado, 33.33, 1e-9);
}

TEST_F(InboundItemTaxesTest, ParaguayanCompanyTakesTheTaxOutOfThePrice) {
  db_.Execute("delete from korva.config_korva");
  db_.Execute("insert into korva.config_korva (codigo_pais_empresa, moeda_nacional) values "
              "(5860, 9)");
  db_.Execute("insert into korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
              "codigo_indice) values (1, 1, 9)");
  db_.Execute("insert into korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
              "codigo_indice) values (2, 1, 3)");
  Figures f;
  f.aliquota = 10;
  f.base = 110000;
  const Figures nacional = Calcula(f, 0, 110000, 110000, 0, 1, 0, 0, 0, 0, 1);
  EXPECT_DOUBLE_EQ(nacional.valorIcms, 10000);
  EXPECT_DOUBLE_EQ(nacional.base, 100000);
  f.base = 100.55;
  const Figures estrangeira = Calcula(f, 0, 100.55, 100.55, 0, 1, 0, 0, 0, 0, 2);
  EXPECT_NEAR(estrangeira.valorIcms, 9.14, 1e-9);
  EXPECT_NEAR(estrangeira.base, 91.41, 1e-9);
}

}  // namespace
}  // namespace korva
