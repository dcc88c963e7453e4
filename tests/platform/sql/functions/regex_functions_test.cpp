/*
 * Checks the REGEXP_ functions by evaluating SQL expressions and comparing the text of each
 * result. The case tables pair an expression with its expected text, with <NULL> for a null
 * result, and the error tables pair one with the ORA code it must raise. Only the last test needs
 * a table of its own.
 */
#include "oracle_function_fixture.h"

namespace korva::sql::testing {
namespace {

using RegexFunctionsTest = OracleFunctionTest;

TEST_F(RegexFunctionsTest, RegexpLikeWithMatchParameters) {
  // When flags contradict each other the later one wins: 'ic' ends case sensitive, so 'ABC' fails
  // '^abc$'. A dot matches a line feed only under 'n'.
  ExpectCases({
      {"REGEXP_LIKE('abc123', '^[a-z]+[0-9]+$')", "1"},
      {"REGEXP_LIKE('ABC', '^abc$')", "0"},
      {"REGEXP_LIKE('ABC', '^abc$', 'i')", "1"},
      {"REGEXP_LIKE('ABC', '^abc$', 'ic')", "0"},
      {"REGEXP_LIKE('ÁGUA', '^água$', 'i')", "1"},
      {"REGEXP_LIKE('ação', '^.{4}$')", "1"},
      {"REGEXP_LIKE('12', '^[[:digit:]]+$')", "1"},
      {"REGEXP_LIKE(ORA_CONCAT('a', CHR(10), 'b'), 'a.b')", "0"},
      {"REGEXP_LIKE(ORA_CONCAT('a', CHR(10), 'b'), 'a.b', 'n')", "1"},
      {"REGEXP_LIKE(ORA_CONCAT('a', CHR(10), 'b'), '^b$', 'm')", "1"},
      {"REGEXP_LIKE('ab', 'a b', 'x')", "1"},
      {"REGEXP_LIKE(NULL, 'a')", "<NULL>"},
  });
  ExpectErrors({
      {"REGEXP_LIKE('a', '(')", "ORA-12725"},
      {"REGEXP_LIKE('a', '[a')", "ORA-12726"},
      {"REGEXP_LIKE('a', 'a', 'z')", "ORA-01760"},
  });
}

TEST_F(RegexFunctionsTest, RegexpReplace) {
  // Position and occurrence differ: on 'aaa', (1, 2) replaces just the second match, while
  // position 2 alone replaces everything from there on. 'x*' matches empty at all four gaps of
  // 'abc', giving four dashes.
  ExpectCases({
      {"REGEXP_REPLACE('12.345.678/0001-90', '[^0-9]')", "12345678000190"},
      {"REGEXP_REPLACE('a  b   c', ' +', ' ')", "a b c"},
      {"REGEXP_REPLACE('Maria Silva', '(\\w+) (\\w+)', '\\2, \\1')", "Silva, Maria"},
      {"REGEXP_REPLACE('aaa', 'a', 'b', 1, 2)", "aba"},
      {"REGEXP_REPLACE('aaa', 'a', 'b', 2)", "abb"},
      {"REGEXP_REPLACE('abc', 'x*', '-')", "-a-b-c-"},
      {"REGEXP_REPLACE('São Paulo', 'ã', 'a')", "Sao Paulo"},
      {"REGEXP_REPLACE('ABC', 'b', 'x', 1, 0, 'i')", "AxC"},
      {"REGEXP_REPLACE('abc', NULL, 'x')", "abc"},
      {"REGEXP_REPLACE('abc', 'abc')", "<NULL>"},
  });
}

TEST_F(RegexFunctionsTest, RegexpSubstrInstrCount) {
  // A fifth argument of 1 makes REGEXP_INSTR return the position after the match: digits at 4 to 6
  // give 7.
  ExpectCases({
      {"REGEXP_SUBSTR('abc-123-def', '[0-9]+')", "123"},
      {"REGEXP_SUBSTR('a1b22c333', '[0-9]+', 1, 3)", "333"},
      {"REGEXP_SUBSTR('a1b22', '[0-9]+', 1, 3)", "<NULL>"},
      {"REGEXP_SUBSTR('a1b22', '[0-9]+', 3)", "22"},
      {"REGEXP_SUBSTR('key=value', '(\\w+)=(\\w+)', 1, 1, NULL, 2)", "value"},
      {"REGEXP_SUBSTR('ABC', 'b', 1, 1, 'i')", "B"},
      {"REGEXP_SUBSTR('ção123', '[0-9]+')", "123"},
      {"REGEXP_INSTR('abc123', '[0-9]')", "4"},
      {"REGEXP_INSTR('abc123', '[0-9]+', 1, 1, 1)", "7"},
      {"REGEXP_INSTR('ção1', '[0-9]')", "4"},
      {"REGEXP_INSTR('abc', 'z')", "0"},
      {"REGEXP_COUNT('banana', 'a')", "3"},
      {"REGEXP_COUNT('banana', 'a', 3)", "2"},
  });
  ExpectErrors({{"REGEXP_SUBSTR('abc', 'b', 0)", "ORA-01428"}});
}

// The pattern comes from a column, so a pattern compiled for one row must not be reused for the
// next.
TEST_F(RegexFunctionsTest, PatternsChangingFromRowToRow) {
  Exec("CREATE TABLE patterns(text, pattern); INSERT INTO patterns VALUES ('abc', 'b'), ('abc', 'z'), ('xyz', 'y+')");
  EXPECT_EQ(Eval("group_concat(REGEXP_LIKE(text, pattern), ',') FROM patterns"), "1,0,1");
  EXPECT_EQ(Eval("group_concat(REGEXP_INSTR(text, pattern), ',') FROM patterns"), "2,0,2");
}

}  // namespace
}  // namespace korva::sql::testing
