// Variant values and their conversions under the module's settings.
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/variant.h"

namespace korva {
namespace {

TEST(Variant, TextUsesTheModuleSettings) {
  EXPECT_EQ(VarToStr(Variant::FromDate(EncodeDate(2026, 3, 7))), "07/03/2026");
  EXPECT_EQ(VarToStr(Variant::FromDate(EncodeDateTime(2026, 3, 7, 10, 30, 0))), "07/03/2026 10:30:00");
  EXPECT_EQ(VarToStr(Variant(1234.5)), "1234,5");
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
  EXPECT_NE(Variant::Null(), Variant(0));
  EXPECT_EQ(Variant::Compare(Variant::Null(), Variant(-100)), -1);
  EXPECT_EQ(Variant::Compare(Variant(2), Variant(10)), -1);
  EXPECT_EQ(Variant::Compare(Variant("b"), Variant("a")), 1);
  EXPECT_EQ(Variant::Compare(Variant::FromDate(EncodeDate(2026, 1, 2)), Variant::FromDate(EncodeDate(2026, 1, 1))), 1);
}

}  // namespace
}  // namespace korva
