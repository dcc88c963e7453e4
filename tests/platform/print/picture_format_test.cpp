// The pictures the print layouts use, through the shared formatter with the module's separators.
#include <gtest/gtest.h>

#include "platform/base/format.h"

namespace korva {
namespace {

TEST(PictureFormatTest, LayoutPictures) {
  struct Case {
    const char* picture;
    double value;
    const char* text;
  } cases[] = {
      {"###,###,##0.00", 1234567.891, "1.234.567,89"},
      {"###,###,##0.00", 0, "0,00"},
      {"###,###,##0.00", 0.5, "0,50"},
      {"###,###,##0.00", -1234.5, "-1.234,50"},
      {"###,###,##0.00", 0.125, "0,13"},  // halves away from zero
      {"00#.###", 5, "005"},
      {"00#.###", 5.1, "005,1"},
      {"00#.###", 12.3456, "012,346"},
      {"00#.###", 1234.5, "1234,5"},
      {"#,0.00;0", 1234.5, "1.234,50"},
      {"#,0.00;0", 0, "0,00"},
      {"#,0.00;0", -3.5, "4"},  // the negative section has no sign of its own
      {"0%", 12.3, "12%"},      // '%' is a literal: no scaling by 100
      {"0%", 2.5, "3%"},
      {"##0.000#", 1.5, "1,500"},
      {"##0.000#", 1.23456, "1,2346"},
      {"##0.000#", 0, "0,000"},
      {",0.000", 1234.5, "1.234,500"},
      {",0.000", 0.1, "0,100"},
      {"##0.00%", 12.5, "12,50%"},
      {"##0.00%", 0.125, "0,13%"},
      {"000000", 1234, "001234"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.picture, c.value), c.text) << c.picture << " " << c.value;
}

}  // namespace
}  // namespace korva
