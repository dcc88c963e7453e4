#include "platform/base/decimal_value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace korva {
namespace {

constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr double kFifteenDigits = 1e15;  // the first value with 16 digits left of the point
constexpr double kInt64Limit = 9.2e18;   // whole doubles below this convert to int64 exactly
constexpr double kRoundingShift = 6755399441055744.0;  // 1.5 × 2^52

}  // namespace

double PowerOfTen(int n) { return n >= 0 && n <= 22 ? kPowers[n] : std::pow(10.0, n); }

bool ExactDecimalOf(double value, ScaledDecimal& decimal) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < kInt64Limit)) return false;  // also infinities and NaN
  const auto whole = static_cast<int64_t>(value);
  if (static_cast<double>(whole) == value) {
    decimal = {whole, 0};
    return true;
  }
  if (magnitude >= kFifteenDigits) return false;
  // The fewest decimals whose units divide back to this very double. Both the units (below
  // 10^15) and the power of ten are exact doubles and the division is correctly rounded, so
  // the test is exactly "this double is the nearest one to units / 10^scale".
  for (int scale = 1; scale <= 22; ++scale) {
    const double scaled = value * kPowers[scale];
    if (std::fabs(scaled) >= kFifteenDigits) return false;
    // Round to the nearest whole number: below 2^51, adding and taking away 1.5 × 2^52 leaves
    // exactly the rounded value (no library call on every try).
    const double units = (scaled + kRoundingShift) - kRoundingShift;
    if (std::fabs(units) >= kFifteenDigits) return false;
    // A scaled value further from a whole number than the product's rounding error (a few
    // units in its last place) cannot divide back to this double: skip the division.
    if (std::fabs(scaled - units) > std::fabs(scaled) * 1e-15) continue;
    if (units / kPowers[scale] == value) {
      decimal = {static_cast<int64_t>(units), scale};
      return true;
    }
  }
  return false;
}

double CanonicalNumber(double value) {
  if (!std::isfinite(value) || value == std::trunc(value)) return value;
  ScaledDecimal decimal;
  if (ExactDecimalOf(value, decimal)) return value;
  if (std::fabs(value) >= kFifteenDigits) return std::round(value);
  // The binary value is never exactly halfway between two 15-digit decimals here (those are
  // canonical, handled above), so the library's correctly rounded conversion decides.
  char text[40];
  std::snprintf(text, sizeof text, "%.14e", value);
  return std::strtod(text, nullptr);
}

int CompareNumbers(double a, double b) {
  if (a == b) return 0;
  // Two doubles further apart than one unit of the 15th significant digit of the larger read
  // as different decimals, in the same order; only closer ones need rounding first.
  const double magnitude = std::max(std::fabs(a), std::fabs(b));
  if (!(std::fabs(a - b) <= 1e-14 * magnitude)) return a < b ? -1 : 1;
  const double x = CanonicalNumber(a), y = CanonicalNumber(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace korva
