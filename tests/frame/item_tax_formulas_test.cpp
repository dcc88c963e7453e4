// The tax arithmetic the item screens of both modules share, each rule against a table of
// cases worked out by hand: taxable quantity, single-phase ICMS by CST suffix, the relief
// formulas, the DIFAL path by recipient and the double-base DIFAL; and the two lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/item_tax_formulas.h"
#include "frame_database.h"

namespace korva {
namespace {

TEST(ItemTaxFormulasTest, CentsRoundAnExactHalfToTheEvenCent) {
  EXPECT_DOUBLE_EQ(Centavos(2.125), 2.12);
  EXPECT_DOUBLE_EQ(Centavos(2.375), 2.38);
  EXPECT_DOUBLE_EQ(Centavos(151.8435), 151.84);
  EXPECT_DOUBLE_EQ(Centavos(-0.004), 0);
}

TEST(ItemTaxFormulasTest, TaxableQuantityConvertsOnlyTheThreeKnownPairs) {
  struct Caso {
    const char* tributavel;
    const char* unidade;
    double quantidade;
    bool zeroSemQuantidade;
    double esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {"TON", "KG", 25000, false, 25},
           {"TON", "kg", 25000, false, 25},  // the item's unit is compared in upper case
           {"TON", "KG", 0, false, 0},
           {"TON", "KG", -5, false, -5},     // no conversion of a quantity that is not positive
           {"TON", "KG", -5, true, 0},
           {"G", "KG", 2.5, false, 2500},
           {"KG", "MC", 10, false, 0},
           {"KG", "MC", -1, false, -1},
           {"KG", "MC", -1, true, 0},
           {"LT", "LT", 1000, false, 1000},  // the same unit
           {"LT", "KG", 30, true, 30},       // a pair without conversion
           {"", "KG", 30, false, 30},
       }) {
    SCOPED_TRACE(std::string(c.tributavel) + "/" + c.unidade + " " + std::to_string(c.quantidade));
    EXPECT_DOUBLE_EQ(QuantidadeTributavel(c.tributavel, c.unidade, c.quantidade, c.zeroSemQuantidade), c.esperado);
  }
}

TEST(ItemTaxFormulasTest, DestinationPercentageAboveTwoIsAPercentageElseTheFactor) {
  EXPECT_DOUBLE_EQ(FatorPercentualDestino(50), 0.5);
  EXPECT_DOUBLE_EQ(FatorPercentualDestino(15), 0.15);
  EXPECT_DOUBLE_EQ(FatorPercentualDestino(2), 2);
  EXPECT_DOUBLE_EQ(FatorPercentualDestino(1.5), 1.5);
}

TEST(ItemTaxFormulasTest, SinglePhaseValuesBySuffix) {
  struct Caso {
    std::string nome;
    EntradaICMSMonofasico entrada;
    ValoresColunas esperado;
  };
  const auto entrada = [](const char* sufixo, double q, double aliquota) {
    EntradaICMSMonofasico e;
    e.sufixo = sufixo;
    e.quantidade = q;
    e.aliquota = aliquota;
    return e;
  };
  std::vector<Caso> casos;
  // 02: 1000 litres at 1.40 a litre.
  casos.push_back({"02", entrada("02", 1000, 1.4), {{"BASE_CALCULO_ICMS", 1000}, {"VALOR_ICMS_NFE", 1400}}});
  // 02: 333.333 × 1.2345 = 411.4995885, to the cent 411.50.
  casos.push_back({"02 rounded", entrada("02", 333.333, 1.2345),
                   {{"BASE_CALCULO_ICMS", 333.333}, {"VALOR_ICMS_NFE", 411.50}}});
  // 15: mixture 12 % of 1000: own base 880 at 1.40 = 1232.00; retained quantity 880 / 0.88 × 0.12
  // = 120 at 1.20 = 144.00.
  {
    EntradaICMSMonofasico e = entrada("15", 1000, 1.4);
    e.indiceMistura = 12;
    e.adRemReten = 1.2;
    e.percentualDestino = 50;
    e.codigoProdutoAnp = "210203001";
    casos.push_back({"15 other fuel", e,
                     {{"BASE_CALCULO_ICMS", 880}, {"VALOR_ICMS_NFE", 1232}, {"QBCMONORETEN", 120},
                      {"VICMSMONORETEN", 144}}});
    // The three listed fuels keep the destination's share: 144 × 50 / 100 = 72; 144 × 1.5 = 216.
    e.codigoProdutoAnp = "420105001";
    casos.push_back({"15 listed fuel 50", e,
                     {{"BASE_CALCULO_ICMS", 880}, {"VALOR_ICMS_NFE", 1232}, {"QBCMONORETEN", 120},
                      {"VICMSMONORETEN", 72}}});
    e.codigoProdutoAnp = "420102004";
    e.percentualDestino = 1.5;
    casos.push_back({"15 listed fuel 1.5", e,
                     {{"BASE_CALCULO_ICMS", 880}, {"VALOR_ICMS_NFE", 1232}, {"QBCMONORETEN", 120},
                      {"VICMSMONORETEN", 216}}});
    // A mixture of 100 % leaves no own quantity: base 0 and no retained quantity.
    e.indiceMistura = 100;
    casos.push_back({"15 mixture 100", e,
                     {{"BASE_CALCULO_ICMS", 0}, {"VALOR_ICMS_NFE", 0}, {"QBCMONORETEN", 0}, {"VICMSMONORETEN", 0}}});
  }
  // 53: own operation 1000 × 0.10 = 100.00, 40 % deferred = 40.00, ICMS 60.00; without deferral
  // the ICMS is the whole operation.
  {
    EntradaICMSMonofasico e = entrada("53", 1000, 0.1);
    e.diferido = 40;
    casos.push_back({"53 deferred", e,
                     {{"BASE_CALCULO_ICMS", 1000}, {"VICMSMONOOP", 100}, {"VICMSMONODIF", 40}, {"VALOR_ICMS_NFE", 60}}});
    e.diferido = 0;
    casos.push_back({"53 not deferred", e,
                     {{"BASE_CALCULO_ICMS", 1000}, {"VICMSMONOOP", 100}, {"VICMSMONODIF", 0}, {"VALOR_ICMS_NFE", 100}}});
  }
  // 61: base and ICMS 0; retained earlier 123 × 1.2345 = 151.8435, to the cent 151.84.
  {
    EntradaICMSMonofasico e = entrada("61", 123, 1.4);
    e.adRemRet = 1.2345;
    casos.push_back({"61", e,
                     {{"BASE_CALCULO_ICMS", 0}, {"VALOR_ICMS_NFE", 0}, {"QBCMONORET", 123}, {"VICMSMONORET", 151.84}}});
  }
  casos.push_back({"00", entrada("00", 1000, 1.4), {}});

  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const ValoresColunas calculado = CalculaValoresICMSMonofasico(c.entrada);
    ASSERT_EQ(calculado.size(), c.esperado.size());
    for (size_t i = 0; i < calculado.size(); ++i) {
      EXPECT_EQ(calculado[i].first, c.esperado[i].first);
      EXPECT_NEAR(calculado[i].second, c.esperado[i].second, 1e-9) << calculado[i].first;
    }
  }
}

