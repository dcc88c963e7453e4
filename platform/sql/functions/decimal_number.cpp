#include "platform/sql/functions/decimal_number.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace korva::sql::functions {

Decimal Decimal::FromNumber(const Number& value) {
  // A whole double is exact as an integer: no need to cut it to 15 digits.
  if (!value.isInteger && value.real == std::trunc(value.real) && std::fabs(value.real) < 9.2e18)
    return FromNumber(Number::Integer(static_cast<int64_t>(value.real)));
  Decimal result;
  if (value.isInteger) {
    result.negative = value.integer < 0;
    uint64_t magnitude =
        result.negative ? 0 - static_cast<uint64_t>(value.integer) : static_cast<uint64_t>(value.integer);
    result.digits = std::to_string(magnitude);
    result.exponent = static_cast<int>(result.digits.size());
  } else {
    if (!std::isfinite(value.real)) throw OracleError("ORA-01426: overflow numérico");
    // -d.ddddddddddddddde±xx, as printf's "%.14e" writes it.
    char buffer[40];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value.real, std::chars_format::scientific, 14).ptr;
    const char* at = buffer;
    result.negative = *at == '-';
    if (result.negative) ++at;
    const char* e = std::find(at, end, 'e');
    result.digits.assign(1, at[0]).append(at + 2, e);
    const char* exponentText = e + 1;
    if (*exponentText == '+') ++exponentText;
    int exponent10 = 0;
    std::from_chars(exponentText, end, exponent10);
    result.exponent = exponent10 + 1;
  }
  result.Normalize();
  return result;
}

Decimal Decimal::FromPlainText(bool negative, std::string_view mantissa, int exponent10) {
  Decimal result;
  result.negative = negative;
  size_t point = mantissa.find('.');
  std::string_view integerPart = mantissa.substr(0, point);
  std::string_view fractionPart = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
  result.digits = std::string(integerPart) + std::string(fractionPart);
  result.exponent = static_cast<int>(integerPart.size()) + exponent10;
  result.Normalize();
  return result;
}

void Decimal::Normalize() {
  size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    digits.clear();
    exponent = 0;
    negative = false;
    return;
  }
  digits.erase(0, first);
  exponent -= static_cast<int>(first);
  digits.erase(digits.find_last_not_of('0') + 1);
}

Decimal Decimal::Truncated(int scale) const {
  long keep = static_cast<long>(exponent) + scale;
  if (keep >= static_cast<long>(digits.size())) return *this;
  Decimal result = *this;
  if (keep <= 0) return Decimal{};
  result.digits.resize(static_cast<size_t>(keep));
  result.Normalize();
  return result;
}

Decimal Decimal::Rounded(int scale) const {
  long keep = static_cast<long>(exponent) + scale;
  if (keep >= static_cast<long>(digits.size())) return *this;
  if (keep < 0) return Decimal{};
  Decimal result = *this;
  bool up = digits[static_cast<size_t>(keep)] >= '5';
  result.digits.resize(static_cast<size_t>(keep));
  if (up) {
    long i = keep - 1;
    while (i >= 0 && result.digits[static_cast<size_t>(i)] == '9') result.digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++result.digits[static_cast<size_t>(i)];
    } else {
      result.digits.insert(result.digits.begin(), '1');
      ++result.exponent;
    }
  }
  result.Normalize();
  return result;
}

std::string Decimal::IntegerDigits() const {
  if (exponent <= 0) return "";
  std::string result = digits.substr(0, static_cast<size_t>(exponent));
  if (static_cast<int>(result.size()) < exponent) result.append(static_cast<size_t>(exponent) - result.size(), '0');
  return result;
}

std::string Decimal::FractionDigits() const {
  if (exponent >= static_cast<int>(digits.size())) return "";
  if (exponent >= 0) return digits.substr(static_cast<size_t>(exponent));
  return std::string(static_cast<size_t>(-exponent), '0') + digits;
}

Number Decimal::ToNumber() const {
  if (IsZero()) return Number::Integer(0);
  if (exponent >= static_cast<int>(digits.size()) && exponent <= 19) {
    std::string whole = IntegerDigits();
    errno = 0;
    unsigned long long magnitude = std::strtoull(whole.c_str(), nullptr, 10);
    uint64_t limit = negative ? static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1
                              : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (errno == 0 && magnitude <= limit)
      return Number::Integer(negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude));
  }
  std::string text = std::string(negative ? "-" : "") + "0." + digits + "e" + std::to_string(exponent);
  return Number::Real(std::strtod(text.c_str(), nullptr));
}

}  // namespace korva::sql::functions
