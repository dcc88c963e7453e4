// Number parsing and rounding after the original run-time library.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/base/decimal_digits.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace korva {
namespace {

std::string InvalidFloat(const std::string& text) { return "'" + text + "' não é um valor numérico válido"; }
std::string InvalidInteger(const std::string& text) { return "'" + text + "' não é um valor inteiro válido"; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The original accepts blanks around the number, a sign, digits with one decimal separator (at
// least one digit in all) and an exponent. Thousands separators are NOT accepted:
// "1.234,56" is not a number under the decimal comma.
bool ParseFloat(const std::string& text, const FormatSettings& settings, double& value) {
  std::size_t i = 0, n = text.size();
  while (i < n && text[i] == ' ') ++i;
  while (n > i && text[n - 1] == ' ') --n;
  std::string plain;  // the number in C syntax for strtod
  if (i < n && (text[i] == '+' || text[i] == '-')) plain.push_back(text[i++]);
  int digits = 0;
  while (i < n && IsDigit(text[i])) {
    plain.push_back(text[i++]);
    ++digits;
  }
  if (i < n && text[i] == settings.DecimalSeparator) {
    plain.push_back('.');
    ++i;
    while (i < n && IsDigit(text[i])) {
      plain.push_back(text[i++]);
      ++digits;
    }
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    plain.push_back('e');
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) plain.push_back(text[i++]);
    int expDigits = 0;
    while (i < n && IsDigit(text[i])) {
      plain.push_back(text[i++]);
      ++expDigits;
    }
    if (expDigits == 0) return false;
  }
  if (i != n) return false;
  errno = 0;
  double parsed = std::strtod(plain.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(parsed)) return false;
  value = parsed;
  return true;
}

// Decimal with leading blanks and a sign, or hexadecimal after '$' or 0x, as the original's
// integer conversion reads them; nothing may follow the digits.
bool ParseInt64(const std::string& text, int64_t& value) {
  std::size_t i = 0, n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < n && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= n) return false;
  uint64_t magnitude = 0;
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  for (; i < n; ++i) {
    char c = text[i];
    int digit;
    if (IsDigit(c)) {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return false;
    }
    if (magnitude > (limit - digit) / base) return false;
    magnitude = magnitude * base + digit;
  }
  value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

void CheckRoundable(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= 9.2233720368547758e18)
    throw Exception("Operação de ponto flutuante inválida");
}

}  // namespace

std::string IntToStr(int64_t value) { return std::to_string(value); }

double StrToFloat(const std::string& text, const FormatSettings& settings) {
  double value = 0;
  if (!ParseFloat(text, settings, value)) throw EConvertError(InvalidFloat(text));
  return value;
}
double StrToFloat(const std::string& text) { return StrToFloat(text, ModuleFormatSettings()); }

double StrToFloatDef(const std::string& text, double fallback) {
  double value = 0;
  return ParseFloat(text, ModuleFormatSettings(), value) ? value : fallback;
}

bool TryStrToFloat(const std::string& text, double& value) {
  return ParseFloat(text, ModuleFormatSettings(), value);
}

int64_t StrToInt64(const std::string& text) {
  int64_t value = 0;
  if (!ParseInt64(text, value)) throw EConvertError(InvalidInteger(text));
  return value;
}

int64_t StrToInt64Def(const std::string& text, int64_t fallback) {
  int64_t value = 0;
  return ParseInt64(text, value) ? value : fallback;
}

bool TryStrToInt(const std::string& text, int& value) {
  int64_t wide = 0;
  if (!ParseInt64(text, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
    return false;
  value = static_cast<int>(wide);
  return true;
}

int StrToInt(const std::string& text) {
  int value = 0;
  if (!TryStrToInt(text, value)) throw EConvertError(InvalidInteger(text));
  return value;
}

int StrToIntDef(const std::string& text, int fallback) {
  int value = 0;
  return TryStrToInt(text, value) ? value : fallback;
}

int64_t Round(double value) {
  CheckRoundable(value);
  double floor = std::floor(value);
  double diff = value - floor;
  double rounded = floor;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0)) rounded = floor + 1;
  return static_cast<int64_t>(rounded);
}

int64_t Trunc(double value) {
  CheckRoundable(value);
  return static_cast<int64_t>(std::trunc(value));
}

// Halves away from zero, on the value's 15 significant digits: 1.005 rounds to 1.01 as written,
// not to 1.00 as its nearest binary value (1.00499999…) would.
double SimpleRoundTo(double value, int digit) {
  if (!std::isfinite(value)) return value;
  detail::DecimalDigits digits = detail::ToDecimalDigits(value, 15);
  detail::RoundToDecimals(digits, -digit);
  if (digits.IsZero()) return 0.0;
  std::string text = "0." + digits.digits + "e" + std::to_string(digits.exponent);
  double result = std::strtod(text.c_str(), nullptr);
  return value < 0 ? -result : result;
}

}  // namespace korva
