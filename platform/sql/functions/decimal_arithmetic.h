#pragma once
// Oracle's NUMBER arithmetic on the decimals canonical doubles stand for (see
// platform/base/decimal_value.h): the exact decimal sum, difference, product or quotient,
// rounded to 15 significant digits (halves away from zero; whole digits are never cut) and
// given back as its nearest double, so the result is canonical again. Each returns false when
// the exact value leaves the 128-bit working width; the caller then computes in doubles.
#include <cstdint>

#include "platform/base/decimal_value.h"

namespace korva::sql::functions {

bool DecimalAdd(const ScaledDecimal& a, const ScaledDecimal& b, double& result);
bool DecimalSubtract(const ScaledDecimal& a, const ScaledDecimal& b, double& result);
bool DecimalMultiply(const ScaledDecimal& a, const ScaledDecimal& b, double& result);
// `b` is not zero.
bool DecimalDivide(const ScaledDecimal& a, const ScaledDecimal& b, double& result);

// A running exact sum (SUM, AVG, and their windows, which also take values back out).
class DecimalSum {
 public:
  // False, leaving the sum as it was, when the value would take it out of the working width.
  bool Add(const ScaledDecimal& value);
  bool Remove(const ScaledDecimal& value);
  double Value() const;
  // The sum as a 64-bit integer, when it is whole and fits.
  bool Integer(int64_t& result) const;
  // The sum divided by a count above zero (AVG).
  bool Average(int64_t count, double& result) const;

 private:
  bool Accumulate(const ScaledDecimal& value, bool negate);
  __int128 units_ = 0;
  int scale_ = 0;
};

}  // namespace korva::sql::functions
