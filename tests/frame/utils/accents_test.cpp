#include "frame/utils/accents.h"

#include <gtest/gtest.h>

#include "frame/utils/fmx_utils.h"

namespace korva {
namespace {

struct AccentCase {
  const char* text;
  const char* expected;
};

TEST(Accents, TransliterationTable) {
  const AccentCase cases[] = {
      {"", ""},
      {"São Paulo - AÇÚCAR", "Sao Paulo - ACUCAR"},
      {"\"aspas\" 'simples' £©±¿÷”†‡", " aspas   simples          "},
      {"¡ÌÍÎÏ ¢ç ¥ýÿ ¦ªàáâãäåæ §°ºòóôõöø ²³ µùúû", "IIIII cc yyy aaaaaaaaa ooooooooo 23 uuuu"},
      {"ÀÁÂÃÄÅÆ Ç ÈÉÊË Ð Ñ ÒÓÔÕÖØ ÙÚÛ ÝŸ ß", "AAAAAAA C EEEE D N OOOOOO UUU YY b"},
      {"èéêë ìíîï ñ Œ œŠ Ž ž ƒ", "eeee iiii n R SS Z z f"},
      {"Ü ü × ð ® « 1-2_3", "Ü ü × ð ® « 1-2_3"},  // not in the table: kept
  };
  for (const AccentCase& c : cases) EXPECT_EQ(RetiraAcentos(c.text), c.expected) << c.text;
}

TEST(Accents, ReplacementOfTheFortyEightLetters) {
  const AccentCase cases[] = {
      {"ÀÁÂÃÄ Ç ÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ", "AAAAA C EEEE IIII N OOOOO UUUU"},
      {"àáâãä ç èéêë ìíîï ñ òóôõö ùúûü", "aaaaa c eeee iiii n ooooo uuuu"},
      {"Åå Øø ª º \"x\"", "Åå Øø ª º \"x\""},  // outside the table: kept
  };
  for (const AccentCase& c : cases) EXPECT_EQ(TrocaAcentos(c.text), c.expected) << c.text;
}

TEST(Accents, BestFitToAscii) {
  EXPECT_EQ(TFMXUtils::RemoveAcento("Ação Çedilha Ñandú"), "Acao Cedilha Nandu");
}

}  // namespace
}  // namespace korva
