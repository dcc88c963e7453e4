#include "oracle_function_fixture.h"

namespace korva::sql::testing {
namespace {

using NumberConversionTest = OracleFunctionTest;

TEST_F(NumberConversionTest, ToCharWithoutFormatIsOraclesTextWithTheDecimalComma) {
  ExpectCases({
      {"TO_CHAR(3.5)", "3,5"},
      {"TO_CHAR(0.5)", ",5"},
      {"TO_CHAR(-0.5)", "-,5"},
      {"TO_CHAR(10)", "10"},
      {"TO_CHAR(10.0)", "10"},
      {"TO_CHAR(0.1 + 0.2)", ",3"},
      {"TO_CHAR(1e20)", "100000000000000000000"},
      {"TO_CHAR(-1234.5678)", "-1234,5678"},
      {"TO_CHAR('abc')", "abc"},
      {"TO_CHAR('')", "<NULL>"},
      {"TO_CHAR(NULL)", "<NULL>"},
  });
}

TEST_F(NumberConversionTest, ToCharFollowsTheNumberModel) {
  ExpectCases({
      {"TO_CHAR(1234.5, 'FM999G999G990D00')", "1.234,50"},
      {"TO_CHAR(1234.5, '999G999D99')", "   1.234,50"},
      {"TO_CHAR(-1234.5, 'FM999G999D00')", "-1.234,50"},
      {"TO_CHAR(1234.5, '9,999.99')", " 1,234.50"},
      {"TO_CHAR(123, 'FM999G990D00')", "123,00"},
      {"TO_CHAR(5, '09')", " 05"},
      {"TO_CHAR(5, 'FM09')", "05"},
      {"TO_CHAR(3.14159, 'FM9990D00000')", "3,14159"},
      {"TO_CHAR(0.5, 'FM9990D00000')", "0,50000"},
      {"TO_CHAR(0.5, 'FM999D99')", ",5"},
      {"TO_CHAR(10, 'FM99D99')", "10,"},
      {"TO_CHAR(0, '999')", "   0"},
      {"TO_CHAR(0, 'FM999')", "0"},
      {"TO_CHAR(0, '990')", "   0"},  // the model's zero is the one zero shown
      {"TO_CHAR(0, 'FM990')", "0"},
      {"TO_CHAR(0, 'FM0')", "0"},
      {"TO_CHAR(0, '0000')", " 0000"},
      {"TO_CHAR(12345, '999')", "####"},
      {"TO_CHAR(2.675, 'FM0D00')", "2,68"},
      {"TO_CHAR(1.005, 'FM0D00')", "1,01"},
      {"TO_CHAR(-5, 'S999')", "  -5"},
      {"TO_CHAR(5, 'FMS999')", "+5"},
      {"TO_CHAR(5, '999MI')", "  5 "},
      {"TO_CHAR(-5, 'FM999MI')", "5-"},
      {"TO_CHAR(-5, '999PR')", "  <5>"},
      {"TO_CHAR(1234.567, 'FM$9G999D99')", "$1.234,57"},
      {"TO_CHAR(1234.567, 'FML9G999D99')", "R$1.234,57"},
      {"TO_CHAR(1234.5, 'TM')", "1234,5"},
      {"TO_CHAR('1234,5', 'FM9G999D00')", "1.234,50"},
      {"TO_CHAR(1.5, 'FM9D9', 'NLS_NUMERIC_CHARACTERS=''.,''')", "1.5"},
      {"TO_CHAR(5, NULL)", "<NULL>"},
  });
}

// The electronic notes write their amounts with a "." model: the point stays a point under the
// session's decimal comma, rounding may carry into a new integer digit (or past the model).
TEST_F(NumberConversionTest, ToCharWithAPointModelKeepsThePointAndRoundsHalfAwayFromZero) {
  ExpectCases({
      {"TO_CHAR(1234.5, 'FM9999999999990.00')", "1234.50"},
      {"TO_CHAR(-0.5, 'FM9999999999990.00')", "-0.50"},
      {"TO_CHAR(12, 'FM9999999999990.0000000000')", "12.0000000000"},
      {"TO_CHAR(0.000051, 'FM0.0000')", "0.0001"},
      {"TO_CHAR(-0.00004, 'FM0.0000')", "0.0000"},
      {"TO_CHAR(9.995, 'FM90.00')", "10.00"},
      {"TO_CHAR(9.995, 'FM0.00')", "#####"},
      {"TO_CHAR(123456789012.345, 'FM9999999999990.00')", "123456789012.35"},
      {"TO_CHAR(0.25, '990.0')", "   0.3"},
  });
}

TEST_F(NumberConversionTest, ToNumberReadsTheSessionDecimalCommaAndModels) {
  ExpectCases({
      {"TO_NUMBER('1,5')", "1.5"},
      {"TO_NUMBER('15')", "15"},
      {"TO_NUMBER(' -2,25 ')", "-2.25"},
      {"TO_NUMBER('1e3')", "1000"},
      {"TO_NUMBER(7)", "7"},
      {"TO_NUMBER('')", "<NULL>"},
      {"TO_NUMBER('1.234,50', '999G999D99')", "1234.5"},
      {"TO_NUMBER('1,234.50', '9,999.99')", "1234.5"},
      {"TO_NUMBER('-5', 'S9')", "-5"},
      {"TO_NUMBER('5-', '9MI')", "-5"},
      {"TO_NUMBER('<5>', '9PR')", "-5"},
      {"TO_NUMBER('R$1.234,50', 'L9G999D99')", "1234.5"},
  });
  EXPECT_EQ(TypeOf("TO_NUMBER('15')"), "integer");
  EXPECT_EQ(TypeOf("TO_NUMBER('1,5')"), "real");
  ExpectErrors({
      {"TO_NUMBER('1.5')", "ORA-01722: número inválido"},
      {"TO_NUMBER('abc')", "ORA-01722: número inválido"},
      {"TO_NUMBER('12345', '999')", "ORA-01722: número inválido"},
      {"TO_NUMBER('1,5', '9X9')", "ORA-01481"},
      {"ABS('x')", "ORA-01722: número inválido"},
  });
}

}  // namespace
}  // namespace korva::sql::testing
