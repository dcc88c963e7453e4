// Bar code and typed line against examples worked out by hand from the FEBRABAN rules (the
// digits below were computed step by step from the published rules, not by this code).
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "platform/boleto/check_digits.h"
#include "platform/boleto/febraban.h"

namespace korva::boleto {
namespace {

TEST(DueDateFactor, CountsDaysFromTheBaseAndRestartsAt1000On22February2025) {
  struct Case {
    TDateTime date;
    int factor;
  };
  const Case cases[] = {
      {EncodeDate(2000, 7, 3), 1000},    // the first factor of four digits
      {EncodeDate(2025, 2, 21), 9999},   // the last day before the restart
      {EncodeDate(2025, 2, 22), 1000},   // the restart
      {EncodeDate(2025, 2, 23), 1001},
      {EncodeDate(2025, 2, 22) + 8999, 9999},
      {EncodeDate(2025, 2, 22) + 9000, 1000},  // the next restart: never past 9999
      {0, 0},                                  // no due date
  };
  for (const Case& c : cases) EXPECT_EQ(DueDateFactor(c.date), c.factor) << c.date;
  EXPECT_THROW(DueDateFactor(EncodeDate(1997, 10, 6)), Exception);
}

TEST(DueDateFactor, ReadsBackTheDateOfTheReadingWindow) {
  EXPECT_EQ(DateFromFactor(1000, EncodeDate(2025, 3, 1)), EncodeDate(2025, 2, 22));
  EXPECT_EQ(DateFromFactor(1000, EncodeDate(2000, 7, 10)), EncodeDate(2000, 7, 3));
  EXPECT_EQ(DateFromFactor(9999, EncodeDate(2025, 1, 1)), EncodeDate(2025, 2, 21));
  EXPECT_EQ(DateFromFactor(0, EncodeDate(2025, 1, 1)), 0);
  EXPECT_THROW(DateFromFactor(10000, 0), Exception);
}

// The window runs from 3000 days before to 5500 days after the reading date: a factor far ahead
// is a date in the future even when a date of the same factor lies nearer in the past.
TEST(DueDateFactor, AFactorFarAheadIsReadAsAFutureDate) {
  const TDateTime reading = EncodeDate(2025, 3, 1);
  struct Case {
    double offset;  // due date - reading date
  };
  for (const Case& c : {Case{5000}, Case{5500}, Case{-3000}, Case{4600}, Case{0}, Case{-2999}}) {
    const TDateTime due = reading + c.offset;
    EXPECT_EQ(DateFromFactor(DueDateFactor(due), reading), due) << c.offset;
  }
  // 5700 days ahead: its factor's dates are 5700 days after and 3300 days before, both outside.
  EXPECT_THROW(DateFromFactor(DueDateFactor(reading + 5700), reading), Exception);
}

// Bank 237, free field 1234 09 00000000001 0012345 0 (agency, wallet, nosso número, account).
constexpr const char* kFree = "1234090000000000100123450";

TEST(Barcode, AssemblesAndTypesHandWorkedExamples) {
  struct Case {
    const char* name;
    TDateTime due;
    int64_t cents;
    const char* barcode;
    const char* typedLine;
  };
  // Typed-line field 1 "237912340": 0·2+4·1+3·2+2·1+1·2+9·1+(7·2=14→5)+3·1+2·2 = 35 → digit 5.
  // Field 2 "9000000000": 9·1 = 9 → digit 1. Field 3 "0100123450": 23 → digit 7.
  const Case cases[] = {
      {"factor before the restart", EncodeDate(2025, 2, 21), 123456, "23791999900001234561234090000000000100123450",
       "23791.23405 90000.000001 01001.234507 1 99990000123456"},
      {"factor after the restart", EncodeDate(2025, 2, 22), 123456, "23795100000001234561234090000000000100123450",
       "23791.23405 90000.000001 01001.234507 5 10000000123456"},
      {"zero value", EncodeDate(2025, 3, 10), 0, "23791101600000000001234090000000000100123450",
       "23791.23405 90000.000001 01001.234507 1 10160000000000"},
      {"largest value", EncodeDate(2030, 1, 15), 9999999999, "23795278899999999991234090000000000100123450",
       "23791.23405 90000.000001 01001.234507 5 27889999999999"},
      {"no due date", 0, 5000, "23794000000000050001234090000000000100123450",
       "23791.23405 90000.000001 01001.234507 4 00000000005000"},
  };
  for (const Case& c : cases) {
    const std::string barcode = AssembleBarcode("237", '9', DueDateFactor(c.due), c.cents, kFree);
    EXPECT_EQ(barcode, c.barcode) << c.name;
    EXPECT_EQ(FormatTypedLine(barcode), c.typedLine) << c.name;
    EXPECT_EQ(BarcodeFromTypedLine(TypedLineDigits(barcode)), barcode) << c.name;
  }
}

TEST(Barcode, ValueLimits) {
  EXPECT_EQ(ValueInCents(0), 0);
  EXPECT_EQ(ValueInCents(99999999.99), 9999999999LL);
  EXPECT_EQ(ValueInCents(1234.565), 123457);  // half away from zero
  EXPECT_THROW(ValueInCents(100000000.00), Exception);
  EXPECT_THROW(ValueInCents(-0.01), Exception);
  EXPECT_THROW(AssembleBarcode("23", '9', 1000, 1, kFree), Exception);
  EXPECT_THROW(AssembleBarcode("237", '9', 1000, 1, "123"), Exception);
}

TEST(CheckDigits, GeneralDigitIsOneForZeroTenAndEleven) {
  // 43 zeros: sum 0 → 11 − 0 = 11 → 1.
  EXPECT_EQ(BarcodeCheckDigit(std::string(43, '0')), 1);
  EXPECT_EQ(Modulo10("0"), 0);
  EXPECT_THROW(Modulo10("12a"), Exception);
}

}  // namespace
}  // namespace korva::boleto
