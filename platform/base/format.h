#pragma once
// Number and date texts as the original run-time library formats and parses them, under the
// module's format settings: decimal ',', thousands '.', short date "dd/mm/yyyy",
// long time "hh:nn:ss", Portuguese month and day names.
#include <cstdint>
#include <string>

#include "platform/base/datetime.h"

namespace korva {

struct FormatSettings {
  char DecimalSeparator = ',';
  char ThousandSeparator = '.';
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string LongDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
  std::string ShortTimeFormat = "hh:nn";
  std::string LongTimeFormat = "hh:nn:ss";
  std::string CurrencyString = "R$";
};

// The module-wide settings every formatting call without an explicit argument uses.
FormatSettings& ModuleFormatSettings();

std::string FormatFloat(const std::string& format, double value);
std::string FormatFloat(const std::string& format, double value, const FormatSettings& settings);
std::string FormatCurr(const std::string& format, double value);
std::string FloatToStr(double value);
std::string FloatToStr(double value, const FormatSettings& settings);
std::string IntToStr(int64_t value);

// Throw EConvertError with the run-time library's message for a text that is not a number.
double StrToFloat(const std::string& text);
double StrToFloat(const std::string& text, const FormatSettings& settings);
double StrToFloatDef(const std::string& text, double fallback);
bool TryStrToFloat(const std::string& text, double& value);
int StrToInt(const std::string& text);
int StrToIntDef(const std::string& text, int fallback);
int64_t StrToInt64(const std::string& text);
int64_t StrToInt64Def(const std::string& text, int64_t fallback);
bool TryStrToInt(const std::string& text, int& value);

std::string FormatDateTime(const std::string& format, TDateTime value);
std::string FormatDateTime(const std::string& format, TDateTime value, const FormatSettings& settings);
std::string DateToStr(TDateTime value);
std::string TimeToStr(TDateTime value);
// The date, followed by the time when it is not midnight.
std::string DateTimeToStr(TDateTime value);
TDateTime StrToDate(const std::string& text);
TDateTime StrToDateDef(const std::string& text, TDateTime fallback);
bool TryStrToDate(const std::string& text, TDateTime& value);
TDateTime StrToDateTime(const std::string& text);
bool TryStrToDateTime(const std::string& text, TDateTime& value);
TDateTime StrToTime(const std::string& text);

// Delphi's Round: exact halves go to the even neighbour. Trunc cuts toward zero.
int64_t Round(double value);
int64_t Trunc(double value);
// RoundTo(value, -2) style rounding used for money (halves away from zero, like SimpleRoundTo).
double SimpleRoundTo(double value, int digit = -2);

// Month and day names in Portuguese: 1 = janeiro / 1 = domingo.
std::string LongMonthName(int month);
std::string ShortMonthName(int month);
std::string LongDayName(int dayOfWeek);
std::string ShortDayName(int dayOfWeek);

}  // namespace korva
