/*
 * Turns a result value into plain text. ResultText picks the form by the variant's type, sending
 * dates to PlainDate and floating values to PlainNumber, and writes the other types itself. The
 * functions keep no state, so they may be called in any order.
 */
#include "platform/sql/result_text.h"

#include <cmath>
#include <cstdio>

#include "platform/base/datetime.h"

namespace korva::sql {

std::string PlainNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // "%.15g" moves to an exponent here: 1e15 gives "1e+15", where the fixed form below would run
  // out of decimals or print long rows of zeros.
  if (std::fabs(value) >= 1e15 || (value != 0 && std::fabs(value) < 1e-10)) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
  }
  // Fifteen significant digits, the decimal the number stands for (0.333333333333333 for 1/3).
  int integerDigits = value == 0 ? 1 : static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
  // 1234.5 has 4 integer digits, so 11 decimals are printed and the trimming leaves "1234.5".
  int decimals = std::max(0, 15 - integerDigits);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  // Without a point the zeros belong to the number: 1e14 prints with no decimals and must keep all
  // of them.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // Negative zero, trimmed from "-0.00000000000000".
  if (text == "-0") text = "0";
  return text;
}

std::string PlainDate(double day) {
  // Round to the second, then split into date and time of day. The split floors, so a time
  // before 1899-12-30 reads forward from its own midnight as date arithmetic counts it.
  long long seconds = std::llround(day * 86400.0);
  // Integer division truncates toward zero, so negatives are rounded away from it by hand: -0.25
  // is -21600 seconds, giving day -1 and second 64800, which is 18:00:00.
  long long days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  long long secondOfDay = seconds - days * 86400;
  DateParts date = DecodeDate(static_cast<double>(days));
  char buffer[160];
  if (secondOfDay == 0) {
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.day, date.month, date.year);
  } else {
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02lld:%02lld:%02lld", date.day, date.month, date.year,
                  secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
  }
  return buffer;
}

std::string ResultText(const Variant& value) {
  switch (value.Type()) {
    case VarType::Empty:
    case VarType::Null: return "";
    case VarType::Date: return PlainDate(value.RawDouble());
    case VarType::Double:
    case VarType::Currency: return PlainNumber(value.RawDouble());
    case VarType::Boolean:
    case VarType::SmallInt:
    case VarType::Integer:
    case VarType::Int64:
    case VarType::Word:
    case VarType::Byte: return std::to_string(value.RawInt());
    case VarType::String: return std::string(value.RawString());
    case VarType::Blob: return "(BLOB " + std::to_string(value.RawBytes().size()) + " bytes)";
  }
  return "";
}

}  // namespace korva::sql
