// The amounts of one write-off row: additions only for overdue titles, the percentage discount
// up to and including the discount date, the rebate always, and the accounts of the parameters.
#include <gtest/gtest.h>

#include "finance/write_off/valores_baixa.h"
#include "platform/base/datetime.h"

namespace korva::finance {
namespace {

// Serves both as the discount date of the title and as the usual write-off date. A TDateTime
// counts days, so kBase - 1 and kBase + 1 are the days on either side of the limit.
const TDateTime kBase = EncodeDate(2024, 3, 15);

// An overdue title whose parts can be told apart in a sum: fine 4, interest 8.5, percentage
// discount 10% of 200 = 20 and rebate 5. The updated value is 200 + 4 + 8.5 = 212.5.
TituloAbertoBaixa Titulo() {
  TituloAbertoBaixa t;
  t.sequencial_titulo_receber = 7;
  t.valor_aberto = 200;
  t.valor_atualizado = 212.5;
  t.valor_multa = 4;
  t.valor_mora = 8.5;
  t.dias_atraso = 3;
  t.data_desconto = kBase;
  t.desconto = 10;
  t.abatimento = 5;
  return t;
}

// Each account number is different, so a swap between additions and discounts shows up when the
// four are joined.
ParametrosBaixa TodasAsChaves() {
  ParametrosBaixa p;
  p.conta_ca1 = "311";
  p.conta_ca2 = "312";
  p.conta_cd1 = "411";
  p.conta_cd2 = "412";
  p.acrescimo1_multa = p.acrescimo1_mora = p.acrescimo2_multa = p.acrescimo2_mora = 1;
  p.desconto1_desconto_ate = p.desconto1_abatimento = p.desconto2_desconto_ate = p.desconto2_abatimento = 1;
  return p;
}

TEST(ValoresBaixaTest, ValuesLinksAndAccountsComeFromTheTitleAndTheParameters) {
  // The write-off falls on the discount date itself, so the 10% still counts. Recomputing the net
  // from the results would give 200 + 25 - 50 = 175, which tells it apart from the title's 212.5.
  const ValoresBaixa v = CalculaValoresBaixa(Titulo(), TodasAsChaves(), kBase);
  EXPECT_EQ(v.sequencial_titulo_receber, 7);
  EXPECT_EQ(v.sequencial_movimento_bancario, 1);
  EXPECT_EQ(v.sequencial_cheque_pre, 1);
  EXPECT_DOUBLE_EQ(v.valor_bruto, 200);
  EXPECT_DOUBLE_EQ(v.valor_liquido, 212.5);  // not recomputed from additions and discounts
  EXPECT_EQ(v.conta_ca1 + v.conta_ca2 + v.conta_cd1 + v.conta_cd2, "311312411412");
  // The same fine and interest enter both additions when both switches are on.
  EXPECT_DOUBLE_EQ(v.acrescimo1, 12.5);
  EXPECT_DOUBLE_EQ(v.acrescimo2, 12.5);
  // 10% of the gross value plus the rebate.
  EXPECT_DOUBLE_EQ(v.desconto1, 25);
  EXPECT_DOUBLE_EQ(v.desconto2, 25);
}

TEST(ValoresBaixaTest, EachSwitchAddsOnlyItsOwnAmount) {
  // The switch and the amount it feeds are pointers to members, so one loop body can set any
  // switch and read any result.
  struct Caso {
    const char* nome;
    int ParametrosBaixa::*chave;
    double ValoresBaixa::*valor;
    double esperado;
  };
  const Caso casos[] = {
      {"fine to addition 1", &ParametrosBaixa::acrescimo1_multa, &ValoresBaixa::acrescimo1, 4},
      {"interest to addition 1", &ParametrosBaixa::acrescimo1_mora, &ValoresBaixa::acrescimo1, 8.5},
      {"fine to addition 2", &ParametrosBaixa::acrescimo2_multa, &ValoresBaixa::acrescimo2, 4},
      {"interest to addition 2", &ParametrosBaixa::acrescimo2_mora, &ValoresBaixa::acrescimo2, 8.5},
      {"discount to discount 1", &ParametrosBaixa::desconto1_desconto_ate, &ValoresBaixa::desconto1, 20},
      {"rebate to discount 1", &ParametrosBaixa::desconto1_abatimento, &ValoresBaixa::desconto1, 5},
      {"discount to discount 2", &ParametrosBaixa::desconto2_desconto_ate, &ValoresBaixa::desconto2, 20},
      {"rebate to discount 2", &ParametrosBaixa::desconto2_abatimento, &ValoresBaixa::desconto2, 5},
  };
  for (const Caso& caso : casos) {
    ParametrosBaixa p;
    p.*caso.chave = 1;
    const ValoresBaixa v = CalculaValoresBaixa(Titulo(), p, kBase);
    EXPECT_DOUBLE_EQ(v.*caso.valor, caso.esperado) << caso.nome;
    // The total of the four amounts equals the expected one, so nothing was added elsewhere. With
    // only the fine switched to addition 1, the total is 4.
    EXPECT_DOUBLE_EQ(v.acrescimo1 + v.acrescimo2 + v.desconto1 + v.desconto2, caso.esperado) << caso.nome;
  }
}

TEST(ValoresBaixaTest, ATitleNotOverdueGetsNoFineNorInterest) {
  // Zero days is the boundary: a title due on the day counts as not overdue. The title still holds
  // fine 4 and interest 8.5, so the zeros come from the days alone.
  for (const double dias : {0.0, -2.0}) {
    TituloAbertoBaixa t = Titulo();
    t.dias_atraso = dias;
    const ValoresBaixa v = CalculaValoresBaixa(t, TodasAsChaves(), kBase);
    EXPECT_EQ(v.acrescimo1, 0) << dias;
    EXPECT_EQ(v.acrescimo2, 0) << dias;
  }
}

TEST(ValoresBaixaTest, ThePercentageDiscountEndsAfterTheDiscountDateWhileTheRebateStays) {
  // A day before the limit gives 20 + 5 = 25; a day after it only the rebate of 5 is left.
  EXPECT_DOUBLE_EQ(CalculaValoresBaixa(Titulo(), TodasAsChaves(), kBase - 1).desconto1, 25);
  EXPECT_DOUBLE_EQ(CalculaValoresBaixa(Titulo(), TodasAsChaves(), kBase + 1).desconto1, 5);
  TituloAbertoBaixa sem_data = Titulo();
  // Without a discount date the 10% is not granted at all, although the title still holds the
  // percentage.
  sem_data.data_desconto.reset();
  EXPECT_DOUBLE_EQ(CalculaValoresBaixa(sem_data, TodasAsChaves(), kBase).desconto2, 5);
}

TEST(ValoresBaixaTest, AFullReturnZeroesEveryAmountAndTheAccounts) {
  // Neither parameters nor a date are needed here; the title only supplies its key.
  const ValoresBaixa v = ValoresDevolucaoIntegral(Titulo());
  EXPECT_EQ(v.sequencial_titulo_receber, 7);
  EXPECT_EQ(v.valor_bruto + v.valor_liquido + v.acrescimo1 + v.acrescimo2 + v.desconto1 + v.desconto2, 0);
  EXPECT_EQ(v.conta_ca1 + v.conta_ca2 + v.conta_cd1 + v.conta_cd2, "");
}

}  // namespace
}  // namespace korva::finance
