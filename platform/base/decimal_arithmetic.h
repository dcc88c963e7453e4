#pragma once
// The database NUMBER's arithmetic on the decimals canonical doubles stand for (see
// platform/base/decimal_value.h): the exact decimal sum, difference, product or quotient,
// rounded to 15 significant digits (halves away from zero; whole digits are never cut) and
// given back as its nearest double, so the result is canonical again. Each returns false when
// the exact value leaves the 128-bit working width; the caller then computes in doubles.
#include <cstdint>

#include "platform/base/decimal_value.h"

namespace korva {

bool DecimalAdd(const ScaledDecimal& a, const ScaledDecimal& b, double& result);
bool DecimalSubtract(const ScaledDecimal& a, const ScaledDecimal& b, double& result);
bool DecimalMultiply(const ScaledDecimal& a, const ScaledDecimal& b, double& result);
// `b` is not zero.
bool DecimalDivide(const ScaledDecimal& a, const ScaledDecimal& b, double& result);

// The value rounded to `decimals` places (halves away from zero; a negative count rounds left of
// the point) on the decimal it stands for, as a canonical double: what a NUMBER(p, decimals)
// column keeps of it. A value that stands for no decimal of 15 digits is first read as its
// 15-digit decimal.
double RoundNumber(double value, int decimals);

// A running sum of numbers as the decimals they stand for (SUM, AVG, their windows, which take
// values back out, and footer totals): exact while every number is canonical and the total
// stays within the working width; from then on the sum of the doubles, canonical when every
// number was.
class NumberSum {
 public:
  void Add(double value) { Accumulate(value, false); }
  void Remove(double value) { Accumulate(value, true); }
  // Integers are exact whatever their size.
  void Add(int64_t value) { Accumulate(value, false); }
  void Remove(int64_t value) { Accumulate(value, true); }

  int64_t Count() const { return count_; }
  // The total, when every number was given as an integer and it fits 64 bits.
  bool IntegerTotal(int64_t& total) const;
  double Total() const;
  // Total / Count; Count is above zero.
  double Average() const;

 private:
  void Accumulate(double value, bool remove);
  void Accumulate(int64_t value, bool remove);
  void AccumulateDecimal(const ScaledDecimal& value, bool remove);
  bool Exact() const { return inexact_ == 0 && !overflowed_; }

  __int128 units_ = 0;  // the exact total, units × 10^-scale_
  int scale_ = 0;
  bool overflowed_ = false;
  int64_t count_ = 0;
  int64_t nonIntegers_ = 0;  // numbers given as doubles
  int64_t inexact_ = 0;      // numbers standing for no short decimal
  double doubles_ = 0;       // the total in doubles
};

}  // namespace korva
