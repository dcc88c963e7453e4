#include "platform/sql/result_text.h"

#include <cmath>
#include <cstdio>

namespace korva::sql {

std::string PlainNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (std::fabs(value) >= 1e15 || (value != 0 && std::fabs(value) < 1e-10)) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
  }
  int integerDigits = value == 0 ? 1 : std::max(1, static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1);
  int decimals = std::max(0, 15 - integerDigits);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

std::string PlainDate(double day) {
  // Round to the second, then split into date and time of day.
  long long seconds = std::llround(day * 86400.0);
  long long days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  long long secondOfDay = seconds - days * 86400;
  // Civil date: 1899-12-30 is 25569 days before 1970-01-01, which is 719468 days after 0000-03-01.
  long long z = days - 25569 + 719468;
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  long long doe = z - era * 146097;
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long y = yoe + era * 400;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  long long d = doy - (153 * mp + 2) / 5 + 1;
  long long m = mp < 10 ? mp + 3 : mp - 9;
  if (m <= 2) ++y;
  char buffer[160];
  if (secondOfDay == 0) {
    std::snprintf(buffer, sizeof buffer, "%02lld/%02lld/%04lld", d, m, y);
  } else {
    std::snprintf(buffer, sizeof buffer, "%02lld/%02lld/%04lld %02lld:%02lld:%02lld", d, m, y, secondOfDay / 3600,
                  secondOfDay / 60 % 60, secondOfDay % 60);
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
    case VarType::String: return value.RawString();
    case VarType::Blob: return "(BLOB " + std::to_string(value.RawBytes().size()) + " bytes)";
  }
  return "";
}

}  // namespace korva::sql
