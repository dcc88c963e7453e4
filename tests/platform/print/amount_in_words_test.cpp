/*
 * Spells amounts and plain numbers in Portuguese, Spanish and English and compares the whole
 * phrase. Tables of value and text go through AmountInWords(), which takes the currency words and
 * the language or falls back to Portuguese reais. Bare integers go through NumberInWords(), and
 * the TExtenso object is checked to give the same wording from its fields.
 */
#include "platform/print/amount_in_words.h"

#include <gtest/gtest.h>

namespace korva::print {
namespace {

// The joining words depend on the size of the groups: 1100 is "mil e cem", yet 1999 takes a comma
// after "mil". A round million needs "de" before the currency, while 2500000.35 ends in "mil" and
// goes without it.
TEST(AmountInWordsTest, PortugueseAmounts) {
  const std::pair<double, const char*> cases[] = {
      {0.01, "um centavo"},
      {0.50, "cinquenta centavos"},
      {1.00, "um real"},
      {2.00, "dois reais"},
      {21.50, "vinte e um reais e cinquenta centavos"},
      {100.00, "cem reais"},
      {101.00, "cento e um reais"},
      {1000.00, "mil reais"},
      {1001.10, "mil e um reais e dez centavos"},
      {1100.00, "mil e cem reais"},
      {1000000.00, "um milhão de reais"},
      {2500000.35, "dois milhões e quinhentos mil reais e trinta e cinco centavos"},
      {1234567.89,
       "um milhão, duzentos e trinta e quatro mil, quinhentos e sessenta e sete reais e oitenta e nove centavos"},
      {3000000000.00, "três bilhões de reais"},
      {0.00, "zero reais"},
      {-2.00, "menos dois reais"},
  };
  for (const auto& [value, words] : cases) EXPECT_EQ(AmountInWords(value), words) << value;
}

// Numbers ending in one are shortened before a noun or "mil": 21.50 starts with "veintiún pesos"
// and 21000 is "veintiún mil pesos". Cents are joined with "con".
TEST(AmountInWordsTest, SpanishAmounts) {
  const std::pair<double, const char*> cases[] = {
      {0.01, "un centavo"},
      {1.00, "un peso"},
      {2.00, "dos pesos"},
      {21.50, "veintiún pesos con cincuenta centavos"},
      {100.00, "cien pesos"},
      {101.00, "ciento un pesos"},
      {1000.00, "mil pesos"},
      {1001.10, "mil un pesos con diez centavos"},
      {1000000.00, "un millón de pesos"},
      {2500000.35, "dos millones quinientos mil pesos con treinta y cinco centavos"},
      {1234567.89, "un millón doscientos treinta y cuatro mil quinientos sesenta y siete pesos con ochenta y nueve centavos"},
      {21000.00, "veintiún mil pesos"},
  };
  for (const auto& [value, words] : cases) {
    EXPECT_EQ(AmountInWords(value, SpanishCurrency(), WordsLanguage::Spanish), words) << value;
  }
}

TEST(AmountInWordsTest, EnglishAmounts) {
  // The order is singular, plural, then the same pair for cents, so 1.00 picks "real" and 21.50
  // picks "reais" and "cents".
  const CurrencyWords reais{"real", "reais", "cent", "cents"};
  const std::pair<double, const char*> cases[] = {
      {0.01, "one cent"},
      {1.00, "one real"},
      {21.50, "twenty-one reais and fifty cents"},
      {100.00, "one hundred reais"},
      {1001.10, "one thousand one reais and ten cents"},
      {1000000.00, "one million reais"},
      {1234567.89, "one million two hundred thirty-four thousand five hundred sixty-seven reais and eighty-nine cents"},
      {-3.00, "minus three reais"},
  };
  for (const auto& [value, words] : cases) {
    EXPECT_EQ(AmountInWords(value, reais, WordsLanguage::English), words) << value;
  }
  // Empty groups leave no word behind: there is no "zero hundred" between ninety thousand and
  // nineteen.
  EXPECT_EQ(NumberInWords(90019, WordsLanguage::English), "ninety thousand nineteen");
  // Without currency words only the whole part is written.
  EXPECT_EQ(AmountInWords(7500.40, CurrencyWords{"", "", "", ""}, WordsLanguage::English), "seven thousand five hundred");
}

TEST(AmountInWordsTest, NumbersWithoutCurrency) {
  EXPECT_EQ(NumberInWords(25), "vinte e cinco");
  EXPECT_EQ(NumberInWords(2024), "dois mil e vinte e quatro");
  EXPECT_EQ(NumberInWords(1999), "mil, novecentos e noventa e nove");
  EXPECT_EQ(NumberInWords(31, WordsLanguage::Spanish), "treinta y uno");
  EXPECT_EQ(NumberInWords(16, WordsLanguage::Spanish), "dieciséis");
  // The date component: blank currency words give the plain number.
  TExtenso day;
  day.Moeda = CurrencyWords{"", "", "", ""};
  day.Value = 21;
  EXPECT_EQ(day.Text(), "vinte e um");
  // Moeda is left untouched here, so the default currency words must be the Portuguese reais and
  // centavos.
  TExtenso amount;
  amount.Value = 1.5;
  EXPECT_EQ(amount.Text(), "um real e cinquenta centavos");
}

}  // namespace
}  // namespace korva::print
