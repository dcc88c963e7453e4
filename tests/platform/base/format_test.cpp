// Number and date texts under the module's settings (decimal ',', thousands '.', dd/mm/yyyy).
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace korva {
namespace {

// Checks number and date texts in both directions, writing values under a mask and reading typed
// text back, mostly through tables walked by one loop that puts the failing input in the message.
// The number tests need no set-up. The date tests share a fixture that pins the clock in 2026,
// because a missing year or century is filled in from the current date. Writing and reading are
// checked apart, and one round trip near the end joins them.
struct FloatCase {
  const char* format;
  double value;
  const char* expected;
};

// A comma among the integer places only turns grouping on, wherever it stands: ",0.000" still
// writes 1234.5 as 1.234,500. After the decimal point a '0' keeps its place and a '#' drops a
// trailing zero, so "##0.000#" writes 1.5 as 1,500 but 1.23456 as 1,2346.
TEST(FormatFloat, Masks) {
  const FloatCase cases[] = {
      {"#,##0.00", 1234.5, "1.234,50"},
      {"#,##0.00", 0.5, "0,50"},
      {"#,##0.00", -1234.5, "-1.234,50"},
      {"#,##0.00", 1e15, "1.000.000.000.000.000,00"},
      {"###,###,##0.00", 1234567.891, "1.234.567,89"},
      {"###,###,##0.00", 0, "0,00"},
      {"###,###,##0.00", 999.999, "1.000,00"},
      {"#,###,##0.00", 12345678901.0, "12.345.678.901,00"},  // more digits than places
      // Zeros from the first '0' on are always written, '#' after them included.
      {"00#.###", 5, "005"},
      {"00#.###", 12.5, "012,5"},
      {"00#.###", 1234.5678, "1234,568"},
      {"000000", 1234567, "1234567"},
      {"00", 3, "03"},
      // The original has no percent scaling: '%' is a literal and the value is not multiplied.
      {"0%", 45.6, "46%"},
      {"##0.00%", 12.345, "12,35%"},
      {"##0.000#", 1.5, "1,500"},
      {"##0.000#", 1.23456, "1,2346"},
      {"##0.000#", 0.1, "0,100"},
      {",0.000", 1234.5, "1.234,500"},
      {"###,###0.000", 1234567.25, "1.234.567,250"},
      {"#0.0", 7.25, "7,3"},
      {"#####.00", 0.5, ",50"},
      {"###.00", 12, "12,00"},
      {"#.##", 0.5, ",5"},
      {"0.##", 5, "5"},
      {"#######", 0, ""},
      {"#", 0, ""},
      {"\"R$ \"#,##0.00", 5, "R$ 5,00"},
      {"\"R$ \"#,##0.00", -5, "-R$ 5,00"},
      {"0 'kg'", 12, "12 kg"},
      {".00", 1.5, "1,50"},
      // Rounding is half away from zero on the value as written (15 significant digits).
      {"0.00", 1.005, "1,01"},
      {"0.00", 0.125, "0,13"},
      {"0.00", -0.125, "-0,13"},
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      // -0.0005 rounds (away from zero) to -0.001 at three places, so the sign stays.
      {"0.000", -0.0005, "-0,001"},
      // A negative value that rounds to zero is written as zero, never "-0,000".
      {"0.000", -0.0004, "0,000"},
      {"", 1234.5, "1234,5"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.format, c.value), c.expected) << c.format << " " << c.value;
}

// The section is chosen on the rounded value: -0.001 at two places is zero, so it never reaches
// the negative section. A quoted ';' does not split the mask. In the last row it is a literal
// between the second and third decimals, so 5 becomes 5,00;0.
TEST(FormatFloat, Sections) {
  const FloatCase cases[] = {
      // Two sections: the second is for negatives and is written without a minus sign.
      {"#,0.00;0", 1234.5, "1.234,50"},
      {"#,0.00;0", -1234.5, "1235"},
      {"#,0.00;0", 0, "0,00"},
      {"0.00;(0.00);'zero'", 5, "5,00"},
      {"0.00;(0.00);'zero'", -5, "(5,00)"},
      {"0.00;(0.00);'zero'", 0, "zero"},
      // Rounded to zero: the zero section, or the first one without a sign.
      {"0.00;(0.00);'zero'", -0.001, "zero"},
      {"0.00;(0.00)", -0.001, "0,00"},
      // An empty negative section falls back to the first with a minus.
      {"0.00;;'zero'", -5, "-5,00"},
      {"0.00\";\"0;x", 5, "5,00;0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.format, c.value), c.expected) << c.format << " " << c.value;
}

// The integer places fix how many digits stand before the comma and the exponent makes up the
// rest: 1234.5 with two places is 12.345 times 10 squared, written 12,3E+2. Rounding may carry
// into the exponent, as -9.999 becomes -10.00 and then -1,00E+01. E+ writes the sign of a positive
// exponent, E- leaves it out.
TEST(FormatFloat, ScientificNotation) {
  const FloatCase cases[] = {
      {"0.00E+00", 1234.5, "1,23E+03"},
      {"0.00E+00", 0.000123, "1,23E-04"},
      {"0.0E-0", 1200, "1,2E3"},
      {"0.###E-0", 0.00012, "1,2E-4"},
      {"00.0E+0", 1234.5, "12,3E+2"},
      {"0.00E+00", 0, "0,00E+00"},
      {"0.00E+00", -9.999, "-1,00E+01"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.format, c.value), c.expected) << c.format << " " << c.value;
}

TEST(FormatFloat, CurrencyFixesFourDecimalsFirst) {
  EXPECT_EQ(FormatCurr("#,##0.00", 1234.5), "1.234,50");
  EXPECT_EQ(FormatCurr("0.0000", 0.00005), "0,0001");
  // The value is cut to four decimals before the mask is applied, so 0.000049 is already zero
  // here. Formatted directly at five places it would show 0,00005.
  EXPECT_EQ(FormatCurr("0.00000", 0.000049), "0,00000");
}

// Fifteen digits hide binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 and still reads
// 0,3. Plain notation reaches down to 0,00001 and up to fifteen integer digits; 1e-6 and 1e15
// already take an exponent.
TEST(FloatToStr, FifteenSignificantDigits) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {1234.5, "1234,5"},   {0.1 + 0.2, "0,3"},      {100, "100"},
      {-0.5, "-0,5"},       {0, "0"},                {1.0 / 3, "0,333333333333333"},
      {1e-5, "0,00001"},    {1e-6, "1E-6"},          {999999999999999, "999999999999999"},
      {1e15, "1E15"},       {1.5e20, "1,5E20"},      {123456789012345678.0, "1,23456789012346E17"},
      {-1.25e-7, "-1,25E-7"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.expected) << c.value;
  EXPECT_EQ(IntToStr(-42), "-42");
}

TEST(StrToFloat, DecimalCommaOnly) {
  const struct {
    const char* text;
    double value;
  } good[] = {
      {"1,5", 1.5}, {" 2 ", 2}, {"-3,25e2", -325}, {",5", 0.5}, {"1,", 1}, {"+7", 7}, {"1E3", 1000},
  };
  // Either side of the comma may be empty, but not both: ",5" and "1," parse while a lone "," is
  // refused below.
  for (const auto& c : good) EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.value) << c.text;

  // Thousands separators are not accepted, nor the decimal point.
  for (const char* bad : {"1.234,56", "1.5", "", " ", "abc", "1,5x", "-", ",", "1e", "1 5", "1,2,3"}) {
    // 99 is a marker: a failed try must leave the caller's variable untouched.
    double value = 99;
    EXPECT_FALSE(TryStrToFloat(bad, value)) << bad;
    EXPECT_EQ(value, 99);
    EXPECT_THROW(StrToFloat(bad), EConvertError) << bad;
  }
  EXPECT_EQ(StrToFloatDef("1.234,56", 0), 0);
  EXPECT_EQ(StrToFloatDef("1234,56", 0), 1234.56);
  try {
    StrToFloat("abc");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' não é um valor numérico válido");
  }
}

// Blanks are accepted before the number but not after it: " -7" parses and "42 " does not.
TEST(StrToInt, DecimalAndHexadecimal) {
  EXPECT_EQ(StrToInt("42"), 42);
  EXPECT_EQ(StrToInt(" -7"), -7);
  EXPECT_EQ(StrToInt("$FF"), 255);
  EXPECT_EQ(StrToInt("0x10"), 16);
  // Written as a subtraction because 2147483648 does not fit an int, so a plain -2147483648 would
  // have a wider type.
  EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(StrToInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
  // 2147483648 is one past the 32-bit maximum. It counts as a conversion error like any bad text
  // and is not wrapped round to a negative number.
  for (const char* bad : {"", "42 ", "4.2", "2147483648", "abc", "-", "$", "1e3"}) {
    EXPECT_EQ(StrToIntDef(bad, -1), -1) << bad;
    EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
  }
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
  try {
    StrToInt("x1");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'x1' não é um valor inteiro válido");
  }
}

// Two rules live side by side. Round sends a half to the even neighbour (2.5 gives 2, 3.5 gives
// 4), while SimpleRoundTo sends it away from zero. Swapping one for the other changes results only
// on exact halves, which is why the table is full of them.
TEST(Rounding, HalvesToEvenAndMoneyAwayFromZero) {
  const struct {
    double value;
    int64_t expected;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.2, 0}};
  for (const auto& c : cases) EXPECT_EQ(Round(c.value), c.expected) << c.value;
  EXPECT_EQ(Trunc(-2.7), -2);
  EXPECT_EQ(Trunc(2.7), 2);
  // 1e30 is beyond int64_t, and C++ leaves such a cast undefined, so the range has to be checked
  // before converting.
  EXPECT_THROW(Round(1e30), Exception);

  // 1.005 is stored slightly below its decimal value, so rounding the raw binary number would give
  // 1.00. The expected 1.01 holds only if the decimal digits as written are rounded.
  EXPECT_DOUBLE_EQ(SimpleRoundTo(1.005), 1.01);
  EXPECT_DOUBLE_EQ(SimpleRoundTo(-1.005), -1.01);
  EXPECT_DOUBLE_EQ(SimpleRoundTo(2.344), 2.34);
  // The second argument is the power of ten to round to: 1 means tens, so 1234.5 gives 1230, and
  // -3 means thousandths. Left out, it rounds to hundredths.
  EXPECT_DOUBLE_EQ(SimpleRoundTo(1234.5, 1), 1230);
  EXPECT_DOUBLE_EQ(SimpleRoundTo(0.00049, -3), 0);
}

class DateTexts : public ::testing::Test {
 protected:
  void SetUp() override { SetClock(EncodeDateTime(2026, 6, 15, 10, 0, 0)); }
  // The clock setting lives outside the fixture, so without this the pinned date would leak into
  // later tests.
  void TearDown() override { SetClock(std::nullopt); }
};

TEST_F(DateTexts, FormatDateTime) {
  TDateTime t = EncodeDateTime(2026, 3, 7, 9, 5, 3, 45);
  const struct {
    const char* format;
    const char* expected;
  } cases[] = {
      {"dd/mm/yyyy hh:nn", "07/03/2026 09:05"},
      {"d/m/yy h:n:s", "7/3/26 9:5:3"},
      {"dddd, d 'de' mmmm 'de' yyyy", "sábado, 7 de março de 2026"},
      {"ddd mmm", "sáb mar"},
      {"hh:mm", "09:05"},  // m after an hour is minutes
      {"hh'h'mm", "09h05"},
      {"mm/yyyy", "03/2026"},
      {"hh:nn:ss.zzz", "09:05:03.045"},
      {"yyyymmdd", "20260307"},
      {"\"dia\" dd", "dia 07"},
      {"c", "07/03/2026 09:05:03"},
      {"ddddd", "07/03/2026"},
      {"", "07/03/2026 09:05:03"},
      {"h:nn am/pm", "9:05 am"},
      {"hh:nn AM/PM", "09:05 AM"},
      {"h a/p", "9 a"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.format, t), c.expected) << c.format;
  // A marker at the end of the mask still changes the hour before it to the 12-hour clock: 15
  // becomes 3, and hour 0 becomes 12.
  EXPECT_EQ(FormatDateTime("h:nn am/pm", EncodeTime(15, 30, 0)), "3:30 pm");
  EXPECT_EQ(FormatDateTime("hh AMPM", EncodeTime(0, 0, 0)), "12 AM");
  EXPECT_EQ(FormatDateTime("mmmm", EncodeDate(2026, 12, 1)), "dezembro");
}

TEST_F(DateTexts, DateTimeToStrOmitsMidnight) {
  EXPECT_EQ(DateTimeToStr(EncodeDate(2026, 3, 7)), "07/03/2026");
  EXPECT_EQ(DateTimeToStr(EncodeDateTime(2026, 3, 7, 18, 0, 1)), "07/03/2026 18:00:01");
  EXPECT_EQ(DateToStr(EncodeDateTime(2026, 3, 7, 18, 0, 1)), "07/03/2026");
  EXPECT_EQ(TimeToStr(EncodeTime(8, 1, 2)), "08:01:02");
}

// A two-digit year falls in a hundred-year window that starts fifty years before the clock's: with
// 2026, 76 is 1976 and 75 is 2075. Four typed digits are taken literally, so 0076 is the year 76.
// "7/3" takes the clock's year.
TEST_F(DateTexts, StrToDate) {
  const struct {
    const char* text;
    int y, m, d;
  } cases[] = {
      {"7/3/2026", 2026, 3, 7},  {"07/03/26", 2026, 3, 7}, {" 07/03/2026 ", 2026, 3, 7},
      {"7/3", 2026, 3, 7},       {"1/1/76", 1976, 1, 1},   {"1/1/75", 2075, 1, 1},
      {"29/2/2024", 2024, 2, 29}, {"1/1/0076", 76, 1, 1},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(StrToDate(c.text), EncodeDate(c.y, c.m, c.d)) << c.text;
  // An impossible day such as 31/02 is an error and does not roll over into March. A time after
  // the date is refused here, though StrToDateTime accepts it.
  for (const char* bad : {"31/02/2026", "2026-03-07", "", "7/3/2026 10:30", "7//2026", "32/1/2026", "7/3/2026x"})
    EXPECT_THROW(StrToDate(bad), EConvertError) << bad;
  EXPECT_DOUBLE_EQ(StrToDateDef("x", -1), -1);
  try {
    StrToDate("x");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'x' não é uma data válida");
  }
}

TEST_F(DateTexts, StrToDateTimeAndTime) {
  EXPECT_DOUBLE_EQ(StrToDateTime("07/03/2026 10:30"), EncodeDateTime(2026, 3, 7, 10, 30, 0));
  EXPECT_DOUBLE_EQ(StrToDateTime("07/03/2026 10:30:15"), EncodeDateTime(2026, 3, 7, 10, 30, 15));
  EXPECT_DOUBLE_EQ(StrToDateTime("07/03/2026"), EncodeDate(2026, 3, 7));
  // A time with no date gives the bare day fraction; the pinned date is not added.
  EXPECT_DOUBLE_EQ(StrToDateTime("10:30"), EncodeTime(10, 30, 0));
  EXPECT_DOUBLE_EQ(StrToTime("3:05:09 PM"), EncodeTime(15, 5, 9));
  EXPECT_DOUBLE_EQ(StrToTime("12:00 am"), EncodeTime(0, 0, 0));
  EXPECT_DOUBLE_EQ(StrToTime("08:01:02,250"), EncodeTime(8, 1, 2, 250));
  for (const char* bad : {"07/03/2026 25:00", "07/03/2026 10", "10:61", "13:00 PM", "07/03/2026 10:30 x"})
    EXPECT_THROW(StrToDateTime(bad), EConvertError) << bad;
  // Round trip through the module's own text.
  TDateTime t = EncodeDateTime(2026, 3, 7, 23, 59, 59);
  // The text stops at seconds, so only a value without milliseconds can come back equal.
  EXPECT_DOUBLE_EQ(StrToDateTime(DateTimeToStr(t)), t);
}

TEST(Names, PortugueseMonthsAndDays) {
  EXPECT_EQ(LongMonthName(3), "março");
  EXPECT_EQ(ShortMonthName(2), "fev");
  EXPECT_EQ(LongDayName(1), "domingo");
  EXPECT_EQ(LongDayName(3), "terça-feira");
  EXPECT_EQ(ShortDayName(7), "sáb");
  // A month out of range gives an empty text instead of an error.
  EXPECT_EQ(LongMonthName(13), "");
}

}  // namespace
}  // namespace korva
