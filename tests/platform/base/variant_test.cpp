// Variant values and their conversions under the module's settings.
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/variant.h"

namespace korva {
namespace {

// Checks a value that can hold one of several types: how it reads as text or number, how it
// compares, and how it behaves when copied, moved or overwritten. Conversions lean on the same
// number and date formats as the rest of the module. The later tests go below the conversions to
// the raw contents and type, because two values may compare equal and still hold different things.
// They also aim at ownership, with texts and bytes replacing each other in the same object.
TEST(Variant, TextUsesTheModuleSettings) {
  EXPECT_EQ(VarToStr(Variant::FromDate(EncodeDate(2026, 3, 7))), "07/03/2026");
  EXPECT_EQ(VarToStr(Variant::FromDate(EncodeDateTime(2026, 3, 7, 10, 30, 0))), "07/03/2026 10:30:00");
  EXPECT_EQ(VarToStr(Variant(1234.5)), "1234,5");
  // Currency keeps four decimals, so the fifth is rounded into the fourth.
  EXPECT_EQ(VarToStr(Variant::FromCurrency(10.12345)), "10,1235");
  EXPECT_EQ(VarToStr(Variant(42)), "42");
  EXPECT_EQ(VarToStr(Variant(true)), "True");
  EXPECT_EQ(VarToStr(Variant::Null()), "");
  EXPECT_EQ(VarToStr(Variant()), "");
  EXPECT_EQ(VarToStr(Variant(Bytes{'a', 'b'})), "ab");
}

TEST(Variant, ConversionsFromText) {
  EXPECT_DOUBLE_EQ(Variant("1,5").AsDouble(), 1.5);
  EXPECT_EQ(Variant("2,5").AsInteger(), 2);  // halves to even, as the original's conversion
  EXPECT_EQ(Variant("3,5").AsInt64(), 4);
  EXPECT_DOUBLE_EQ(Variant("07/03/2026").AsDateTime(), EncodeDate(2026, 3, 7));
  EXPECT_TRUE(Variant("True").AsBoolean());
  EXPECT_FALSE(Variant("0").AsBoolean());
  // An empty text counts as zero here, whereas StrToFloat refuses it. Other text that is not a
  // number still throws.
  EXPECT_DOUBLE_EQ(Variant("").AsDouble(), 0);
  EXPECT_THROW(Variant("abc").AsDouble(), EConvertError);
  EXPECT_THROW(Variant("1.5").AsDouble(), EConvertError);
  EXPECT_THROW(Variant(Bytes{1}).AsInteger(), EConvertError);
  EXPECT_DOUBLE_EQ(Variant::Null().AsDouble(), 0);
  EXPECT_EQ(Variant(2.5).AsInteger(), 2);
  EXPECT_DOUBLE_EQ(Variant(7).AsCurrency(), 7);
}

TEST(Variant, TypesAndComparison) {
  EXPECT_EQ(Variant(int64_t{5}).Type(), VarType::Int64);
  EXPECT_EQ(Variant::FromSmallInt(-3).Type(), VarType::SmallInt);
  // 65535 would read as -1 through a signed 16-bit type, as 255 below would through a signed byte.
  EXPECT_EQ(Variant::FromWord(65535).AsInteger(), 65535);
  EXPECT_EQ(Variant::FromByte(255).AsInteger(), 255);
  EXPECT_TRUE(Variant::FromByte(1).IsOrdinal());
  EXPECT_TRUE(Variant::FromCurrency(1).IsFloat());
  EXPECT_TRUE(VarIsNull(Variant()));
  EXPECT_TRUE(VarIsNull(Variant::Null()));
  EXPECT_FALSE(VarIsNull(Variant("")));

  EXPECT_EQ(Variant(1), Variant(1.0));
  EXPECT_EQ(Variant("10"), Variant(10));  // text against number compares as numbers
  EXPECT_NE(Variant("abc"), Variant("ABC"));
  EXPECT_EQ(Variant::Null(), Variant::Null());
  // Null converts to 0 but does not equal it, so a blank cell and a zero stay distinct.
  EXPECT_NE(Variant::Null(), Variant(0));
  // Null sorts below a negative number, which shows it is not compared as zero.
  EXPECT_EQ(Variant::Compare(Variant::Null(), Variant(-100)), -1);
  EXPECT_EQ(Variant::Compare(Variant(2), Variant(10)), -1);
  EXPECT_EQ(Variant::Compare(Variant("b"), Variant("a")), 1);
  EXPECT_EQ(Variant::Compare(Variant::FromDate(EncodeDate(2026, 1, 2)), Variant::FromDate(EncodeDate(2026, 1, 1))), 1);
}

// Every kind of value a data set cell may hold, texts on both sides of the length kept in
// place, through every way a value is copied, moved or overwritten: the copy holds what the
// source held and owns it (the sanitizer build checks nothing leaks or is freed twice).
TEST(Variant, CopiesMovesAndOverwritesKeepEachValue) {
  // Each text has its own fill letter, so bytes left behind by an earlier value show up as a
  // mismatch.
  const std::string fourteen(14, 'x'), fifteen(15, 'y'), longText(300, 'z');
  const std::vector<Variant> values = {Variant(),
                                       Variant::Null(),
                                       Variant(true),
                                       Variant(-7),
                                       Variant(int64_t{1} << 40),
                                       Variant(2.5),
                                       Variant::FromCurrency(1.23456),
                                       Variant::FromDate(EncodeDate(2026, 3, 7)),
                                       Variant(""),
                                       Variant("ação"),
                                       Variant(fourteen),
                                       Variant(fifteen),
                                       Variant(longText),
                                       Variant(Bytes{}),
                                       Variant(Bytes{0, 1, 2, 255})};
  // Equality alone is too loose for this check: 1 equals 1.0 and "10" equals 10. The type is
  // compared first, then the raw contents; for the two empty kinds the type is all there is.
  const auto same = [](const Variant& a, const Variant& b) {
    if (a.Type() != b.Type()) return false;
    if (a.IsString()) return a.RawString() == b.RawString();
    if (a.IsBlob()) return a.RawBytes() == b.RawBytes();
    return a.IsNullOrEmpty() || a == b;
  };
  for (const Variant& source : values) {
    SCOPED_TRACE(std::string(VarTypeName(source.Type())) + " " + source.AsString());
    Variant copied(source);
    EXPECT_TRUE(same(copied, source));
    // From here on copied is only destroyed, which must not release what moved now owns.
    Variant moved(std::move(copied));
    EXPECT_TRUE(same(moved, source));
    // Every kind is overwritten by every kind: 15 values on each side make 225 pairs, so a text
    // replacing bytes or a number replacing a long text is covered without naming each case.
    for (const Variant& before : values) {
      Variant target(before);
      target = source;
      EXPECT_TRUE(same(target, source));
      Variant movedInto(before);
      // The move needs a source it may empty, and the shared values must stay intact for the later
      // rounds.
      Variant temporary(source);
      movedInto = std::move(temporary);
      EXPECT_TRUE(same(movedInto, source));
      Variant shortText(before);
      shortText.AssignString(fourteen.data(), fourteen.size());
      EXPECT_TRUE(shortText.IsString());
      EXPECT_EQ(shortText.RawString(), fourteen);
      Variant text(before);
      text.AssignString(fifteen.data(), fifteen.size());
      EXPECT_EQ(text.RawString(), fifteen);
      // Going from fifteen bytes to five must also shorten the length, or the old tail would show.
      text.AssignString("curto", 5);
      EXPECT_EQ(text.RawString(), "curto");
      Variant number(before);
      number.AssignDouble(1.5, VarType::Currency);
      EXPECT_EQ(number.Type(), VarType::Currency);
      EXPECT_DOUBLE_EQ(number.RawDouble(), 1.5);
      // The same object turns from a fraction to an integer, so the type must change along with
      // the stored number.
      number.AssignInt64(-3);
      EXPECT_EQ(number.RawInt(), -3);
    }
    Variant self(source);
    const Variant& alias = self;
    // Assigning a value to itself: releasing the old contents before copying would destroy the
    // source.
    self = alias;
    EXPECT_TRUE(same(self, source));
  }
}

// A text overwritten with a part of itself, in place or on the heap, growing or shrinking.
TEST(Variant, ATextTakesAPartOfItself) {
  Variant text(std::string("0123456789abcdefghij"));
  std::string_view view = text.RawString();
  // The source lies inside the text being replaced, so its bytes must be copied before that
  // storage is released or reused. Offset 2 and length 16 leave "23456789abcdefgh".
  text.AssignString(view.data() + 2, 16);
  EXPECT_EQ(text.RawString(), "23456789abcdefgh");
  // The view is taken again because the assignment may have moved the text, leaving the old view
  // dangling.
  view = text.RawString();
  text.AssignString(view.data() + 8, 6);
  EXPECT_EQ(text.RawString(), "abcdef");
  Variant small("0123456789");
  view = small.RawString();
  // Source bytes 3 to 6 land on bytes 0 to 3 and overlap at byte 3, so the copy has to tolerate
  // overlapping ranges.
  small.AssignString(view.data() + 3, 4);
  EXPECT_EQ(small.RawString(), "3456");
}

}  // namespace
}  // namespace korva
