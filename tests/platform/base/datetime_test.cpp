// Day numbers since 1899-12-30 and the calendar arithmetic the module relies on.
#include <gtest/gtest.h>

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

TEST(DateTime, DayNumbersMatchTheOriginalCalendar) {
  struct Case {
    int y, m, d;
    double day;
  };
  const Case cases[] = {
      {1899, 12, 30, 0}, {1899, 12, 31, 1}, {1900, 1, 1, 2}, {1900, 3, 1, 61},
      {2000, 2, 29, 36585}, {2026, 12, 17, 46373}, {1, 1, 1, -693593},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(EncodeDate(c.y, c.m, c.d), c.day) << c.y << "-" << c.m << "-" << c.d;
    DateParts p = DecodeDate(c.day);
    EXPECT_EQ(p.year, c.y);
    EXPECT_EQ(p.month, c.m);
    EXPECT_EQ(p.day, c.d);
  }
  EXPECT_THROW(EncodeDate(2026, 2, 29), EConvertError);
}

TEST(DateTime, TimeFractionsAndNegativeDates) {
  TDateTime t = EncodeDateTime(2026, 1, 31, 15, 0, 1);
  TimeParts p = DecodeTime(t);
  EXPECT_EQ(p.hour, 15);
  EXPECT_EQ(p.minute, 0);
  EXPECT_EQ(p.second, 1);
  // Before the epoch the fraction still counts forward from midnight.
  EXPECT_EQ(DecodeTime(-1.25).hour, 6);
  EXPECT_EQ(DecodeDate(-1.25).day, 29);
  // A value a hair under the next day reads as the next day, not 23:59:59.999.
  EXPECT_EQ(DecodeDate(EncodeDate(2026, 1, 1) - 1e-10).day, 1);
}

TEST(DateTime, MonthArithmetic) {
  EXPECT_DOUBLE_EQ(IncMonth(EncodeDate(2026, 1, 31)), EncodeDate(2026, 2, 28));
  EXPECT_DOUBLE_EQ(IncMonth(EncodeDate(2024, 1, 31)), EncodeDate(2024, 2, 29));
  EXPECT_DOUBLE_EQ(IncMonth(EncodeDate(2026, 3, 15), -3), EncodeDate(2025, 12, 15));
  EXPECT_DOUBLE_EQ(StartOfTheMonth(EncodeDate(2026, 7, 19)), EncodeDate(2026, 7, 1));
  EXPECT_EQ(DayOf(EndOfTheMonth(EncodeDate(2026, 2, 3))), 28);
  EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 17)), 5);  // Thursday
  EXPECT_EQ(DayOfWeek(0), 7);                         // 1899-12-30 was a Saturday
}

TEST(DateTime, TheClockCanBeSet) {
  TDateTime fixed = EncodeDateTime(2026, 5, 4, 12, 0, 0);
  SetClock(fixed);
  EXPECT_DOUBLE_EQ(Now(), fixed);
  EXPECT_DOUBLE_EQ(Date(), EncodeDate(2026, 5, 4));
  SetClock(std::nullopt);
  EXPECT_GT(Now(), fixed - 10000);
}

}  // namespace
}  // namespace korva
