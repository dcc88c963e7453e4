#pragma once
// Numbers and money amounts written out in words, in Portuguese, Spanish or English, as the
// documents print them (duplicatas, promissory notes, cheques, withholding receipts, paper notes).
#include <cstdint>
#include <string>

namespace korva::print {

enum class WordsLanguage { Portuguese, Spanish, English };

// The currency words of an amount. All four blank means "no currency": the whole part is
// written as a plain number (the date-in-words use of the same component).
struct CurrencyWords {
  std::string singular = "real";
  std::string plural = "reais";
  std::string centSingular = "centavo";
  std::string centPlural = "centavos";
  bool IsBlank() const { return singular.empty() && plural.empty() && centSingular.empty() && centPlural.empty(); }
};

CurrencyWords PortugueseCurrency();  // real / reais / centavo / centavos
CurrencyWords SpanishCurrency();     // peso / pesos / centavo / centavos

// A whole number in words, lower case ("vinte e um", "veintiuno", "twenty-one"); negative numbers
// start with "menos " ("minus " in English). Values up to the hundreds of trillions.
std::string NumberInWords(int64_t value, WordsLanguage language = WordsLanguage::Portuguese);

// An amount rounded to cents in words, lower case: "mil e um reais e dez centavos",
// "um milhão de reais", "cinquenta centavos", "zero reais". With blank currency words only the
// whole part is written.
std::string AmountInWords(double value, const CurrencyWords& words = PortugueseCurrency(),
                          WordsLanguage language = WordsLanguage::Portuguese);

// The amount-in-words component the forms carry: set Value (and the currency words), read Text.
class TExtenso {
 public:
  double Value = 0;
  WordsLanguage Idioma = WordsLanguage::Portuguese;
  CurrencyWords Moeda = PortugueseCurrency();
  std::string Text() const { return AmountInWords(Value, Moeda, Idioma); }
};

}  // namespace korva::print
