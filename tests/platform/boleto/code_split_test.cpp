// Splitting typed lines and bar codes back into their parts.
#include <gtest/gtest.h>

#include "platform/boleto/code_split.h"

namespace korva::boleto {
namespace {

TEST(SplitBoletoCode, SplitsASlipFromItsBarcodeOrTypedLine) {
  for (const char* text : {"23791999900001234561234090000000000100123450",
                           "23791.23405 90000.000001 01001.234507 1 99990000123456"}) {
    const SplitCode code = SplitBoletoCode(text);
    EXPECT_TRUE(code.checkDigitsValid) << text;
    EXPECT_EQ(code.barcode, "23791999900001234561234090000000000100123450");
    EXPECT_EQ(code.typedLine, "23791234059000000000101001234507199990000123456");
    EXPECT_EQ(code.bank, "237");
    EXPECT_EQ(code.currency, "9");
    EXPECT_EQ(code.checkDigit, "1");
    EXPECT_EQ(code.factor, "9999");
    EXPECT_EQ(code.valueDigits, "0000123456");
    EXPECT_EQ(code.cents, 123456);
    EXPECT_EQ(code.freeField, "1234090000000000100123450");
  }
  EXPECT_EQ(SplitBoletoCode("23791999900001234561234090000000000100123450").kind, CodeKind::Barcode);
  EXPECT_EQ(SplitBoletoCode("23791.23405 90000.000001 01001.234507 1 99990000123456").kind, CodeKind::TypedLine);
}

TEST(SplitBoletoCode, WrongCheckDigitsStillSplitButAreFlagged) {
  // General digit 1 changed to 2; then field 2's digit 1 changed to 2.
  EXPECT_FALSE(SplitBoletoCode("23792999900001234561234090000000000100123450").checkDigitsValid);
  const SplitCode line = SplitBoletoCode("23791.23405 90000.000002 01001.234507 1 99990000123456");
  EXPECT_FALSE(line.checkDigitsValid);
  EXPECT_EQ(line.freeField, "1234090000000000100123450");
}

TEST(SplitBoletoCode, SplitsABillIntoItsFourBlocks) {
  // Segment 3 (energy), value kind 6 (cents, modulus 10), value 00000012345. Without its general
  // digit: "836" + "00000012345" + 29 digits of company and reference; general digit by modulus
  // 10 over those 43 digits; each 11-digit block then gets its own modulus-10 digit.
  const std::string body = "836" + std::string("00000012345") + "00010000000000000000000000001";
  // Modulus 10 of those 43 digits, weights 2, 1 … from the right: the last 1 (position 1) → 2;
  // the 1 at position 26 → 1; 5, 4, 3, 2, 1 at positions 30 … 34 → 5, 8, 3, 4, 1; 6, 3, 8 at 41,
  // 42, 43 → 12 → 3, 3, 16 → 7. Sum 37 → digit 3.
  const std::string barcode = body.substr(0, 3) + "3" + body.substr(3);
  const SplitCode code = SplitBoletoCode(barcode);
  ASSERT_EQ(code.kind, CodeKind::BillBarcode);
  EXPECT_TRUE(code.checkDigitsValid);
  EXPECT_EQ(code.segment, "3");
  EXPECT_EQ(code.valueKind, "6");
  EXPECT_EQ(code.cents, 12345);
  const SplitCode back = SplitBoletoCode(code.typedLine);
  EXPECT_EQ(back.kind, CodeKind::BillTypedLine);
  EXPECT_TRUE(back.checkDigitsValid);
  EXPECT_EQ(back.barcode, barcode);
  for (const std::string& block : back.billBlocks) EXPECT_EQ(block.size(), 12u);
}

TEST(SplitBoletoCode, WhatIsNoCodeComesBackWithTheReason) {
  for (const char* text : {"", "123", "2379199990000123456123409000000000010012345", "2379x999900001234561234090000000000100123450"}) {
    const SplitCode code = SplitBoletoCode(text);
    EXPECT_EQ(code.kind, CodeKind::None) << text;
    EXPECT_FALSE(code.error.empty()) << text;
  }
}

}  // namespace
}  // namespace korva::boleto
