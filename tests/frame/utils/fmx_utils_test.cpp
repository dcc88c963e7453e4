#include "frame/utils/fmx_utils.h"

#include <gtest/gtest.h>

#include "platform/base/exceptions.h"

namespace korva {
namespace {

TEST(FMXUtils, StringToHex) {
  EXPECT_EQ(TFMXUtils::StringToHex("AZ\n"), "415A0A");
  EXPECT_EQ(TFMXUtils::StringToHex("ç€"), "E720AC");
  EXPECT_EQ(TFMXUtils::StringToHex(""), "");
}

TEST(FMXUtils, HexToStringDropsTheFirstCharacterAndKeepsAHundred) {
  EXPECT_EQ(TFMXUtils::HexToString("00e7"), "ç");
  EXPECT_EQ(TFMXUtils::HexToString("41424344"), "BCD");
  EXPECT_EQ(TFMXUtils::HexToString("41"), "");
  EXPECT_EQ(TFMXUtils::HexToString(""), "");
  std::string longHex;
  for (int i = 0; i < 150; ++i) longHex += "61";
  EXPECT_EQ(TFMXUtils::HexToString(longHex), std::string(100, 'a'));
  EXPECT_THROW(TFMXUtils::HexToString("4G"), EConvertError);
}

TEST(FMXUtils, ReplaceHexToString) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"nome":"Jo\u00e3o Concei\u00E7\u00e3o"})", R"({"nome":"João Conceição"})"},
      {R"(sem escapes)", "sem escapes"},
      {R"(\u005cu0041)", "A"},               // the replacement forms a new escape
      {R"(x\\u0041)", R"(x\A)"},             // the second backslash and u form the escape
      {R"(\u201cok\u201d \u20ac)", "“ok” €"},  // codes above 00FF keep their own character
      {R"(\ud83d\ude00 \ud83d)", "😀 ?"},
      {R"(\u00zz \u12)", R"(\u00zz \u12)"},  // not an escape: kept
  };
  for (const Case& c : cases) EXPECT_EQ(TFMXUtils::ReplaceHexToString(c.text), c.expected) << c.text;
}

TEST(FMXUtils, ReplaceCommaText) {
  EXPECT_EQ(TFMXUtils::ReplaceCommaText(R"("a","b",c)"), "a,b,c");
}

}  // namespace
}  // namespace korva
