#include "oracle_function_fixture.h"

namespace korva::sql::testing {
namespace {

// Thursday, 5 February 2026, 14:07:09.
constexpr const char* kMoment = "TO_DATE('05/02/2026 14:07:09', 'DD/MM/YYYY HH24:MI:SS')";

class DateConversionTest : public OracleFunctionTest {
 protected:
  std::string Show(const std::string& format, const std::string& nls = "") {
    return Eval("ORA_TO_CHAR_DATE(" + std::string(kMoment) + ", '" + format + "'" +
                (nls.empty() ? "" : ", '" + nls + "'") + ")");
  }
  // A TO_DATE result shown in full.
  std::string Read(const std::string& arguments) {
    return Eval("ORA_TO_CHAR_DATE(TO_DATE(" + arguments + "), 'DD/MM/YYYY HH24:MI:SS')");
  }
};

TEST_F(DateConversionTest, ToCharOfADateFollowsTheDateModel) {
  const ExpressionCase cases[] = {
      {"DD/MM/YYYY HH24:MI:SS", "05/02/2026 14:07:09"},
      {"FMDD/MM/YYYY", "5/2/2026"},
      {"DD \"de\" Month \"de\" YYYY", "05 de Fevereiro de 2026"},
      {"MONTH", "FEVEREIRO"},
      {"month", "fevereiro"},
      {"Mon", "Fev"},
      {"MON/YY", "FEV/26"},
      {"DY", "QUI"},
      {"Day", "Quinta-Feira "},
      {"FMDay", "Quinta-Feira"},
      {"D", "5"},
      {"DDD", "036"},
      {"HH:MI AM", "02:07 PM"},
      {"HH12:MI p.m.", "02:07 p.m."},
      {"RRRR", "2026"},
      {"Q", "1"},
      {"WW IW W", "06 06 1"},
      {"J", "2461077"},
      {"SSSSS", "50829"},
      {"\"Hoje é\" DD", "Hoje é 05"},
      {"YYYY-MM-DD\"T\"HH24:MI:SS", "2026-02-05T14:07:09"},
  };
  for (const ExpressionCase& c : cases) EXPECT_EQ(Show(c.expression), c.expected) << c.expression;
}

TEST_F(DateConversionTest, MonthNamesPadToTheLongestUnlessFillMode) {
  EXPECT_EQ(Eval("ORA_TO_CHAR_DATE(TO_DATE('15/01/2026', 'DD/MM/YYYY'), 'DD Month YYYY')"), "15 Janeiro   2026");
  EXPECT_EQ(Eval("ORA_TO_CHAR_DATE(TO_DATE('15/01/2026', 'DD/MM/YYYY'), 'FMDD Month YYYY')"), "15 Janeiro 2026");
  EXPECT_EQ(Eval("ORA_TO_CHAR_DATE(TO_DATE('15/03/2026', 'DD/MM/YYYY'), 'MONTH')"), "MARÇO    ");
  EXPECT_EQ(Eval("ORA_TO_CHAR_DATE(TO_DATE('15/03/2026', 'DD/MM/YYYY'), 'FMMonth')"), "Março");
  EXPECT_EQ(Eval("ORA_TO_CHAR_DATE(TO_DATE('07/02/2026', 'DD/MM/YYYY'), 'FMDay DY')"), "Sábado SÁB");
}

TEST_F(DateConversionTest, DateLanguageArgumentSwitchesNames) {
  EXPECT_EQ(Show("FMDay, Month DD", "NLS_DATE_LANGUAGE=ENGLISH"), "Thursday, February 5");
  EXPECT_EQ(Show("Mon", "NLS_DATE_LANGUAGE = AMERICAN"), "Feb");
  EXPECT_EQ(Show("FMMonth", "NLS_DATE_LANGUAGE=PORTUGUESE"), "Fevereiro");
  EXPECT_EQ(Error("ORA_TO_CHAR_DATE(1, 'DD', 'NLS_DATE_LANGUAGE=KLINGON')").substr(0, 9), "ORA-12702");
}

TEST_F(DateConversionTest, ToCharAndDefaultsOfDateValues) {
  EXPECT_EQ(Eval(std::string("ORA_TO_CHAR_DATE(") + kMoment + ")"), "05/02/2026");
  // A date model on a value of unknown type reads the value as a date.
  EXPECT_EQ(Eval(std::string("TO_CHAR(") + kMoment + ", 'DD/MM/YYYY HH24:MI:SS')"), "05/02/2026 14:07:09");
  EXPECT_EQ(Eval(std::string("TO_CHAR(") + kMoment + ", 'Month', 'NLS_DATE_LANGUAGE=PORTUGUESE')"), "Fevereiro");
  EXPECT_EQ(Eval("ORA_TO_CHAR_DATE(NULL, 'DD')"), "<NULL>");
  EXPECT_EQ(Eval("ORA_TO_CHAR_DATE('05/02/2026', 'YYYY')"), "2026");
}

TEST_F(DateConversionTest, ToDateIsLenientOnSeparatorsAndShortInput) {
  const ExpressionCase cases[] = {
      {"'01/02/2026', 'DD-MM-YYYY'", "01/02/2026 00:00:00"},
      {"'20260201', 'YYYYMMDD'", "01/02/2026 00:00:00"},
      {"'1.2.2026', 'DD/MM/YYYY'", "01/02/2026 00:00:00"},
      {"'01/02/26', 'DD/MM/RR'", "01/02/2026 00:00:00"},
      {"'01/02/98', 'DD/MM/RR'", "01/02/1998 00:00:00"},
      {"'01/02/26', 'DD/MM/RRRR'", "01/02/2026 00:00:00"},
      {"'01/02/26', 'DD/MM/YYYY'", "01/02/0026 00:00:00"},
      {"'1-fev-2026', 'DD-MON-YYYY'", "01/02/2026 00:00:00"},
      {"'01 FEB 2026', 'DD MON YYYY'", "01/02/2026 00:00:00"},
      {"'05 de março de 2026', 'DD \"de\" MONTH \"de\" YYYY'", "05/03/2026 00:00:00"},
      {"'05 de MARCO de 2026', 'DD \"de\" MONTH \"de\" YYYY'", "05/03/2026 00:00:00"},
      {"'01/02/2026 02:30 PM', 'DD/MM/YYYY HH:MI AM'", "01/02/2026 14:30:00"},
      {"'01/02/2026 12:10 AM', 'DD/MM/YYYY HH:MI AM'", "01/02/2026 00:10:00"},
      {"'01/02/2026 14:30', 'DD/MM/YYYY HH24:MI:SS'", "01/02/2026 14:30:00"},
      {"'2026-036', 'YYYY-DDD'", "05/02/2026 00:00:00"},
      {"'2461077', 'J'", "05/02/2026 00:00:00"},
      {"'05/02/2026'", "05/02/2026 00:00:00"},
      {"'05/02/2026 10:11:12'", "05/02/2026 10:11:12"},
  };
  for (const ExpressionCase& c : cases) EXPECT_EQ(Read(c.expression), c.expected) << c.expression;
  EXPECT_EQ(Eval("TO_DATE('', 'DD/MM/YYYY')"), "<NULL>");
  EXPECT_EQ(Eval("TO_DATE('01/02/2026', NULL)"), "<NULL>");
}

TEST_F(DateConversionTest, ToDateTakesMissingYearAndMonthFromTheServerClock) {
  SetServerClock(EncodeDateTime(2025, 7, 15, 9, 0, 0));
  EXPECT_EQ(Read("'10', 'DD'"), "10/07/2025 00:00:00");
  EXPECT_EQ(Read("'10:30', 'HH24:MI'"), "01/07/2025 10:30:00");
}

TEST_F(DateConversionTest, ToDateRejectsWhatOracleRejects) {
  ExpectErrors({
      {"TO_DATE('32/01/2026', 'DD/MM/YYYY')", "ORA-01847"},
      {"TO_DATE('31/02/2026', 'DD/MM/YYYY')", "ORA-01839"},
      {"TO_DATE('01/13/2026', 'DD/MM/YYYY')", "ORA-01843: não é um mês válido"},
      {"TO_DATE('01-xyz-2026', 'DD-MON-YYYY')", "ORA-01843"},
      {"TO_DATE('01/02/2026 25:00', 'DD/MM/YYYY HH24:MI')", "ORA-01850"},
      {"TO_DATE('01/02/2026 10:61', 'DD/MM/YYYY HH24:MI')", "ORA-01851"},
      {"TO_DATE('01/02/2026 13:00 PM', 'DD/MM/YYYY HH:MI AM')", "ORA-01849"},
      {"TO_DATE('ab/02/2026', 'DD/MM/YYYY')", "ORA-01858"},
      {"TO_DATE('01/02/2026 x', 'DD/MM/YYYY')", "ORA-01830"},
      {"TO_DATE('01/02/2026', 'DD/MM/YYYY BOGUS')", "ORA-01821"},
      {"TO_DATE('00/00/0000', 'DD/MM/YYYY')", "ORA-01841"},
      {"ORA_TO_CHAR_DATE(1e9, 'DD/MM/YYYY')", "ORA-01841"},
  });
}

}  // namespace
}  // namespace korva::sql::testing
