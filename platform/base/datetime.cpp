/*
 * Stores a moment as days counted from 1899-12-30 with the time of day as the fraction, and
 * converts it to and from calendar and clock parts. Encoding refuses impossible parts with
 * EConvertError. Decoding goes through Split, so date and time are taken from the same rounding to
 * the millisecond. For negative values the fraction is a magnitude: -1.25 is day -1 at 06:00. The
 * current time comes from Now, which prefers a fixed clock when one is set.
 */
#include "platform/base/datetime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "platform/base/exceptions.h"

namespace korva {
namespace {

// Days from 0001-01-01 (day 1) to 1899-12-30, as the run-time library counts them.
constexpr long long kDateDelta = 693594;
constexpr double kMsPerDay = 86400000.0;

// Guards clockOverride, which SetClock may replace while another thread is in Now.
std::mutex clockMutex;
std::optional<TDateTime> clockOverride;

long long DaysFromCivil(int y, int m, int d) {
  // Days since 0001-01-01 counted with day 1 = 0001-01-01.
  long long years = y - 1;
  static const int cumulative[2][13] = {
      {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
      {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}};
  // Whole years before y, their leap days, the days before month m, then the day. For 1900-01-01
  // this is 693596, and taking off kDateDelta leaves 2.
  return years * 365 + years / 4 - years / 100 + years / 400 + cumulative[IsLeapYear(y) ? 1 : 0][m] + d;
}

}  // namespace

// Century years need divisibility by 400: 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  return days[month];
}

bool IsValidDate(int year, int month, int day) {
  // The month test comes before DaysInMonth, which uses the month as an array index without
  // checking it.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

TDateTime EncodeDate(int year, int month, int day) {
  if (!IsValidDate(year, month, day)) throw EConvertError("Data inválida");
  return static_cast<double>(DaysFromCivil(year, month, day) - kDateDelta);
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw EConvertError("Hora inválida");
  return (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millisecond) / kMsPerDay;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  TDateTime date = EncodeDate(year, month, day);
  TDateTime time = EncodeTime(hour, minute, second, millisecond);
  return date >= 0 ? date + time : date - time;
}

// Splits a value into whole days and milliseconds of the day, rounding to the millisecond
// so 0.999999999 of a day reads as the next day rather than 23:59:59.999.
static void Split(TDateTime value, long long& days, long long& ms) {
  // Works on the magnitude, so 0.25 and -0.25 both give 06:00; the sign is put back on the days
  // only.
  long long totalMs = std::llround(std::fabs(value) * kMsPerDay);
  days = totalMs / 86400000LL;
  ms = totalMs % 86400000LL;
  if (value < 0) days = -days;
}

DateParts DecodeDate(TDateTime value) {
  long long days, ms;
  Split(value, days, ms);
  long long n = days + kDateDelta;  // day 1 = 0001-01-01
  // Civil-from-days (Howard Hinnant), shifted to an epoch of 0000-03-01.
  long long z = n - 1 + 306;
  // An era is 400 years, or 146097 days. Negative values are lowered first because integer
  // division truncates toward zero.
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  long long doe = z - era * 146097;
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long y = yoe + era * 400;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March as 0, which puts the leap day at the end of the shifted year. For
  // value 2, doy is 306 and mp is 10, giving 1 January; the shifted year 1899 is then raised to
  // 1900.
  long long mp = (5 * doy + 2) / 153;
  long long d = doy - (153 * mp + 2) / 5 + 1;
  long long m = mp < 10 ? mp + 3 : mp - 9;
  if (m <= 2) ++y;
  return DateParts{static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

TimeParts DecodeTime(TDateTime value) {
  long long days, ms;
  Split(value, days, ms);
  TimeParts t;
  t.hour = static_cast<int>(ms / 3600000);
  t.minute = static_cast<int>(ms / 60000 % 60);
  t.second = static_cast<int>(ms / 1000 % 60);
  t.millisecond = static_cast<int>(ms % 1000);
  return t;
}

TDateTime DateOf(TDateTime value) {
  long long days, ms;
  Split(value, days, ms);
  return static_cast<double>(days);
}

TDateTime TimeOf(TDateTime value) {
  long long days, ms;
  Split(value, days, ms);
  return ms / kMsPerDay;
}

int DayOfWeek(TDateTime value) {
  // Day 2, 1900-01-01, gives remainder 1 and result 2, a Monday. The second remainder keeps days
  // before the epoch within 0..6.
  long long days = static_cast<long long>(DateOf(value));
  // 1899-12-30 was a Saturday (7).
  long long r = ((days + 6) % 7 + 7) % 7;  // 0 = Sunday
  return static_cast<int>(r) + 1;
}

TDateTime IncMonth(TDateTime value, int months) {
  DateParts d = DecodeDate(value);
  // Counting months from zero carries over years in both directions: March 2024 less 3 gives
  // 24287, which is year 2023, month 12.
  long long total = static_cast<long long>(d.year) * 12 + (d.month - 1) + months;
  int year = static_cast<int>(total / 12);
  int month = static_cast<int>(total % 12) + 1;
  int day = d.day;
  // A day the target month lacks becomes its last day, so 31 January plus one month is 28 or 29
  // February.
  if (day > DaysInMonth(year, month)) day = DaysInMonth(year, month);
  return EncodeDate(year, month, day) + TimeOf(value);
}

TDateTime StartOfTheMonth(TDateTime value) {
  DateParts d = DecodeDate(value);
  return EncodeDate(d.year, d.month, 1);
}

TDateTime EndOfTheMonth(TDateTime value) {
  DateParts d = DecodeDate(value);
  return EncodeDate(d.year, d.month, DaysInMonth(d.year, d.month)) + EncodeTime(23, 59, 59, 999);
}

int YearOf(TDateTime value) { return DecodeDate(value).year; }
int MonthOf(TDateTime value) { return DecodeDate(value).month; }
int DayOf(TDateTime value) { return DecodeDate(value).day; }

TDateTime Now() {
  {
    std::lock_guard<std::mutex> lock(clockMutex);
    if (clockOverride) return *clockOverride;
  }
  auto now = std::chrono::system_clock::now();
  // The milliseconds are kept apart because std::tm holds whole seconds only.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec, static_cast<int>(ms % 1000));
}

TDateTime Date() { return DateOf(Now()); }
TDateTime Time() { return TimeOf(Now()); }

// An empty optional gives Now back to the system clock; a value also fixes Date and Time, which
// are built on Now.
void SetClock(std::optional<TDateTime> fixedNow) {
  std::lock_guard<std::mutex> lock(clockMutex);
  clockOverride = fixedNow;
}

}  // namespace korva
