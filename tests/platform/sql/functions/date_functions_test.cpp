#include "oracle_function_fixture.h"
#include "platform/base/datetime.h"

namespace korva::sql::testing {
namespace {

class DateFunctionsTest : public OracleFunctionTest {
 protected:
  // Wraps a date-valued expression so it reads as dd/mm/yyyy hh24:mi:ss.
  std::string Date(const std::string& expression) {
    return Eval("ORA_TO_CHAR_DATE(" + expression + ", 'DD/MM/YYYY HH24:MI:SS')");
  }
};

// Thursday, 5 February 2026, 14:07:09.
constexpr const char* kMoment = "TO_DATE('05/02/2026 14:07:09', 'DD/MM/YYYY HH24:MI:SS')";

std::string On(const char* function, const char* tail = "") {
  return std::string(function) + "(" + kMoment + tail + ")";
}

TEST_F(DateFunctionsTest, AddMonthsKeepsMonthEnds) {
  const ExpressionCase cases[] = {
      {"ADD_MONTHS(TO_DATE('31/01/2026', 'DD/MM/YYYY'), 1)", "28/02/2026 00:00:00"},
      {"ADD_MONTHS(TO_DATE('31/01/2024', 'DD/MM/YYYY'), 1)", "29/02/2024 00:00:00"},
      {"ADD_MONTHS(TO_DATE('28/02/2026', 'DD/MM/YYYY'), 1)", "31/03/2026 00:00:00"},
      {"ADD_MONTHS(TO_DATE('30/04/2026', 'DD/MM/YYYY'), -2)", "28/02/2026 00:00:00"},
      {"ADD_MONTHS(TO_DATE('15/01/2026 10:30', 'DD/MM/YYYY HH24:MI'), -2)", "15/11/2025 10:30:00"},
      {"ADD_MONTHS(TO_DATE('15/01/2026', 'DD/MM/YYYY'), 12)", "15/01/2027 00:00:00"},
      {"ADD_MONTHS('15/01/2026', 1)", "15/02/2026 00:00:00"},
      {"LAST_DAY(TO_DATE('05/02/2026 14:07:09', 'DD/MM/YYYY HH24:MI:SS'))", "28/02/2026 14:07:09"},
  };
  for (const ExpressionCase& c : cases) EXPECT_EQ(Date(c.expression), c.expected) << c.expression;
  EXPECT_EQ(Eval("ADD_MONTHS(NULL, 1)"), "<NULL>");
}

TEST_F(DateFunctionsTest, MonthsBetweenAndNextDay) {
  ExpectCases({
      {"MONTHS_BETWEEN(TO_DATE('31/03/2026', 'DD/MM/YYYY'), TO_DATE('28/02/2026', 'DD/MM/YYYY'))", "1"},
      {"MONTHS_BETWEEN(TO_DATE('15/03/2026', 'DD/MM/YYYY'), TO_DATE('15/01/2026 18:00', 'DD/MM/YYYY HH24:MI'))", "2"},
      {"MONTHS_BETWEEN(TO_DATE('16/02/2026', 'DD/MM/YYYY'), TO_DATE('01/01/2026', 'DD/MM/YYYY'))", "1.48387096774194"},
      {"MONTHS_BETWEEN(TO_DATE('01/01/2026', 'DD/MM/YYYY'), TO_DATE('16/02/2026', 'DD/MM/YYYY'))", "-1.48387096774194"},
  });
  const ExpressionCase nextDays[] = {
      {"'SEGUNDA'", "09/02/2026 14:07:09"}, {"'segunda-feira'", "09/02/2026 14:07:09"},
      {"'MONDAY'", "09/02/2026 14:07:09"},  {"'QUINTA'", "12/02/2026 14:07:09"},
      {"'sábado'", "07/02/2026 14:07:09"},  {"'SAB'", "07/02/2026 14:07:09"},
      {"'Sun'", "08/02/2026 14:07:09"},
  };
  for (const ExpressionCase& c : nextDays)
    EXPECT_EQ(Date(On("NEXT_DAY", (std::string(", ") + c.expression).c_str())), c.expected) << c.expression;
  EXPECT_EQ(Error(On("NEXT_DAY", ", 'xyz'")).substr(0, 9), "ORA-01846");
}

TEST_F(DateFunctionsTest, TruncAndRoundOfDates) {
  const ExpressionCase cases[] = {
      {"ORA_TRUNC_DATE(%)", "05/02/2026 00:00:00"},
      {"ORA_TRUNC_DATE(%, 'DD')", "05/02/2026 00:00:00"},
      {"ORA_TRUNC_DATE(%, 'MM')", "01/02/2026 00:00:00"},
      {"ORA_TRUNC_DATE(%, 'MONTH')", "01/02/2026 00:00:00"},
      {"ORA_TRUNC_DATE(%, 'YYYY')", "01/01/2026 00:00:00"},
      {"ORA_TRUNC_DATE(%, 'year')", "01/01/2026 00:00:00"},
      {"ORA_TRUNC_DATE(%, 'Q')", "01/01/2026 00:00:00"},
      {"ORA_TRUNC_DATE(%, 'D')", "01/02/2026 00:00:00"},
      {"ORA_TRUNC_DATE(%, 'DAY')", "01/02/2026 00:00:00"},
      {"ORA_TRUNC_DATE(%, 'IW')", "02/02/2026 00:00:00"},
      {"ORA_TRUNC_DATE(%, 'HH24')", "05/02/2026 14:00:00"},
      {"ORA_TRUNC_DATE(%, 'MI')", "05/02/2026 14:07:00"},
      {"ORA_ROUND_DATE(%)", "06/02/2026 00:00:00"},
      {"ORA_ROUND_DATE(%, 'MM')", "01/02/2026 00:00:00"},
      {"ORA_ROUND_DATE(%, 'YYYY')", "01/01/2026 00:00:00"},
      {"ORA_ROUND_DATE(%, 'HH')", "05/02/2026 14:00:00"},
      {"ORA_ROUND_DATE(%, 'MI')", "05/02/2026 14:07:00"},
      {"ORA_ROUND_DATE(%, 'DAY')", "08/02/2026 00:00:00"},
      {"TRUNC(%, 'MM')", "01/02/2026 00:00:00"},
      {"TRUNC(%)", "05/02/2026 00:00:00"},
      {"ROUND(%, 'DD')", "06/02/2026 00:00:00"},
  };
  for (const ExpressionCase& c : cases) {
    std::string expression = c.expression;
    expression.replace(expression.find('%'), 1, kMoment);
    EXPECT_EQ(Date(expression), c.expected) << c.expression;
  }
  EXPECT_EQ(Date("ORA_ROUND_DATE(TO_DATE('16/02/2026', 'DD/MM/YYYY'), 'MM')"), "01/03/2026 00:00:00");
  EXPECT_EQ(Date("ORA_ROUND_DATE(TO_DATE('01/07/2026', 'DD/MM/YYYY'), 'YYYY')"), "01/01/2027 00:00:00");
  EXPECT_EQ(Date("ORA_ROUND_DATE(TO_DATE('16/02/2026', 'DD/MM/YYYY'), 'Q')"), "01/04/2026 00:00:00");
  ExpectErrors({{"ORA_TRUNC_DATE(1, 'XX')", "ORA-01821"}});
}

TEST_F(DateFunctionsTest, ExtractFields) {
  const ExpressionCase cases[] = {{"YEAR", "2026"}, {"month", "2"},  {"DAY", "5"},
                                  {"HOUR", "14"},   {"MINUTE", "7"}, {"SECOND", "9"}};
  for (const ExpressionCase& c : cases)
    EXPECT_EQ(Eval(std::string("ORA_EXTRACT('") + c.expression + "', " + kMoment + ")"), c.expected) << c.expression;
  ExpectErrors({{"ORA_EXTRACT('WEEK', 1)", "ORA-30076"}});
}

TEST_F(DateFunctionsTest, SysdateFollowsTheServerClockNotTheProcessClock) {
  SetServerClock(EncodeDateTime(2026, 3, 10, 15, 45, 30, 500));
  SetClock(EncodeDateTime(2001, 1, 1, 8, 0, 0));
  EXPECT_EQ(Date("ORA_TRUNC_DATE(ORA_SYSDATE()) - 3"), "07/03/2026 00:00:00");
  EXPECT_EQ(Date("ORA_SYSDATE()"), "10/03/2026 15:45:30");
  EXPECT_EQ(Eval("ORA_TO_CHAR_DATE(ORA_SYSTIMESTAMP(), 'HH24:MI:SS.FF3')"), "15:45:30.500");
  EXPECT_EQ(Eval("ROUND((ORA_SYSTIMESTAMP() - ORA_SYSDATE()) * 86400, 3)"), "0.5");
  SetClock(std::nullopt);
  SetServerClock(std::nullopt);
  // The real clock: today, to the second.
  EXPECT_EQ(Eval("ORA_TO_CHAR_DATE(ORA_SYSDATE(), 'YYYY') >= '2025'"), "1");
}

}  // namespace
}  // namespace korva::sql::testing
