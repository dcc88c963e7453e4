#include "frame/utils/check_digits.h"

#include <gtest/gtest.h>

#include "platform/base/exceptions.h"

namespace korva {
namespace {

// The example access key of the NF-e manual: state 52, 2006-04, CNPJ 33.009.911/0025-06, model 55,
// series 012, number 000000780, emission 0, code 26730161, check digit 5.
constexpr const char* kAccessKey = "52060433009911002506550120000007800267301615";

TEST(CheckDigits, Modulo11OfTheAccessKey) {
  const std::string key = kAccessKey;
  EXPECT_EQ(Modulo11(key.substr(0, 43), 9, false), key.substr(43));
  // The raw remainder: 11 − 5 = 6.
  EXPECT_EQ(Modulo11(key.substr(0, 43), 9, true), "6");
}

TEST(CheckDigits, Modulo11Weights) {
  // "10": 0×2 + 1×3 = 3 → 8. "6": 12 → remainder 1 → 0. "0": remainder 0 → 0.
  EXPECT_EQ(Modulo11("10", 9, false), "8");
  EXPECT_EQ(Modulo11("6", 9, false), "0");
  EXPECT_EQ(Modulo11("0", 9, false), "0");
  // Maximum weight 3 cycles 2, 3, 2: "111" → 7 → 4; with 9 it is 2+3+4 = 9 → 2.
  EXPECT_EQ(Modulo11("111", 3, false), "4");
  EXPECT_EQ(Modulo11("111", 9, false), "2");
  EXPECT_THROW(Modulo11("12a", 9, false), EConvertError);
}

TEST(CheckDigits, DigitoModulo) {
  struct Case {
    const char* digits;
    int modulus;
    int expected;
  };
  const Case cases[] = {
      {"6", 11, 0},          // remainder 1
      {"10", 11, 8},         // 0×2 + 1×3 = 3
      {"1.0", 11, 8},        // the dot takes no weight
      {"1234567890", 11, 0},  // 0×2+9×3+…+2×2+1×3 = 231 = 21×11
      {"123456789", 11, 7},   // the ninth digit from the right weighs 2 again: 202, remainder 4
      {"19", 10, 0},         // 9×2 = 18 → 1+8, + 1×1 = 10
      {"18", 10, 2},         // 16 → 7, + 1 = 8
      {"1-8", 10, 2},
      {"0000", 10, 0},  // sum below 1
      {"0000", 11, 0},
      {"123", 7, 0},    // any other modulus
  };
  for (const Case& c : cases) EXPECT_EQ(DigitoModulo(c.digits, c.modulus), c.expected) << c.digits << " mod " << c.modulus;
}

TEST(CheckDigits, Modulo11Weight7) {
  // 1234567: 2+14+18+20+20+18+14 = 106, remainder 7 → 4. 0000123: 4+6+6 = 16, remainder 5 → 6.
  EXPECT_EQ(DigitoModulo11Peso7("1234567"), "4");
  EXPECT_EQ(DigitoModulo11Peso7("123"), "6");
  EXPECT_EQ(DigitoModulo11Peso7("0"), "0");
  // 0000006: 6×2 = 12, remainder 1 → 0.
  EXPECT_EQ(DigitoModulo11Peso7("6"), "0");
  EXPECT_THROW(DigitoModulo11Peso7("12345678"), EConvertError);
  EXPECT_THROW(DigitoModulo11Peso7("12-3"), EConvertError);
}

// Bank 001, currency 9, due factor 1000, amount 123,45, free field 0000001234567890123456789.
constexpr const char* kBarcode = "00196100000000123450000001234567890123456789";
// Its typed line: 00190.00009 01234.567897 01234.567897 6 10000000012345.
constexpr const char* kTypedLine = "00190000090123456789701234567897610000000012345";

TEST(CheckDigits, BarcodeValidation) {
  EXPECT_TRUE(ValidaCodigoBarras(kBarcode));
  std::string wrongDigit = kBarcode;
  wrongDigit[4] = '7';
  EXPECT_FALSE(ValidaCodigoBarras(wrongDigit));
  std::string changedAmount = kBarcode;
  changedAmount[15] = '9';
  EXPECT_FALSE(ValidaCodigoBarras(changedAmount));
  // A weighted sum whose 11 − remainder is 11 takes the digit 1.
  EXPECT_TRUE(ValidaCodigoBarras("23791100000000000030000001234567890123456789"));
  EXPECT_FALSE(ValidaCodigoBarras(std::string(kBarcode).substr(0, 43)));
  EXPECT_FALSE(ValidaCodigoBarras("0019610000000012345000000123456789012345678X"));
}

TEST(CheckDigits, TypedLineValidation) {
  EXPECT_TRUE(ValidaLinhaDigitavel(kTypedLine));
  for (size_t position : {0u, 9u, 12u, 20u, 25u, 31u}) {
    std::string changed = kTypedLine;
    changed[position] = changed[position] == '9' ? '0' : static_cast<char>(changed[position] + 1);
    EXPECT_FALSE(ValidaLinhaDigitavel(changed)) << "changed at " << position + 1;
  }
  // Field 4 is the bar code's general digit, which field 5 (due factor and amount) and the free
  // field weigh in: a wrong one, or an amount it was not computed for, is refused.
  for (size_t position : {32u, 40u, 46u}) {
    std::string changed = kTypedLine;
    changed[position] = changed[position] == '9' ? '0' : static_cast<char>(changed[position] + 1);
    EXPECT_FALSE(ValidaLinhaDigitavel(changed)) << "changed at " << position + 1;
  }
  // The line of a bar code whose digit is 1 by the rule of a remainder of 0, 1 or 10.
  EXPECT_TRUE(ValidaLinhaDigitavel("23790000090123456789701234567897110000000000003"));
  EXPECT_FALSE(ValidaLinhaDigitavel("00190.00009 01234.567897 01234.567897 6 10000000012345"));
  EXPECT_FALSE(ValidaLinhaDigitavel(std::string(kTypedLine) + "0"));
}

}  // namespace
}  // namespace korva
