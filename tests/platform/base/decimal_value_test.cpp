// The decimal a double stands for, and NUMBER's arithmetic on it, on cases worked out by hand.
#include "platform/base/decimal_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/base/decimal_arithmetic.h"
#include "platform/base/variant.h"

namespace korva {
namespace {

TEST(DecimalValue, ExactDecimalsOfCanonicalDoubles) {
  struct Case {
    double value;
    int64_t units;
    int scale;
  };
  const Case cases[] = {
      {0.3, 3, 1},
      {-0.3, -3, 1},
      {1234.56, 123456, 2},
      {9999999999999.99, 999999999999999, 2},
      {0.005754, 5754, 6},
      {1e-20, 1, 20},
      {9007199254740994.0, 9007199254740994, 0},  // whole numbers stay exact beyond 2^53
      {-7, -7, 0},
  };
  for (const Case& c : cases) {
    ScaledDecimal decimal;
    ASSERT_TRUE(ExactDecimalOf(c.value, decimal)) << c.value;
    EXPECT_EQ(decimal.units, c.units) << c.value;
    EXPECT_EQ(decimal.scale, c.scale) << c.value;
  }
  // Binary leftovers, a time of day in seconds, 16 digits, non-numbers: no short decimal.
  for (double value : {0.1 + 0.2, 1.15 * 100, 46023.0 + 1.0 / 86400, 0.1234567890123456, 1e19,
                       std::numeric_limits<double>::infinity(), std::nan("")}) {
    ScaledDecimal decimal;
    EXPECT_FALSE(ExactDecimalOf(value, decimal)) << value;
  }
}

TEST(DecimalValue, CanonicalNumbersAndComparisons) {
  EXPECT_EQ(CanonicalNumber(0.1 + 0.2), 0.3);
  EXPECT_EQ(CanonicalNumber(1.15 * 100), 115.0);
  EXPECT_EQ(CanonicalNumber(0.7 + 0.1), 0.8);  // 0.7999999999999999
  EXPECT_EQ(CanonicalNumber(2.0 / 3), 0.666666666666667);
  EXPECT_EQ(CanonicalNumber(1234567890123456.5), 1234567890123457.0);  // whole digits are kept
  EXPECT_EQ(CanonicalNumber(12345678901234567.0), 12345678901234567.0);
  EXPECT_EQ(CanonicalNumber(-(0.1 + 0.2)), -0.3);

  EXPECT_EQ(CompareNumbers(0.1 + 0.2, 0.3), 0);
  EXPECT_EQ(CompareNumbers(0.3, 0.1 + 0.2), 0);
  EXPECT_EQ(CompareNumbers(0.3, 0.30000000000001), -1);
  EXPECT_EQ(CompareNumbers(9999999999999.99, 9999999999999.98), 1);
  EXPECT_EQ(CompareNumbers(-0.3, -(0.1 + 0.2)), 0);
  EXPECT_EQ(CompareNumbers(-1, 1), -1);
  EXPECT_EQ(CompareNumbers(9007199254740993.0, 9007199254740992.0), 0);  // the same double
}

TEST(DecimalValue, ArithmeticRoundsTheExactResultTo15Digits) {
  auto decimal = [](double value) {
    ScaledDecimal d;
    EXPECT_TRUE(ExactDecimalOf(value, d)) << value;
    return d;
  };
  double result = 0;
  ASSERT_TRUE(DecimalAdd(decimal(0.1), decimal(0.2), result));
  EXPECT_EQ(result, 0.3);
  ASSERT_TRUE(DecimalSubtract(decimal(9999999999999.99), decimal(9999999999999.98), result));
  EXPECT_EQ(result, 0.01);
  ASSERT_TRUE(DecimalMultiply(decimal(1.15), decimal(100), result));
  EXPECT_EQ(result, 115.0);
  ASSERT_TRUE(DecimalMultiply(decimal(0.000001), decimal(0.000001), result));
  EXPECT_EQ(result, 1e-12);
  ASSERT_TRUE(DecimalDivide(decimal(1), decimal(3), result));
  EXPECT_EQ(result, 0.333333333333333);
  ASSERT_TRUE(DecimalDivide(decimal(-2), decimal(3), result));
  EXPECT_EQ(result, -0.666666666666667);  // the 16th digit 6 rounds the 15th up
  ASSERT_TRUE(DecimalDivide(decimal(0.3), decimal(0.1), result));
  EXPECT_EQ(result, 3.0);
  ASSERT_TRUE(DecimalDivide(decimal(1), decimal(0.001), result));
  EXPECT_EQ(result, 1000.0);

  EXPECT_EQ(RoundNumber(1.005, 2), 1.01);
  EXPECT_EQ(RoundNumber(-1.005, 2), -1.01);
  EXPECT_EQ(RoundNumber(0.1 + 0.2, 2), 0.3);
  EXPECT_EQ(RoundNumber(2.5, 0), 3.0);
  EXPECT_EQ(RoundNumber(1250, -2), 1300.0);
  EXPECT_EQ(RoundNumber(0.4995, 3), 0.5);
}

TEST(DecimalValue, SumsAreExactAndTakeValuesBackOut) {
  NumberSum cents;
  for (int i = 0; i < 1000; ++i) cents.Add(0.01);
  EXPECT_EQ(cents.Total(), 10.0);
  EXPECT_EQ(cents.Average(), 0.01);
  cents.Remove(0.01);
  EXPECT_EQ(cents.Total(), 9.99);
  EXPECT_EQ(cents.Count(), 999);

  NumberSum whole;
  whole.Add(int64_t{4611686018427387903});
  whole.Add(int64_t{4611686018427387903});
  int64_t total = 0;
  ASSERT_TRUE(whole.IntegerTotal(total));
  EXPECT_EQ(total, 9223372036854775806);
  whole.Add(1.5);
  EXPECT_FALSE(whole.IntegerTotal(total));
  whole.Remove(1.5);
  ASSERT_TRUE(whole.IntegerTotal(total)) << "only integers are left";

  // A number of no short decimal sends the sum to doubles, left as they come out.
  NumberSum moments;
  moments.Add(46023.0 + 1.0 / 86400);
  moments.Add(1.0);
  EXPECT_EQ(moments.Total(), (46023.0 + 1.0 / 86400) + 1.0);
}

TEST(DecimalValue, VariantsCompareAsDecimalsAndDatesExactly) {
  EXPECT_EQ(Variant(0.1 + 0.2), Variant(0.3));
  EXPECT_EQ(Variant(0.3), Variant("0,3"));
  EXPECT_LT(Variant::Compare(Variant(0.3), Variant(0.30000000000001)), 0);
  EXPECT_EQ(Variant::Compare(Variant(115), Variant(1.15 * 100)), 0);
  // 64-bit integers compare exactly, beyond a double's 53 bits.
  EXPECT_LT(Variant::Compare(Variant(9007199254740992LL), Variant(9007199254740993LL)), 0);
  // Two moments a millisecond apart are different moments.
  const double moment = 46023.5;
  EXPECT_NE(Variant::FromDate(moment), Variant::FromDate(moment + 1.0 / 86400000));
}

}  // namespace
}  // namespace korva
