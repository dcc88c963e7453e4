#include "platform/net/url_encoder.h"

#include <gtest/gtest.h>

namespace korva::net {
namespace {

TEST(UrlEncoder, EncodesAsTheDocumentServiceExpects) {
  const struct {
    std::string text;
    std::string encoded;
  } cases[] = {
      {"", ""},
      {"a b", "a+b"},
      {"ç", "%C3%A7"},
      {"€", "%E2%82%AC"},
      {"&", "%26"},
      {"=", "%3D"},
      {"~", "%7E"},
      {"!$'()*-.@_", "!$'()*-.@_"},
      {"AZaz09", "AZaz09"},
      {"+/?#%,;:", "%2B%2F%3F%23%25%2C%3B%3A"},
      {"NFe 35Ç\n", "NFe+35%C3%87%0A"},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlEncode(c.text), c.encoded) << c.text;
}

}  // namespace
}  // namespace korva::net
