#pragma once
// Dates as the original keeps them: days since 1899-12-30, the fraction being the time of day.
#include <optional>

namespace korva {

using TDateTime = double;

struct DateParts {
  int year = 0, month = 0, day = 0;
};
struct TimeParts {
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

bool IsValidDate(int year, int month, int day);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Throws EConvertError for an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0);
DateParts DecodeDate(TDateTime value);
TimeParts DecodeTime(TDateTime value);

// The date part and the time part of a value (negative dates keep the original's rules).
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);

// 1 = Sunday … 7 = Saturday, as DayOfWeek of the run-time library.
int DayOfWeek(TDateTime value);
TDateTime IncMonth(TDateTime value, int months = 1);
TDateTime StartOfTheMonth(TDateTime value);
TDateTime EndOfTheMonth(TDateTime value);  // last day, 23:59:59.999
int YearOf(TDateTime value);
int MonthOf(TDateTime value);
int DayOf(TDateTime value);

// The process clock. Tests may set it; Now() then returns the set moment.
TDateTime Now();
TDateTime Date();
TDateTime Time();
void SetClock(std::optional<TDateTime> fixedNow);

}  // namespace korva
