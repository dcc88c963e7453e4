#pragma once
// A number as decimal digits, as Oracle's NUMBER keeps it, so rounding and formatting work on
// the decimal value (ROUND(2.675, 2) = 2.68) rather than on its nearest binary double.
#include <string>
#include <string_view>

#include "platform/sql/functions/function_support.h"

namespace korva::sql::functions {

struct Decimal {
  bool negative = false;
  std::string digits;  // significant digits, no leading or trailing zeros; empty for zero
  int exponent = 0;    // value = 0.<digits> × 10^exponent

  // Doubles are read to 15 significant digits, what a double holds exactly in decimal.
  static Decimal FromNumber(const Number& value);
  // Digits with an optional decimal point ('.') and exponent; the caller has checked the form.
  static Decimal FromPlainText(bool negative, std::string_view mantissa, int exponent10 = 0);

  bool IsZero() const { return digits.empty(); }
  // Half away from zero at `scale` decimals; a negative scale rounds left of the point.
  Decimal Rounded(int scale) const;
  Decimal Truncated(int scale) const;

  // The digits left of the point ("" when the value is below one) and right of it.
  std::string IntegerDigits() const;
  std::string FractionDigits() const;
  // An integer when the value is whole and fits, else a double.
  Number ToNumber() const;

 private:
  void Normalize();
};

}  // namespace korva::sql::functions