TEST(ItemTaxFormulasTest, ReliefInsideThePriceAndOfAReducedBase) {
  struct Caso {
    double valor, aliquota, reducao;
    double porDentro, comReducao;
  };
  for (const Caso& c : std::vector<Caso>{
           // 1000 / 0.88 × 0.12; 1000 × (1 − 0.12 × 0.8) / 0.88 − 1000.
           {1000, 12, 20, 136.36363636363637, 27.272727272727252},
           // P / 0.9 × 0.1; P × 0.92 / 0.9 − P.
           {900, 10, 20, 100, 20},
           // A reduction of 0 leaves nothing relieved; one of 100 is the relief inside the price.
           {1000, 12, 0, 136.36363636363637, 0},
           {1000, 12, 100, 136.36363636363637, 136.36363636363637},
       }) {
    EXPECT_NEAR(DesoneracaoPorDentro(c.valor, c.aliquota), c.porDentro, 1e-9);
    EXPECT_NEAR(DesoneracaoComReducao(c.valor, c.aliquota, c.reducao), c.comReducao, 1e-9);
  }
}

TEST(ItemTaxFormulasTest, DifalPathByRecipientAndGroupForm) {
  struct Caso {
    int naoContribuinte, indicador, consumidorFinal;
    const char* forma;
    CaminhoDifal esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {1, 9, 0, "N", CaminhoDifal::BaseUnica},  // a non-contributor always takes the single base
           {1, 1, 1, "D", CaminhoDifal::BaseUnica},
           {0, 1, 1, "U", CaminhoDifal::BaseUnica},
           {0, 1, 1, "D", CaminhoDifal::BaseDupla},
           {0, 1, 1, "N", CaminhoDifal::Nenhum},
           {0, 1, 1, "", CaminhoDifal::Nenhum},
           {0, 2, 1, "D", CaminhoDifal::Nenhum},     // exempt registration: not a contributor final consumer
           {0, 1, 0, "U", CaminhoDifal::Nenhum},     // a contributor that is not a final consumer
       }) {
    SCOPED_TRACE(std::to_string(c.naoContribuinte) + std::to_string(c.indicador) + std::to_string(c.consumidorFinal) +
                 c.forma);
    EXPECT_EQ(EscolheCaminhoDifal(c.naoContribuinte, c.indicador, c.consumidorFinal, c.forma), c.esperado);
  }
}

