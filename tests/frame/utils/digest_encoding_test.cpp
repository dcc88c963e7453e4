#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "frame/utils/digest.h"
#include "frame/utils/radix64.h"
#include "frame/utils/text_scrambler.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

std::string Sha1Hex(const std::string& text) {
  TSHA1Digest digest{};
  SHA1Texto(text, digest);
  return DigestParaHex(digest);
}

TEST(Digest, PublishedAndBlockBoundaryValues) {
  struct Case {
    std::string text;
    const char* hex;
  };
  const Case cases[] = {
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
      {std::string(56, 'a'), "c2db330f6083854c99d4b5bfb6e8f29f201be699"},
      {std::string(63, 'a'), "03f09f5b158a7a8cdad920bddc29b81c18a551f5"},
      {std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
      {std::string(65, 'a'), "11655326c708d70319be2610e8a57d9a5b959d3b"},
      {std::string(1000, 'a'), "291e9a6c66994949b57ba5e650361e98fc36b1ba"},
  };
  for (const Case& c : cases) EXPECT_EQ(Sha1Hex(c.text), c.hex) << c.text.size() << " characters";
}

TEST(Digest, Fips180LongMessage) {
  // One million repetitions of "a".
  EXPECT_EQ(DigestParaHex(Sha1(std::string(1000000, 'a'))), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
  EXPECT_EQ(Sha1Hex(std::string(1000000, 'a')), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(Digest, CharactersAreTakenOneByteEach) {
  // "é" is one character of code E9, hashed as that single byte.
  EXPECT_EQ(Sha1Hex("é"), DigestParaHex(Sha1("\xE9")));
  EXPECT_THROW(Sha1Hex("€"), EConvertError);
}

TEST(Radix64, OwnAlphabetWithoutPadding) {
  EXPECT_EQ(Codifica64("abc"), "OM9Z");
  EXPECT_EQ(Codifica64(""), "");
  EXPECT_EQ(Codifica64("a"), "OG");    // 011000 01(0000)
  EXPECT_EQ(Codifica64("ab"), "OM8");  // 011000 010110 0010(00)
  EXPECT_EQ(Codifica64("ÿÿÿ"), "////");  // code FF, one byte each
  for (int n = 0; n <= 7; ++n) {
    EXPECT_EQ(Codifica64(std::string(static_cast<size_t>(n), 'x')).size(), static_cast<size_t>((8 * n + 5) / 6));
  }
  EXPECT_THROW(Codifica64("€"), EConvertError);
}

TEST(Radix64, DecodesWhatItEncodes) {
  for (const std::string text : {"", "a", "ab", "abc", "Ação 123!", "abcdefghijklmnopqrstuvwxyz0123456789"}) {
    EXPECT_EQ(Decodifica64(Codifica64(text)), text);
  }
  EXPECT_THROW(Decodifica64("OM9="), EConvertError);
}

TEST(TextScrambler, ScrambleThenUnscrambleGivesTheText) {
  for (const std::string& text : std::vector<std::string>{"", "a", "Senha123", "Ação com acentuação", std::string(200, 'z')}) {
    const std::string scrambled = CodificaTexto("E", text, "chave");
    EXPECT_EQ(scrambled.size(), 2 + 2 * static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
                                    return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
                                  })));
    EXPECT_EQ(scrambled.find_first_not_of("0123456789ABCDEF"), std::string::npos) << scrambled;
    EXPECT_EQ(CodificaTexto("D", scrambled, "chave"), text);
  }
}

TEST(TextScrambler, RandomStartMakesScramblesDiffer) {
  std::set<std::string> scrambles;
  for (int i = 0; i < 20; ++i) scrambles.insert(CodificaTexto("E", "mesmo texto", "k"));
  EXPECT_GT(scrambles.size(), 1u);
}

TEST(TextScrambler, FixedTextsReadBack) {
  // Start value 10, 'A' (41) under the suffix's first character 'P' (50): (10 + 41) xor 50 = 01.
  EXPECT_EQ(CodificaTexto("D", "1001", ""), "A");
  std::string result;
  EXPECT_EQ(CodificaTexto("D", "1001", "", result), "A");
  EXPECT_EQ(result, "A");
  // 61 characters under the key "ab": the key position wraps past the key and its suffix.
  EXPECT_EQ(CodificaTexto("D",
                          "FE32F53EC66FE83F839C51A8ED1F5AD00145D07789BD1159F628D9532AE9081C1D0C60E724AD52FD3FD559"
                          "0035F012E178DA9BA98AC8A2B18CEF4AD779BF",
                          "ab"),
            "Texto longo o bastante para dar a volta na chave: 0123456789!");
}

TEST(TextScrambler, OtherModesAndMalformedInput) {
  EXPECT_EQ(CodificaTexto("X", "texto", "k"), "");
  EXPECT_EQ(CodificaTexto("e", "texto", "k"), "");
  EXPECT_EQ(CodificaTexto("D", "7F", "k"), "");
  EXPECT_THROW(CodificaTexto("D", "7F0", "k"), EConvertError);
  EXPECT_THROW(CodificaTexto("D", "7FZZ", "k"), EConvertError);
  EXPECT_THROW(CodificaTexto("E", "preço €", "k"), EConvertError);
}

}  // namespace
}  // namespace korva
