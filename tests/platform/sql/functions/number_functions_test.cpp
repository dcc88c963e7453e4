#include "oracle_function_fixture.h"

namespace korva::sql::testing {
namespace {

using NumberFunctionsTest = OracleFunctionTest;

TEST_F(NumberFunctionsTest, TruncAndRoundWorkOnTheDecimalValue) {
  ExpectCases({
      {"TRUNC(15.79)", "15"},
      {"TRUNC(15.79, 1)", "15.7"},
      {"TRUNC(-15.79)", "-15"},
      {"TRUNC(1579, -2)", "1500"},
      {"TRUNC(5)", "5"},
      {"ROUND(15.5)", "16"},
      {"ROUND(-15.5)", "-16"},
      {"ROUND(2.675, 2)", "2.68"},
      {"ROUND(1.005, 2)", "1.01"},
      {"ROUND(1234.5678, -2)", "1200"},
      {"ROUND(0.5)", "1"},
      {"ROUND('1,5')", "2"},
      {"ROUND(NULL)", "<NULL>"},
      {"ROUND(1.25, NULL)", "<NULL>"},
  });
  EXPECT_EQ(TypeOf("TRUNC(15.79)"), "integer");
  EXPECT_EQ(TypeOf("TRUNC(15.79, 1)"), "real");
  EXPECT_EQ(TypeOf("ROUND(2.5)"), "integer");
}

TEST_F(NumberFunctionsTest, ArithmeticFunctions) {
  ExpectCases({
      {"MOD(11, 4)", "3"},      {"MOD(-11, 4)", "-3"},   {"MOD(11, -4)", "3"},
      {"MOD(11, 0)", "11"},     {"MOD(5.5, 1.1)", "0"},  {"MOD(7.5, 2)", "1.5"},
      {"MOD(-7.5, 2)", "-1.5"}, {"ABS(-3)", "3"},        {"ABS(-2.5)", "2.5"},
      {"FLOOR(-2.5)", "-3"},    {"CEIL(2.1)", "3"},      {"SIGN(-7)", "-1"},
      {"SIGN(0)", "0"},         {"SIGN(0.01)", "1"},     {"POWER(2, 10)", "1024"},
      {"POWER(2, -1)", "0.5"},  {"SQRT(16)", "4"},       {"SQRT(2)", "1.4142135623731"},
      {"EXP(0)", "1"},          {"LN(1)", "0"},          {"LOG(10, 1000)", "3"},
      {"BITAND(6, 3)", "2"},    {"ABS(NULL)", "<NULL>"},
  });
  EXPECT_EQ(TypeOf("SQRT(16)"), "integer");
  EXPECT_EQ(TypeOf("SQRT(16.0)"), "real");
  ExpectErrors({
      {"SQRT(-1)", "ORA-01428: o argumento '-1' está fora da faixa"},
      {"POWER(-8, 0.5)", "ORA-01428"},
      {"LN(0)", "ORA-01428"},
      {"POWER(10, 400)", "ORA-01426"},
  });
}

}  // namespace
}  // namespace korva::sql::testing
