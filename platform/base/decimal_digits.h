#pragma once
// The decimal digits of a double as the formatting routines see it: at most 15 significant
// digits (what a double reliably holds), so 1.005 is read as 1.005 and not 1.00499999….
// Rounding then happens on these digits, halves away from zero, as the original's formatting
// rounds.
#include <string>

namespace korva::detail {

// value = 0.<digits> × 10^exponent; digits has no trailing zeros; zero has empty digits.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
  bool IsZero() const { return digits.empty(); }
};

// The absolute value's digits, rounded to `significant` (1..15) significant digits.
DecimalDigits ToDecimalDigits(double absValue, int significant = 15);
// Rounds to `decimals` digits after the decimal point (may be negative: tens, hundreds …).
void RoundToDecimals(DecimalDigits& value, int decimals);
// Rounds to `significant` significant digits.
void RoundToSignificant(DecimalDigits& value, int significant);
// The digit at place `index` counted from the first digit (0-based); '0' outside the digits.
char DigitAt(const DecimalDigits& value, int index);

}  // namespace korva::detail
