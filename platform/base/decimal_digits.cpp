#include "platform/base/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

namespace korva::detail {
namespace {

void StripTrailingZeros(DecimalDigits& value) {
  while (!value.digits.empty() && value.digits.back() == '0') value.digits.pop_back();
  if (value.digits.empty()) value.exponent = 0;
}

// Keeps the first `keep` digits, rounding half away from zero on the next one.
void KeepDigits(DecimalDigits& value, int keep) {
  if (value.IsZero() || keep >= static_cast<int>(value.digits.size())) return;
  if (keep < 0) {
    value.digits.clear();
    value.exponent = 0;
    return;
  }
  bool up = value.digits[keep] >= '5';
  value.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && value.digits[i] == '9') value.digits[i--] = '0';
    if (i >= 0) {
      ++value.digits[i];
    } else {
      value.digits.insert(value.digits.begin(), '1');
      ++value.exponent;
    }
  }
  StripTrailingZeros(value);
}

}  // namespace

DecimalDigits ToDecimalDigits(double absValue, int significant) {
  DecimalDigits result;
  if (absValue < 0) absValue = -absValue;
  if (absValue == 0) return result;
  significant = std::clamp(significant, 1, 15);
  // d.ddddde±XX, exactly as printf's "%.*e" writes it (to_chars rounds the same, without the
  // locale and stream machinery).
  char buffer[64];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, absValue, std::chars_format::scientific,
                                  significant - 1).ptr;
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t e = text.find('e');
  result.digits.reserve(e);
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') result.digits.push_back(text[i]);
  result.exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  StripTrailingZeros(result);
  return result;
}

void RoundToDecimals(DecimalDigits& value, int decimals) { KeepDigits(value, value.exponent + decimals); }

void RoundToSignificant(DecimalDigits& value, int significant) { KeepDigits(value, significant); }

char DigitAt(const DecimalDigits& value, int index) {
  if (index < 0 || index >= static_cast<int>(value.digits.size())) return '0';
  return value.digits[index];
}

}  // namespace korva::detail
