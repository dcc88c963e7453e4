// Text helpers counting characters from 1 on UTF-8 text, case rules with accents, code pages.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/base/text.h"

namespace korva {
namespace {

// Checks text helpers whose indexes and counts are in characters while the strings hold UTF-8
// bytes, so accented samples expose any slip from one to the other. Positions start at 1, and 0
// from a search means not found. Stray bytes are fed in as well, since the helpers must carry them
// through or replace them without failing. The last tests turn to ASCII folding and single-byte
// code pages, where a character without a counterpart becomes a question mark.
TEST(Text, CopyCountsCharactersNotBytes) {
  EXPECT_EQ(Length("ação"), 4);
  EXPECT_EQ(Length(""), 0);
  // The literal is split because \xFF followed directly by b would be read as one longer hex
  // escape.
  EXPECT_EQ(Length("a\xFF" "b"), 3);  // a stray byte is one character
  // A start below 1 is moved up to 1 and the count is not shortened for it: index 0 with count 2
  // gives "ab", not "a". A count past the end is cut to what is left.
  const struct {
    const char* text;
    int index, count;
    const char* expected;
  } cases[] = {
      {"Ação São Paulo", 6, 3, "São"}, {"Ação São Paulo", 1, 4, "Ação"}, {"abc", 0, 2, "ab"},
      {"abc", -5, 1, "a"},             {"abc", 3, 10, "c"},              {"abc", 4, 1, ""},
      {"abc", 2, 0, ""},               {"abc", 2, -1, ""},               {"çãé", 2, 1, "ã"},
  };
  for (const auto& c : cases) EXPECT_EQ(Copy(c.text, c.index, c.count), c.expected) << c.text << c.index;
  EXPECT_EQ(Copy("coração", 5), "ção");
  EXPECT_EQ(LeftStr("Ação", 2), "Aç");
  EXPECT_EQ(RightStr("Ação", 2), "ão");
  EXPECT_EQ(RightStr("ab", 5), "ab");
  EXPECT_EQ(RightStr("ab", 0), "");
  EXPECT_EQ(MidStr("São Paulo", 5, 100), "Paulo");
  EXPECT_EQ(CharAt("maçã", 3), "ç");
  EXPECT_EQ(CharAt("maçã", 5), "");
  EXPECT_EQ(Characters("aç").size(), 2u);
  EXPECT_EQ(ReverseString("ação"), "oãça");
}

TEST(Text, PositionsAreCharacterPositions) {
  // The ç before it takes two bytes, so a byte search would answer 5.
  EXPECT_EQ(Pos("ã", "maçã"), 4);
  EXPECT_EQ(Pos("São", "Ação São"), 6);
  EXPECT_EQ(Pos("x", "abc"), 0);
  EXPECT_EQ(Pos("", "abc"), 0);
  EXPECT_EQ(PosEx("a", "banana", 3), 4);
  EXPECT_EQ(PosEx("a", "bãnana", 3), 4);
  // A start outside the text finds nothing; it is not moved to the nearest end as Copy does with a
  // low index.
  EXPECT_EQ(PosEx("a", "banana", 0), 0);
  EXPECT_EQ(PosEx("a", "banana", 7), 0);
  // The first argument is a set of single delimiters, not a sequence to look for.
  EXPECT_EQ(LastDelimiter("\\/", "/ação/x.txt"), 6);
  EXPECT_EQ(LastDelimiter(".", "semponto"), 0);
}

TEST(Text, DeleteAndInsertInPlace) {
  // Delete ignores an index outside the text, even 0 with a count of 1. Insert, further down,
  // moves such an index to the nearer end.
  const struct {
    int index, count;
    const char* expected;
  } deletes[] = {{4, 2, "corão"}, {0, 1, "coração"}, {10, 1, "coração"}, {6, 100, "coraç"}, {1, 0, "coração"}};
  for (const auto& c : deletes) {
    // The call edits its argument, so each row starts from a fresh copy.
    std::string s = "coração";
    Delete(s, c.index, c.count);
    EXPECT_EQ(s, c.expected) << c.index << "," << c.count;
  }
  const struct {
    int index;
    const char* expected;
  } inserts[] = {{2, "Sxão"}, {3, "Sãxo"}, {0, "xSão"}, {4, "Sãox"}, {100, "Sãox"}};
  for (const auto& c : inserts) {
    std::string s = "São";
    Insert("x", s, c.index);
    EXPECT_EQ(s, c.expected) << c.index;
  }
}

TEST(Text, StringReplaceFlags) {
  EXPECT_EQ(StringReplace("a-b-c", "-", "+"), "a+b-c");
  EXPECT_EQ(StringReplace("a-b-c", "-", "+", rfReplaceAll), "a+b+c");
  EXPECT_EQ(StringReplace("Ação AÇÃO ação", "ação", "x", rfReplaceAll), "Ação AÇÃO x");
  EXPECT_EQ(StringReplace("Ação AÇÃO ação", "ação", "x", rfReplaceAll | rfIgnoreCase), "x x x");
  // The flags are independent: ignoring case alone still replaces only the first match.
  EXPECT_EQ(StringReplace("Ação AÇÃO", "AÇÃO", "y", rfIgnoreCase), "y AÇÃO");
  EXPECT_EQ(StringReplace("abc", "", "x", rfReplaceAll), "abc");
  EXPECT_EQ(StringReplace("aaa", "a", "aa", rfReplaceAll), "aaaaaa");  // no re-scan of the output
  EXPECT_EQ(ReplaceStr("1.234,56", ".", ""), "1234,56");
  EXPECT_EQ(ReplaceText("Rua RUA rua", "rua", "Av."), "Av. Av. Av.");
}

// Some rows guard against folding by flipping a single bit. '[' and '{' differ by 32 just as 'A'
// and 'a' do, and so do the Latin-1 codes of × and ÷, yet none of them are letters. ÿ goes the
// other way: its capital Ÿ lies outside Latin-1, so no fixed offset reaches it.
TEST(Text, CaseOfAccentedLetters) {
  EXPECT_EQ(UpperCase("ação é ÿ õ ñ ü"), "AÇÃO É Ÿ Õ Ñ Ü");
  EXPECT_EQ(LowerCase("ÁÉÍÓÚ ÇÃÕ ÂÊÔ À"), "áéíóú çãõ âêô à");
  EXPECT_EQ(AnsiUpperCase("são joão"), "SÃO JOÃO");
  EXPECT_EQ(UpperCase("× ÷ ß 1a"), "× ÷ ß 1A");
  EXPECT_EQ(UpperCase("a\xFF"), "A\xFF");  // stray bytes pass through
  EXPECT_TRUE(SameText("AÇÃO", "ação"));
  EXPECT_FALSE(SameText("acao", "ação"));
  // ASCII before, after and between accented letters; equal sizes that differ only past them.
  for (const auto& [a, b, igual] : {std::tuple<const char*, const char*, bool>{"ProdutoPara", "PRODUTOPARA", true},
                                     {"Nota_1", "nota_1", true},
                                     {"Nota_1", "Nota_2", false},
                                     {"a[", "A{", false},
                                     {"coração x", "CORAÇÃO X", true},
                                     {"coração x", "CORAÇÃO Y", false},
                                     {"xé", "yÉ", false},
                                     {"", "", true}})
    EXPECT_EQ(SameText(a, b), igual) << a << " / " << b;
  EXPECT_LT(CompareText("a", "B"), 0);
  EXPECT_EQ(CompareText("Nota", "NOTA"), 0);
  // Plain byte order: 'a' is 97 and 'B' is 66, so the result is the reverse of CompareText's two
  // lines above.
  EXPECT_GT(CompareStr("a", "B"), 0);
  EXPECT_LT(AnsiCompareText("Édson", "Fábio"), 0);
  EXPECT_GT(AnsiCompareText("Zé", "Édson"), 0);
  EXPECT_TRUE(ContainsText("Nota Fiscal Eletrônica", "ELETRÔNICA"));
  EXPECT_FALSE(ContainsStr("Nota Fiscal", "fiscal"));
  EXPECT_TRUE(StartsText("nota", "NOTA FISCAL"));
  EXPECT_TRUE(EndsText("Ção", "AÇÃO"));
  EXPECT_TRUE(StartsStr("NF", "NF-e"));
  EXPECT_FALSE(EndsStr("e", "NF-E"));
}

TEST(Text, TrimRemovesBlanksAndControls) {
  EXPECT_EQ(Trim("\t x y \r\n"), "x y");
  EXPECT_EQ(TrimLeft("  x "), "x ");
  EXPECT_EQ(TrimRight("  x \n"), "  x");
  EXPECT_EQ(Trim(" \r\n "), "");
  EXPECT_EQ(Trim("\xC2\xA0x"), "\xC2\xA0x");  // a non-breaking space is not a blank
}

TEST(Text, BuildingTexts) {
  EXPECT_EQ(QuotedStr("D'Ávila"), "'D''Ávila'");
  EXPECT_EQ(QuotedStr(""), "''");
  EXPECT_EQ(AnsiQuotedStr("a\"b", '"'), "\"a\"\"b\"");
  // Reading stops at the closing quote and drops the rest, while a text that does not open with
  // the quote comes back whole.
  EXPECT_EQ(AnsiDequotedStr("'D''Ávila' resto", '\''), "D'Ávila");
  EXPECT_EQ(AnsiDequotedStr("sem aspas", '\''), "sem aspas");
  EXPECT_EQ(StringOfChar('-', 3), "---");
  EXPECT_EQ(StringOfChar('-', -1), "");
  EXPECT_EQ(StringOfChar("─", 2), "──");
  EXPECT_EQ(DupeString("ab", 3), "ababab");
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  // The digit count is a minimum, so a longer number is not cut. A negative one is written as its
  // full 64-bit pattern.
  EXPECT_EQ(IntToHex(0x1234, 2), "1234");
  EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(OnlyDigits("12.345.678/0001-90"), "12345678000190");
  EXPECT_TRUE(IsDigits("0123"));
  // An empty text does not count as digits, so callers need no separate check for it.
  EXPECT_FALSE(IsDigits(""));
  EXPECT_FALSE(IsDigits("1 2"));
}

TEST(Text, RemoveAccentsFoldsToAscii) {
  EXPECT_EQ(RemoveAccents("Ação São João Ñandú Über"), "Acao Sao Joao Nandu Uber");
  EXPECT_EQ(RemoveAccents("nº 5 1ª – “x”"), "no 5 1a - \"x\"");
  // One question mark stands for each character, not for each of its three UTF-8 bytes.
  EXPECT_EQ(RemoveAccents("€ 中"), "? ?");
}

TEST(Text, CodePages) {
  EXPECT_EQ(Utf8ToCp1252("Ação € “x”"), "A\xE7\xE3o \x80 \x93x\x94");
  // The euro sign has a place in CP1252 but none in Latin-1, which is why the two results differ.
  EXPECT_EQ(Utf8ToLatin1("Ação €"), "A\xE7\xE3o ?");
  EXPECT_EQ(Utf8ToCp1252("中\xFF"), "??");
  EXPECT_EQ(Cp1252ToUtf8("A\xE7\xE3o \x80\x9C"), "Ação €œ");
  // Byte 80 is the euro in CP1252 but the control character U+0080 in Latin-1, so the two readers
  // must not be swapped.
  EXPECT_EQ(Latin1ToUtf8("\xE7\x80"), "ç\xC2\x80");
  // Every CP1252 byte survives the round trip, the unassigned ones included.
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
  EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8(all)), all);
  EXPECT_TRUE(IsValidUtf8(Cp1252ToUtf8(all)));
  // A lead byte that lacks its continuation byte.
  EXPECT_FALSE(IsValidUtf8("\xC3"));
  EXPECT_FALSE(IsValidUtf8("\xC0\x80"));  // overlong
}

}  // namespace
}  // namespace korva