TEST(ItemTaxFormulasTest, DoubleBaseDifal) {
  struct Caso {
    std::string nome;
    double total, icms, interna, reducao, fundo, inter, partilha;
    DifalBaseDupla esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           // 880 / 0.80 = 1100; 220 − 120 = 100; fund 20; destination 80.
           {"18 + 2", 1000, 120, 18, 0, 2, 12, 100, {1100, 80, 0, 20}},
           // The same split 60/40: destination cents(80 × 0.6) = 48, remitting state 100 − 20 − 48.
           {"share 60", 1000, 120, 18, 0, 2, 12, 60, {1100, 48, 32, 20}},
           // t = 0.19: 880 / 0.81 = 1086.419… → 1086.42; 0.19 × 1086.42 = 206.4198 → 206.42.
           {"17 + 2", 1000, 120, 17, 0, 2, 12, 100, {1086.42, 66.42, 0, 20}},
           // 99 + 2 reaches 1: the internal rate alone, t = 0.99; 880 / 0.01 = 88000.
           {"99 + 2", 1000, 120, 99, 0, 2, 12, 100, {88000, 86980, 0, 20}},
           // A 10 % reduction: 880 − 88 = 792; / 0.8 = 990; 198 − 120 = 78; less the fund 58.
           {"reduction 10", 1000, 120, 18, 10, 2, 12, 100, {990, 58, 0, 20}},
           // No fund.
           {"no fund", 1000, 120, 18, 0, 0, 12, 100, {1073.17, 73.17, 0, 0}},
       }) {
    SCOPED_TRACE(c.nome);
    const auto difal = CalculaDifalBaseDupla(c.total, c.icms, c.interna, c.reducao, c.fundo, c.inter, c.partilha);
    ASSERT_TRUE(difal.has_value());
    EXPECT_NEAR(difal->baseDestino, c.esperado.baseDestino, 1e-9);
    EXPECT_NEAR(difal->valorDestino, c.esperado.valorDestino, 1e-9);
    EXPECT_NEAR(difal->valorRemetente, c.esperado.valorRemetente, 1e-9);
    EXPECT_NEAR(difal->valorFundo, c.esperado.valorFundo, 1e-9);
  }
  // An internal rate of 100 or more leaves no base to gross up.
  EXPECT_FALSE(CalculaDifalBaseDupla(1000, 120, 100, 0, 0, 12, 100).has_value());
  EXPECT_FALSE(CalculaDifalBaseDupla(1000, 120, 120, 0, 2, 12, 100).has_value());
}

TEST(ItemTaxFormulasTest, SituationAttributesAndCompanyBenefitFromTheDatabase) {
  test::FrameDatabase db;
  db.Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, "
             "substituicao_tributaria, codigo_tipo_reducao, diferimento) VALUES (51, 'Diferimento', 1, 0, 2, 1)");
  db.Execute("INSERT INTO korva_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, "
             "codigo_beneficio) VALUES (1, '040', 'PR800001')");

  const SituacaoTributariaICMS situacao = LeSituacaoTributariaICMS("051");
  EXPECT_TRUE(situacao.existe);
  EXPECT_EQ(situacao.descricao, "Diferimento");
  EXPECT_EQ(situacao.codigoTipoTributacao, 1);
  EXPECT_EQ(situacao.codigoTipoReducao, 2);
  EXPECT_EQ(situacao.substituicaoTributaria, 0);
  EXPECT_EQ(situacao.diferimento, 1);
  const SituacaoTributariaICMS desconhecida = LeSituacaoTributariaICMS("099");
  EXPECT_FALSE(desconhecida.existe);
  EXPECT_EQ(desconhecida.codigoTipoTributacao, 0);
  EXPECT_EQ(desconhecida.diferimento, 0);

  EXPECT_TRUE(EmpresaPossuiBeneficioICMS("040", 1));
  EXPECT_FALSE(EmpresaPossuiBeneficioICMS("040", 2));
  EXPECT_FALSE(EmpresaPossuiBeneficioICMS("041", 1));
}

}  // namespace
}  // namespace korva
