#include "platform/base/decimal_arithmetic.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace korva {
namespace {

using Wide = __int128;

constexpr int kMaxDigits = 38;       // 10^38 is the last power of ten below the 128-bit limit
constexpr int kWorkingDigits = 37;   // operands stay below this so a sum of two cannot overflow
constexpr int kSignificant = 15;

constexpr Wide Power(int n) {
  Wide value = 1;
  for (int i = 0; i < n; ++i) value *= 10;
  return value;
}

struct PowerTable {
  Wide values[kMaxDigits + 1];
  constexpr PowerTable() : values() {
    for (int i = 0; i <= kMaxDigits; ++i) values[i] = Power(i);
  }
};
constexpr PowerTable kPowers;

Wide Magnitude(Wide value) { return value < 0 ? -value : value; }

// Decimal digits of a magnitude (0 has none): from its bit length, a digit or two to settle.
int Digits(Wide magnitude) {
  if (magnitude == 0) return 0;
  const auto high = static_cast<uint64_t>(magnitude >> 64), low = static_cast<uint64_t>(magnitude);
  const int bits = high ? 128 - __builtin_clzll(high) : 64 - __builtin_clzll(low);
  int digits = std::max(0, bits * 1233 / 4096 - 1);  // 1233/4096 is just below log10(2)
  while (digits <= kMaxDigits && magnitude >= kPowers.values[digits]) ++digits;
  return digits;
}

// Whether a magnitude has more than `digits` digits.
bool Exceeds(Wide magnitude, int digits) { return digits < 0 || (digits <= kMaxDigits && magnitude >= kPowers.values[digits]); }

// Divides by 10^places, halves away from zero.
Wide DropDigits(Wide value, int places) {
  const Wide divisor = kPowers.values[places];
  Wide quotient = value / divisor;
  const Wide remainder = Magnitude(value % divisor);
  if (remainder * 2 >= divisor) quotient += value < 0 ? -1 : 1;
  return quotient;
}

std::string DigitsText(Wide magnitude) {
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude > 0);
  return text;
}

// units × 10^-scale rounded to 15 significant digits (all whole digits kept), as the nearest
// double. False when a negative scale cannot be applied within the working width.
bool Rounded(Wide units, int scale, double& result) {
  if (scale >= 0 && scale <= 22 && !Exceeds(Magnitude(units), kSignificant)) {
    // Fifteen digits or fewer: nothing to round, and both operands are exact doubles, so the
    // correctly rounded IEEE division gives the nearest double.
    result = static_cast<double>(static_cast<int64_t>(units)) / PowerOfTen(scale);
    return true;
  }
  if (scale < 0) {
    if (Exceeds(Magnitude(units), kMaxDigits + scale)) return false;
    units *= kPowers.values[-scale];
    scale = 0;
  }
  const int digits = Digits(Magnitude(units));
  const int keep = std::max(kSignificant, digits - scale);
  if (digits > keep) {
    units = DropDigits(units, digits - keep);
    scale -= digits - keep;
  }
  while (scale > 0 && units % 10 == 0) {
    units /= 10;
    --scale;
  }
  const Wide magnitude = Magnitude(units);
  if (scale == 0) {
    result = static_cast<double>(units);  // correctly rounded conversion
  } else if (scale <= 22 && magnitude < (Wide{1} << 53)) {
    // Both operands are exact doubles and IEEE division rounds correctly.
    result = static_cast<double>(units) / PowerOfTen(scale);
  } else {
    const std::string text = (units < 0 ? "-" : "") + DigitsText(magnitude) + "e-" + std::to_string(scale);
    result = std::strtod(text.c_str(), nullptr);
  }
  return true;
}

// `value` moved to a larger scale; false when it would leave the working width.
bool Rescaled(Wide value, int from, int to, Wide& out) {
  const int shift = to - from;
  if (shift == 0) {
    out = value;
    return true;
  }
  if (Exceeds(Magnitude(value), kWorkingDigits - shift)) return false;
  out = value * kPowers.values[shift];
  return true;
}

