// Word-wrapping of the remarks of outbound-invoice forms.
#include <gtest/gtest.h>

#include "layouts/outbound_invoice/text_lines.h"

namespace korva::layouts {
namespace {

// Calls the wrapping function directly, without form or database, and compares the returned lines.
// Text breaks at spaces, and a piece that cannot be broken exceeds the width instead of being cut.
TEST(QuebraTextoEmLinhas, WrapsShortWordsWithinTheWidth) {
  std::string text;
  while (text.size() < 130) text += "PALAVRA ";
  text.resize(130);
  const std::vector<std::string> lines = QuebraTextoEmLinhas(text, 61);
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 61u) << line;
  // Seven words and six spaces make 55 characters; an eighth would need 63.
  EXPECT_EQ(lines[0], "PALAVRA PALAVRA PALAVRA PALAVRA PALAVRA PALAVRA PALAVRA");
}

TEST(QuebraTextoEmLinhas, LongWordsAndQuotedPassagesStayWhole) {
  const struct {
    std::string text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"AB " + std::string(12, 'X') + " CD", 10, {"AB", std::string(12, 'X'), "CD"}},
      {"NOTA 'PRODUTO DE ORIGEM ANIMAL' FIM", 12, {"NOTA", "'PRODUTO DE ORIGEM ANIMAL'", "FIM"}},
      {"LINHA UM\r\nLINHA DOIS", 40, {"LINHA UM LINHA DOIS"}},
      {"", 10, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(QuebraTextoEmLinhas(c.text, c.width), c.lines) << c.text;
}

}  // namespace
}  // namespace korva::layouts
