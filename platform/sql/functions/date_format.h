#pragma once
// Oracle's date format models, both ways: TO_CHAR of a date and TO_DATE of a text. Elements:
// DD DDD D DAY DY MM MON MONTH YYYY YYY YY Y RRRR RR SYYYY CC Q WW W IW J HH HH12 HH24 MI SS
// SSSSS FF[1-9] AM PM A.M. P.M., the FM and FX modifiers, punctuation and "quoted text".
// Names are upper, initial-capital or lower case as the element is written (MONTH, Month,
// month). Month and day names are Portuguese unless the NLS argument says otherwise.
#include <string>
#include <string_view>

#include "platform/base/datetime.h"

namespace korva::sql::functions {

enum class DateLanguage { Portuguese, English };

// The session's date format, used when a text becomes a date without a format. Elements left
// out of the text (the time) default, so "01/02/2026" and "01/02/2026 10:30:00" both read.
inline constexpr std::string_view kSessionDateFormat = "DD/MM/RRRR HH24:MI:SS";
// The format TO_CHAR of a date uses when none is given.
inline constexpr std::string_view kDefaultDateDisplayFormat = "DD/MM/YYYY";

// Reads an NLS parameter text such as "NLS_DATE_LANGUAGE=ENGLISH" (AMERICAN is English,
// BRAZILIAN PORTUGUESE is Portuguese); an unknown language is Oracle's ORA-12702.
DateLanguage ParseDateLanguage(std::string_view nlsParameters);

std::string FormatOracleDate(TDateTime value, std::string_view format, DateLanguage language);
// `now` supplies the year and month a text leaves out, as Oracle takes them from the clock.
TDateTime ParseOracleDate(std::string_view text, std::string_view format, TDateTime now);

// Day of the week (1 = Sunday … 7 = Saturday) named in Portuguese or English, full or
// abbreviated, any case, accents optional; 0 when the text names no day.
int WeekdayFromName(std::string_view name);

}  // namespace korva::sql::functions
