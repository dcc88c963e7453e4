#pragma once
// Oracle's date arithmetic on day numbers: TRUNC/ROUND to a unit, ADD_MONTHS, LAST_DAY,
// MONTHS_BETWEEN and NEXT_DAY. Weeks start on Sunday, as the Brazilian territory settings say.
#include <cstdint>
#include <string_view>

#include "platform/base/datetime.h"

namespace korva::sql::functions {

// Units: CC SCC, YYYY SYYYY YEAR SYEAR YYY YY Y, IYYY IYY IY I, Q, MONTH MON MM RM, WW, IW, W,
// DDD DD J, DAY DY D, HH HH12 HH24, MI. Anything else is ORA-01821.
TDateTime TruncDate(TDateTime value, std::string_view unit = "DD");
TDateTime RoundDate(TDateTime value, std::string_view unit = "DD");

// The same day `months` later; the last day of a month (or a day the target month lacks) gives
// the target month's last day. The time of day is kept.
TDateTime AddMonths(TDateTime value, int64_t months);
TDateTime LastDay(TDateTime value);
// Whole months when the days of the month match or both are last days; otherwise the rest
// counts in 31-day months, time of day included.
double MonthsBetween(TDateTime later, TDateTime earlier);
// The first day after `value` falling on `weekday` (1 = Sunday … 7 = Saturday), same time.
TDateTime NextDay(TDateTime value, int weekday);

}  // namespace korva::sql::functions
