#include "platform/net/base64.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/net/net_error.h"

namespace korva::net {
namespace {

TEST(Base64KnownAnswers, Rfc4648Vectors) {
  const std::pair<const char*, const char*> cases[] = {{"", ""},         {"f", "Zg=="},     {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},  {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes) << text;
  }
  EXPECT_EQ(Base64Encode(std::string("\xfb\xff\x00", 3)), "+/8A");
  EXPECT_EQ(Base64Decode("+/8A"), std::string("\xfb\xff\x00", 3));
}

TEST(Base64KnownAnswers, DecodingToleratesBreaksBlanksAndMissingPadding) {
  const std::pair<const char*, const char*> cases[] = {
      {"Zm9v\r\nYmFy\r\n", "foobar"}, {" Zm9v YmE=\t", "fooba"}, {"Zm9vYg", "foob"},
      {"Zg", "f"},                     {"Zm8=ignored", "fo"},    {"Z", ""},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(Base64Decode(text), bytes) << text;
  for (const char* text : {"Zm9*", "Zm-v", "Zm9v\fYmFy", "Zm9vYmF\x80", "Zm9v.mFy"})
    EXPECT_THROW(Base64Decode(text), ENetError) << text;
}

TEST(Base64KnownAnswers, LargePayloadsRoundTripAcrossPieces) {
  std::string bytes;
  for (int i = 0; i < 200001; ++i) bytes += static_cast<char>((i * 7 + i / 251) & 0xff);
  const std::string text = Base64Encode(bytes);
  EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(Base64Decode(text), bytes);
  // The same text cut into MIME lines.
  std::string lines;
  for (size_t at = 0; at < text.size(); at += 76) lines += text.substr(at, 76) + "\r\n";
  EXPECT_EQ(Base64Decode(lines), bytes);
}

}  // namespace
}  // namespace korva::net
