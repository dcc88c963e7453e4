#include "platform/sql/functions/date_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sql/functions/function_support.h"
#include "platform/sql/functions/latin_text.h"

namespace korva::sql::functions {
namespace {

enum class Unit {
  Century,
  Year,
  IsoYear,
  Quarter,
  Month,
  WeekOfYear,
  IsoWeek,
  WeekOfMonth,
  Day,
  WeekStart,
  Hour,
  Minute
};

Unit ParseUnit(std::string_view text) {
  std::string unit = UpperText(text);
  unit.erase(0, unit.find_first_not_of(' '));
  unit.erase(unit.find_last_not_of(' ') + 1);
  struct Name {
    const char* name;
    Unit unit;
  };
  static constexpr Name kUnits[] = {
      {"CC", Unit::Century},    {"SCC", Unit::Century},  {"SYYYY", Unit::Year},    {"YYYY", Unit::Year},
      {"YEAR", Unit::Year},     {"SYEAR", Unit::Year},   {"YYY", Unit::Year},      {"YY", Unit::Year},
      {"Y", Unit::Year},        {"IYYY", Unit::IsoYear}, {"IYY", Unit::IsoYear},   {"IY", Unit::IsoYear},
      {"I", Unit::IsoYear},     {"Q", Unit::Quarter},    {"MONTH", Unit::Month},   {"MON", Unit::Month},
      {"MM", Unit::Month},      {"RM", Unit::Month},     {"WW", Unit::WeekOfYear}, {"IW", Unit::IsoWeek},
      {"W", Unit::WeekOfMonth}, {"DDD", Unit::Day},      {"DD", Unit::Day},        {"J", Unit::Day},
      {"DAY", Unit::WeekStart}, {"DY", Unit::WeekStart}, {"D", Unit::WeekStart},   {"HH", Unit::Hour},
      {"HH12", Unit::Hour},     {"HH24", Unit::Hour},    {"MI", Unit::Minute},
  };
  for (const Name& name : kUnits)
    if (unit == name.name) return name.unit;
  throw OracleError("ORA-01821: formato de data não reconhecido");
}

struct Split {
  DateParts date;
  TimeParts time;
  TDateTime day = 0;       // midnight of the value's day
  TDateTime fraction = 0;  // time of day, to the millisecond
};

Split SplitValue(TDateTime value) {
  Split split;
  split.date = DecodeDate(value);
  split.time = DecodeTime(value);
  split.day = EncodeDate(split.date.year, split.date.month, split.date.day);
  split.fraction = EncodeTime(split.time.hour, split.time.minute, split.time.second, split.time.millisecond);
  return split;
}

TDateTime Encode(int year, int month, int day) {
  if (year < 1 || year > 9999)
    throw OracleError("ORA-01841: o ano (completo) deve estar entre -4713 e +9999, e não ser 0");
  return EncodeDate(year, month, day);
}

// Monday of ISO week 1 of a year.
TDateTime IsoYearStart(int year) {
  TDateTime fourthOfJanuary = Encode(year, 1, 4);
  int isoDay = (DayOfWeek(fourthOfJanuary) + 5) % 7 + 1;  // Monday = 1
  return fourthOfJanuary - (isoDay - 1);
}

TDateTime Trunc(const Split& s, Unit unit) {
  switch (unit) {
    case Unit::Century:
      return Encode((s.date.year - 1) / 100 * 100 + 1, 1, 1);
    case Unit::Year:
      return Encode(s.date.year, 1, 1);
    case Unit::IsoYear: {
      TDateTime start = IsoYearStart(s.date.year + 1);
      if (s.day >= start) return start;
      start = IsoYearStart(s.date.year);
      return s.day >= start ? start : IsoYearStart(s.date.year - 1);
    }
    case Unit::Quarter:
      return Encode(s.date.year, (s.date.month - 1) / 3 * 3 + 1, 1);
    case Unit::Month:
      return Encode(s.date.year, s.date.month, 1);
    case Unit::WeekOfYear:
      return s.day - static_cast<int>(s.day - Encode(s.date.year, 1, 1)) % 7;
    case Unit::IsoWeek:
      return s.day - (DayOfWeek(s.day) + 5) % 7;
    case Unit::WeekOfMonth:
      return s.day - (s.date.day - 1) % 7;
    case Unit::Day:
      return s.day;
    case Unit::WeekStart:
      return s.day - (DayOfWeek(s.day) - 1);
    case Unit::Hour:
      return s.day + EncodeTime(s.time.hour, 0, 0);
    case Unit::Minute:
      return s.day + EncodeTime(s.time.hour, s.time.minute, 0);
  }
  return s.day;
}

}  // namespace

TDateTime TruncDate(TDateTime value, std::string_view unit) { return Trunc(SplitValue(value), ParseUnit(unit)); }

TDateTime RoundDate(TDateTime value, std::string_view unitText) {
  Unit unit = ParseUnit(unitText);
  Split s = SplitValue(value);
  switch (unit) {
    case Unit::Century: {
      int start = (s.date.year - 1) / 100 * 100 + 1;
      return Encode(s.date.year - start >= 50 ? start + 100 : start, 1, 1);
    }
    case Unit::Year:
      return Encode(s.date.month >= 7 ? s.date.year + 1 : s.date.year, 1, 1);
    case Unit::Quarter: {
      int first = (s.date.month - 1) / 3 * 3 + 1;
      int inQuarter = s.date.month - first;
      bool up = inQuarter == 2 || (inQuarter == 1 && s.date.day >= 16);
      return up ? AddMonths(Encode(s.date.year, first, 1), 3) : Encode(s.date.year, first, 1);
    }
    case Unit::Month:
      return s.date.day >= 16 ? AddMonths(Encode(s.date.year, s.date.month, 1), 1)
                              : Encode(s.date.year, s.date.month, 1);
    case Unit::IsoYear: {
      TDateTime start = Trunc(s, unit);
      TDateTime next = IsoYearStart(DecodeDate(start + 7).year + 1);
      return value - start >= (next - start) / 2 ? next : start;
    }
    case Unit::WeekOfYear:
    case Unit::IsoWeek:
    case Unit::WeekOfMonth:
    case Unit::WeekStart:
      return Trunc(SplitValue(value + 3.5), unit);
    case Unit::Day:
      return Trunc(SplitValue(value + 0.5), unit);
    case Unit::Hour:
      return Trunc(SplitValue(value + 1.0 / 48), unit);
    case Unit::Minute:
      return Trunc(SplitValue(value + 1.0 / 2880), unit);
  }
  return s.day;
}

TDateTime AddMonths(TDateTime value, int64_t months) {
  Split s = SplitValue(value);
  int64_t index = static_cast<int64_t>(s.date.year) * 12 + (s.date.month - 1) + months;
  if (index < 12 || index >= 10000 * 12)
    throw OracleError("ORA-01841: o ano (completo) deve estar entre -4713 e +9999, e não ser 0");
  int year = static_cast<int>(index / 12);
  int month = static_cast<int>(index % 12) + 1;
  bool lastDay = s.date.day == DaysInMonth(s.date.year, s.date.month);
  int day = lastDay ? DaysInMonth(year, month) : std::min(s.date.day, DaysInMonth(year, month));
  return Encode(year, month, day) + s.fraction;
}

TDateTime LastDay(TDateTime value) {
  Split s = SplitValue(value);
  return Encode(s.date.year, s.date.month, DaysInMonth(s.date.year, s.date.month)) + s.fraction;
}

double MonthsBetween(TDateTime later, TDateTime earlier) {
  Split a = SplitValue(later), b = SplitValue(earlier);
  double months = (a.date.year - b.date.year) * 12.0 + (a.date.month - b.date.month);
  bool aLast = a.date.day == DaysInMonth(a.date.year, a.date.month);
  bool bLast = b.date.day == DaysInMonth(b.date.year, b.date.month);
  if (a.date.day == b.date.day || (aLast && bLast)) return months;
  return months + ((a.date.day - b.date.day) + (a.fraction - b.fraction)) / 31.0;
}

TDateTime NextDay(TDateTime value, int weekday) {
  Split s = SplitValue(value);
  int ahead = (weekday - DayOfWeek(s.day) + 7) % 7;
  return s.day + (ahead == 0 ? 7 : ahead) + s.fraction;
}

}  // namespace korva::sql::functions
