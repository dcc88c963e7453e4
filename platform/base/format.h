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
// The largest value a NUMBER(precision, scale) column holds, as a clerk reads it: "9.999,99" for
// NUMBER(6,2), "99.999" for NUMBER(5).
std::string LargestNumberText(int precision, int scale);
std::string FloatToStr(double value);
std::string FloatToStr(double value, const FormatSettings& settings);
std::string IntToStr(int64_t value);

// Blanks around the number, a sign, digits with the decimal separator, an exponent. Thousands
// separators are refused ("1.234,56" is not a number), as the run-time library refuses them.
// Errors: EConvertError "'abc' não é um valor numérico válido" / "… não é um valor inteiro válido".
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
// d/m/yyyy, dd/mm/yy (two-digit years within 50 years of the current year, as the run-time
// library's century window), d/m (current year); StrToDateTime also takes an optional time
// h:nn[:ss[,zzz]] [AM/PM]. Errors: "'x' não é uma data válida" / "… data e hora válida" /
// "… hora válida".
TDateTime StrToDate(const std::string& text);
TDateTime StrToDateDef(const std::string& text, TDateTime fallback);
bool TryStrToDate(const std::string& text, TDateTime& value);
TDateTime StrToDateTime(const std::string& text);
bool TryStrToDateTime(const std::string& text, TDateTime& value);
TDateTime StrToTime(const std::string& text);

// Delphi's Round: exact halves go to the even neighbour. Trunc cuts toward zero.
int64_t Round(double value);
int64_t Trunc(double value);
// Rounding to 10^digit used for money: halves away from zero, judged on the value's 15
// significant digits, so SimpleRoundTo(1.005) = 1.01 as written (not 1.00 from its binary value).
double SimpleRoundTo(double value, int digit = -2);

// Month and day names in Portuguese: 1 = janeiro / 1 = domingo.
std::string LongMonthName(int month);
std::string ShortMonthName(int month);
std::string LongDayName(int dayOfWeek);
std::string ShortDayName(int dayOfWeek);

}  // namespace korva