// units / divisor × 10^(divisorScale - scale), rounded as Rounded does; `divisor` is not zero
// and both magnitudes stay within the working width.
bool Quotient(Wide units, int scale, Wide divisor, int divisorScale, double& result) {
  const Wide dividend = Magnitude(units), by = Magnitude(divisor);
  if (dividend == 0) {
    result = 0;
    return true;
  }
  // Enough digits in the quotient (17) that its truncated tail decides the rounding at 15; the
  // shifted dividend stays below 10^37 (a 37-digit dividend is not shifted; the divisor has at
  // most 20 digits here).
  const int shift = std::max(0, 17 + Digits(by) - Digits(dividend));
  if (Exceeds(dividend, kMaxDigits - shift)) return false;
  const Wide quotient = dividend * kPowers.values[shift] / by;
  const bool negative = (units < 0) != (divisor < 0);
  return Rounded(negative ? -quotient : quotient, scale - divisorScale + shift, result);
}

}  // namespace

bool DecimalAdd(const ScaledDecimal& a, const ScaledDecimal& b, double& result) {
  const int scale = std::max(a.scale, b.scale);
  Wide x, y;
  if (!Rescaled(a.units, a.scale, scale, x) || !Rescaled(b.units, b.scale, scale, y)) return false;
  return Rounded(x + y, scale, result);
}

bool DecimalSubtract(const ScaledDecimal& a, const ScaledDecimal& b, double& result) {
  // Units of a canonical number are below 9.2e18 in magnitude, so the negation cannot overflow.
  return DecimalAdd(a, ScaledDecimal{-b.units, b.scale}, result);
}

bool DecimalMultiply(const ScaledDecimal& a, const ScaledDecimal& b, double& result) {
  // Two 64-bit magnitudes multiply within 128 bits.
  return Rounded(Wide{a.units} * Wide{b.units}, a.scale + b.scale, result);
}

bool DecimalDivide(const ScaledDecimal& a, const ScaledDecimal& b, double& result) {
  return Quotient(a.units, a.scale, b.units, b.scale, result);
}

double RoundNumber(double value, int decimals) {
  ScaledDecimal decimal;
  if (!ExactDecimalOf(CanonicalNumber(value), decimal)) return value;  // beyond 64-bit whole numbers
  if (decimal.scale <= decimals) return CanonicalNumber(value);
  const int drop = decimal.scale - decimals;
  if (drop > kWorkingDigits) return 0;
  double result = 0;
  if (!Rounded(DropDigits(decimal.units, drop), decimals, result)) return value;
  return result;
}

void NumberSum::AccumulateDecimal(const ScaledDecimal& value, bool remove) {
  if (overflowed_) return;
  const int scale = std::max(scale_, value.scale);
  Wide total, addend;
  if (!Rescaled(units_, scale_, scale, total) || !Rescaled(value.units, value.scale, scale, addend)) {
    overflowed_ = true;
    return;
  }
  total += remove ? -addend : addend;
  if (Exceeds(Magnitude(total), kWorkingDigits)) {
    overflowed_ = true;
    return;
  }
  units_ = total;
  scale_ = scale;
}

void NumberSum::Accumulate(double value, bool remove) {
  const int64_t step = remove ? -1 : 1;
  count_ += step;
  nonIntegers_ += step;
  doubles_ += remove ? -value : value;
  ScaledDecimal decimal;
  if (ExactDecimalOf(value, decimal))
    AccumulateDecimal(decimal, remove);
  else
    inexact_ += step;
}

void NumberSum::Accumulate(int64_t value, bool remove) {
  count_ += remove ? -1 : 1;
  const double asDouble = static_cast<double>(value);
  doubles_ += remove ? -asDouble : asDouble;
  AccumulateDecimal(ScaledDecimal{value, 0}, remove);
}

bool NumberSum::IntegerTotal(int64_t& total) const {
  if (!Exact() || nonIntegers_ != 0) return false;
  Wide units = units_;
  for (int scale = scale_; scale > 0; --scale) {  // a fraction taken back out may leave zeros
    if (units % 10 != 0) return false;
    units /= 10;
  }
  if (units > INT64_MAX || units < INT64_MIN) return false;
  total = static_cast<int64_t>(units);
  return true;
}

double NumberSum::Total() const {
  if (!Exact()) return inexact_ == 0 ? CanonicalNumber(doubles_) : doubles_;
  double result = 0;
  Rounded(units_, scale_, result);  // the scale of a sum is never negative: this cannot fail
  return result;
}

double NumberSum::Average() const {
  const double fromDoubles = doubles_ / static_cast<double>(count_);
  double result;
  if (Exact() && Quotient(units_, scale_, count_, 0, result)) return result;
  return inexact_ == 0 ? CanonicalNumber(fromDoubles) : fromDoubles;
}

}  // namespace korva
