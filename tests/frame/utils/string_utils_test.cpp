#include "frame/utils/string_utils.h"

#include <gtest/gtest.h>

#include "platform/base/exceptions.h"

namespace korva {
namespace {

TEST(StringUtils, DigitsOnly) {
  EXPECT_EQ(SoNumeros("12.345/6-7a"), "1234567");
  EXPECT_EQ(SoNumeros("abc"), "");
  EXPECT_EQ(SoNumeros15("12.345/6"), "000000000123456");
  EXPECT_EQ(SoNumeros15("sem dígitos"), "000000000000000");
  // Read as a number: leading zeros do not add width, a wider number is kept whole.
  EXPECT_EQ(SoNumeros15("0001234567890123456"), "1234567890123456");
}

TEST(StringUtils, BlanksAreSpacesOnly) {
  EXPECT_EQ(TiraBrancosEsquerda("    ab"), "ab");
  EXPECT_EQ(TiraBrancosDireita("ab   "), "ab");
  EXPECT_EQ(TiraBrancos("  a b  "), "a b");
  EXPECT_EQ(TiraBrancos("\tab\t"), "\tab\t");
  EXPECT_EQ(TiraBrancos("    "), "");
}

struct AlignCase {
  const char* text;
  int width;
  const char* right;
  const char* left;
  const char* zeros;
};

TEST(StringUtils, AlignmentPadsByTheUntrimmedLength) {
  const AlignCase cases[] = {
      {"ab", 5, "   ab", "ab   ", "000ab"},
      {" ab", 5, "  ab", "ab  ", "00ab"},
      {"ação", 6, "  ação", "ação  ", "00ação"},  // characters, not bytes
      {"abcdef", 3, "abcdef", "abcdef", "abcdef"},
      {"", 2, "  ", "  ", "00"},
  };
  for (const AlignCase& c : cases) {
    EXPECT_EQ(AlinhaDireita(c.text, c.width), c.right) << c.text;
    EXPECT_EQ(AlinhaEsquerda(c.text, c.width), c.left) << c.text;
    EXPECT_EQ(ZerosEsquerda(c.text, c.width), c.zeros) << c.text;
  }
}

TEST(StringUtils, Repetition) {
  EXPECT_EQ(Replicar('-', 3), "---");
  EXPECT_EQ(Replicar('-', 0), "");
  EXPECT_EQ(Replicar('-', -2), "");
  EXPECT_EQ(Replicar("─", 2), "──");
  EXPECT_EQ(ReplicarTexto("ab", 3), "ababab");
  EXPECT_EQ(Espacos(2), "  ");
  EXPECT_EQ(Espacos(-1), "");
}

TEST(StringUtils, CharacterReplacementAndDeletion) {
  EXPECT_EQ(TrocaCaractere("1.234,56", ',', '.'), "1.234.56");
  EXPECT_EQ(TrocaCaractere("maçã ç", "ç", "c"), "macã c");
  EXPECT_EQ(ApagaTexto("ação123", 2, 3), "a123");
  EXPECT_EQ(ApagaTexto("abc", 9, 1), "abc");
  EXPECT_EQ(RetiraCaracteresEspeciais("Ação! a:b<c>d?Ç"), "Aão abcd");
  EXPECT_EQ(NomeArquivoValido(R"(a"b*c/d:e<f>g?h\i|j.pdf)"), "a-b-c-d-e-f-g-h-i-j.pdf");
}

TEST(StringUtils, DocumentFormatsReplaceTheArgument) {
  std::string cnpj = "11.222.333/0001-81";
  EXPECT_EQ(FormataCNPJ(cnpj), "11.222.333/0001-81");
  EXPECT_EQ(cnpj, "11.222.333/0001-81");
  std::string shortCnpj = "1222333000181";
  EXPECT_EQ(FormataCNPJ(shortCnpj), "01.222.333/0001-81");
  std::string noDigits = "não informado";
  EXPECT_THROW(FormataCNPJ(noDigits), EConvertError);
  EXPECT_THROW(FormataCPF(noDigits), EConvertError);
  EXPECT_EQ(noDigits, "não informado");
  std::string cpf = "123456789-09";
  EXPECT_EQ(FormataCPF(cpf), "123.456.789-09");
  EXPECT_EQ(cpf, "123.456.789-09");
  std::string shortCpf = "4567";
  EXPECT_EQ(FormataCPF(shortCpf), "000.000.045-67");
}

TEST(StringUtils, SplitRemovesLineBreaksFirst) {
  EXPECT_EQ(DivideTexto("a;b\r\nc;d", ";"), (std::vector<std::string>{"a", "bc", "d"}));
  EXPECT_EQ(DivideTexto("a;b,c\rd\ne", ";,"), (std::vector<std::string>{"a", "b", "cde"}));
  EXPECT_EQ(DivideTexto("a;;b;", ";"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(DivideTexto("ação", ";"), (std::vector<std::string>{"ação"}));
  EXPECT_TRUE(DivideTexto("\r\n", ";").empty());
  std::vector<std::string> parts;
  EXPECT_EQ(DivideTexto("x|y", "|", parts).size(), 2u);
  EXPECT_EQ(parts, (std::vector<std::string>{"x", "y"}));
}

}  // namespace
}  // namespace korva
