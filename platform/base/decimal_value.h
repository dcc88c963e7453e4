#pragma once
// The decimal value a number stands for. Numbers travel as doubles (SQLite REAL, Variant), but
// the database's NUMBER is decimal: 0.1 + 0.2 is 0.3 there. This system reads a double as the
// decimal of at most 15 significant digits nearest to it (what a double holds exactly in
// decimal); whole numbers are read as themselves. A double that is the nearest one to such a
// decimal is "canonical": canonical doubles compare as their decimals do, so every number the
// SQL layer stores, binds or computes is kept canonical.
#include <cstdint>

namespace korva {

// units × 10^-scale.
struct ScaledDecimal {
  int64_t units = 0;
  int scale = 0;
};

// The decimal a canonical double stands for: a whole number that fits 64 bits (scale 0), or a
// fraction of at most 15 significant digits, with the fewest decimals. False for any other
// double (a binary leftover such as 0.1 + 0.2 computed in doubles, a time of day in seconds).
bool ExactDecimalOf(double value, ScaledDecimal& decimal);
// The value rounded to 15 significant digits (halves away from zero), as its nearest double;
// whole numbers, and canonical doubles, come back unchanged; a fraction of 1e15 or more is
// rounded to a whole number.
double CanonicalNumber(double value);
// -1, 0 or 1 as the decimals two doubles stand for compare.
int CompareNumbers(double a, double b);
// 10^n as a double, exact for 0 ≤ n ≤ 22.
double PowerOfTen(int n);

}  // namespace korva
