// Reading a company's write-off parameters: account numbers through the account keys (an unknown
// or missing account gives an empty number), switches as integers, no row without parameters.
#include <gtest/gtest.h>

#include "finance/write_off/parametros_baixa.h"
#include "tests/finance/finance_fixture.h"

namespace korva::test {
namespace {

std::vector<std::string> Linhas() {
  std::vector<std::string> rows = FinanceBaseRows();
  rows.push_back("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta) VALUES (51, 1, 311)");
  rows.push_back("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta) VALUES (52, 1, 412)");
  rows.push_back(
      "INSERT INTO korva_fin.parametros (codigo_empresa, rec_acrescimo1, rec_acrescimo2, rec_desconto2,"
      " rec_acrescimo1_multa, rec_acrescimo2_mora, rec_desconto1_abatimento, rec_desconto2_desconto_ate)"
      " VALUES (1, 51, 99, 52, 1, 1, 1, 1)");
  return rows;
}

class ParametrosBaixaTest : public FinanceTest {
 protected:
  ParametrosBaixaTest() : FinanceTest(Linhas(), "MARIA") {}
};

TEST_F(ParametrosBaixaTest, ReadsAccountNumbersAndSwitches) {
  const auto p = finance::LerParametrosBaixa(1);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->conta_ca1, "311");
  EXPECT_EQ(p->conta_ca2, "");  // key 99 names no account
  EXPECT_EQ(p->conta_cd1, "");  // no account configured
  EXPECT_EQ(p->conta_cd2, "412");
  EXPECT_EQ(p->acrescimo1_multa, 1);
  EXPECT_EQ(p->acrescimo1_mora, 0);
  EXPECT_EQ(p->acrescimo2_multa, 0);
  EXPECT_EQ(p->acrescimo2_mora, 1);
  EXPECT_EQ(p->desconto1_desconto_ate, 0);
  EXPECT_EQ(p->desconto1_abatimento, 1);
  EXPECT_EQ(p->desconto2_desconto_ate, 1);
  EXPECT_EQ(p->desconto2_abatimento, 0);
}

TEST_F(ParametrosBaixaTest, ACompanyWithoutParametersHasNone) {
  EXPECT_FALSE(finance::LerParametrosBaixa(2).has_value());
}

}  // namespace
}  // namespace korva::test
