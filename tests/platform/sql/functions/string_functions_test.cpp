/*
 * Checks the string functions through tables that pair an SQL expression with its expected text.
 * Accented letters recur in the cases because positions, lengths and padding count characters, not
 * UTF-8 bytes. An empty string and NULL are the same thing here, so a result with nothing left in
 * it is expected as <NULL>.
 */
#include "oracle_function_fixture.h"

namespace korva::sql::testing {
namespace {

using StringFunctionsTest = OracleFunctionTest;

TEST_F(StringFunctionsTest, SubstrCountsCharactersFromEitherEnd) {
  // Start 0 acts as 1, and fractions are cut, not rounded: 2.9 and 1.9 become 2 and 1, giving 'b'.
  ExpectCases({
      {"SUBSTR('abcdef', 2, 3)", "bcd"},
      {"SUBSTR('abcdef', 0, 2)", "ab"},
      {"SUBSTR('abcdef', -2)", "ef"},
      {"SUBSTR('abcdef', -3, 2)", "de"},
      {"SUBSTR('abcdef', 2.9, 1.9)", "b"},
      {"SUBSTR('abc', 5)", "<NULL>"},
      {"SUBSTR('abc', -5)", "<NULL>"},
      {"SUBSTR('abc', 2, 0)", "<NULL>"},
      {"SUBSTR('abc', NULL)", "<NULL>"},
      {"SUBSTR('ação', 2, 2)", "çã"},
      {"SUBSTR('ação', -1)", "o"},
      {"SUBSTR(12345, 2, 3)", "234"},
  });
}

TEST_F(StringFunctionsTest, InstrWithStartAndOccurrence) {
  // A negative start counts from the end and searches backwards. For 'an' from -3 in 'banana' the
  // search begins at position 4, finds a match there, and the second occurrence is at 2. Matches
  // may overlap: 'ana' is found at 2 and again at 4.
  ExpectCases({
      {"INSTR('banana', 'an')", "2"},
      {"INSTR('banana', 'an', 3)", "4"},
      {"INSTR('banana', 'an', 1, 2)", "4"},
      {"INSTR('banana', 'an', 1, 3)", "0"},
      {"INSTR('banana', 'ana', 1, 2)", "4"},
      {"INSTR('banana', 'a', -1)", "6"},
      {"INSTR('banana', 'a', -1, 2)", "4"},
      {"INSTR('banana', 'an', -3, 2)", "2"},
      {"INSTR('banana', 'b', -1, 2)", "0"},
      {"INSTR('ação', 'ão')", "3"},
      {"INSTR('abc', 'z')", "0"},
      {"INSTR('abc', 'b', 0)", "0"},
      {"INSTR('abc', '')", "<NULL>"},
  });
  ExpectErrors({{"INSTR('abc', 'b', 1, 0)", "ORA-01428"}});
}

TEST_F(StringFunctionsTest, LengthAndPadding) {
  // The fill repeats and is cut to fit: 'x' to width 4 needs three characters of 'ab', so 'aba'. A
  // width below the text's length keeps its left part, for LPAD too.
  ExpectCases({
      {"LENGTH('ação')", "4"},
      {"LENGTH('')", "<NULL>"},
      {"LENGTH(3.5)", "3"},
      {"LPAD('5', 3, '0')", "005"},
      {"LPAD('abc', 2)", "ab"},
      {"LPAD('x', 4, 'ab')", "abax"},
      {"LPAD('a', 3)", "  a"},
      {"LPAD('a', 0)", "<NULL>"},
      {"LPAD('a', 3, '')", "<NULL>"},
      {"RPAD('x', 4, 'ab')", "xaba"},
      {"RPAD('ação', 6, '.')", "ação.."},
      {"RPAD('abc', 2)", "ab"},
      {"RPAD(7, 3, '0')", "700"},
  });
}

TEST_F(StringFunctionsTest, TrimsWithSets) {
  // The second argument is a set of characters, not a prefix or suffix.
  ExpectCases({
      {"LTRIM('xxabcxx', 'x')", "abcxx"},
      {"RTRIM('xxabcxx', 'x')", "xxabc"},
      {"TRIM('  a b  ')", "a b"},
      {"LTRIM('  a')", "a"},
      {"RTRIM('a  ')", "a"},
      {"TRIM('xxx', 'x')", "<NULL>"},
      {"LTRIM('123abc', '0123456789')", "abc"},
      {"RTRIM('ãoxã', 'ã')", "ãox"},
  });
}

TEST_F(StringFunctionsTest, CaseOfAccentedLetters) {
  ExpectCases({
      {"UPPER('ação é ótima')", "AÇÃO É ÓTIMA"},
      {"LOWER('ÁGUA')", "água"},
      {"INITCAP('joão da silva-souza')", "João Da Silva-Souza"},
      {"INITCAP('ÉRICA mÜLLER')", "Érica Müller"},
      {"UPPER(NULL)", "<NULL>"},
  });
}

TEST_F(StringFunctionsTest, ReplaceTranslateChrAscii) {
  // TRANSLATE pairs characters by position and drops those without a partner, here '.' and '-'.
  // CHR takes 50089 as two bytes, 195 * 256 + 169, the UTF-8 form of 'é'.
  ExpectCases({
      {"REPLACE('banana', 'a', 'o')", "bonono"},
      {"REPLACE('banana', 'a')", "bnn"},
      {"REPLACE('banana', '')", "banana"},
      {"REPLACE('banana', 'a', NULL)", "bnn"},
      {"REPLACE('aaa', 'a')", "<NULL>"},
      {"REPLACE(NULL, 'a', 'b')", "<NULL>"},
      {"TRANSLATE('ação', 'çã', 'ca')", "acao"},
      {"TRANSLATE('12.345-6', '0123456789.-', '0123456789')", "123456"},
      {"TRANSLATE('abc', 'b', '')", "<NULL>"},
      {"CHR(65)", "A"},
      {"CHR(233)", "é"},
      {"CHR(128)", "€"},
      {"CHR(50089)", "é"},
      {"LENGTH(ORA_CONCAT(CHR(13), CHR(10)))", "2"},
      {"ASCII('A')", "65"},
      {"ASCII('é')", "233"},
      {"ASCII('€uro')", "128"},
      {"ASCII('')", "<NULL>"},
  });
}

TEST_F(StringFunctionsTest, SysGuidIsThirtyTwoUpperCaseHexDigitsEachTime) {
  std::string first = Eval("SYS_GUID()");
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789ABCDEF"), std::string::npos) << first;
  EXPECT_NE(Eval("SYS_GUID()"), first);
  // Three rows must give three values, so the function has to run per row, not once per statement.
  EXPECT_EQ(Eval("COUNT(DISTINCT g) FROM (SELECT SYS_GUID() AS g FROM (SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3))"),
            "3");
}

}  // namespace
}  // namespace korva::sql::testing
