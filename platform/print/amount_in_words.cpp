#include "platform/print/amount_in_words.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace korva::print {
namespace {

// --- Portuguese ---------------------------------------------------------------------------

const char* const kPtUnits[] = {"zero",   "um",       "dois",      "três",      "quatro",
                                "cinco",  "seis",     "sete",      "oito",      "nove",
                                "dez",    "onze",     "doze",      "treze",     "quatorze",
                                "quinze", "dezesseis", "dezessete", "dezoito",  "dezenove"};
const char* const kPtTens[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* const kPtHundreds[] = {"",           "cento",      "duzentos",  "trezentos", "quatrocentos",
                                   "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// 1 to 999.
std::string PtBelowThousand(int n) {
  if (n == 100) return "cem";
  std::string out;
  const int hundreds = n / 100, rest = n % 100;
  if (hundreds > 0) out = kPtHundreds[hundreds];
  if (rest > 0) {
    if (!out.empty()) out += " e ";
    if (rest < 20) {
      out += kPtUnits[rest];
    } else {
      out += kPtTens[rest / 10];
      if (rest % 10) out += std::string(" e ") + kPtUnits[rest % 10];
    }
  }
  return out;
}

std::string PtWhole(int64_t value) {
  if (value == 0) return "zero";
  struct Scale {
    const char* singular;
    const char* plural;
  };
  // Groups of three digits, lowest first: units, thousands, millions, billions, trillions.
  const Scale scales[] = {{"", ""}, {"mil", "mil"}, {"milhão", "milhões"}, {"bilhão", "bilhões"}, {"trilhão", "trilhões"}};
  std::vector<int> groups;
  for (int64_t v = value; v > 0; v /= 1000) groups.push_back(static_cast<int>(v % 1000));
  int lowestNonZero = 0;
  while (groups[lowestNonZero] == 0) ++lowestNonZero;

  std::string out;
  for (int i = static_cast<int>(groups.size()) - 1; i >= 0; --i) {
    const int g = groups[i];
    if (g == 0) continue;
    std::string words;
    if (i == 1 && g == 1) {
      words = "mil";  // "mil", never "um mil"
    } else {
      words = PtBelowThousand(g);
      if (i > 0) words += std::string(" ") + (g == 1 ? scales[i].singular : scales[i].plural);
    }
    if (!out.empty()) {
      // The last group joins with "e" when it is below a hundred or a round hundred.
      const bool joinWithE = (i == lowestNonZero) && (g < 100 || g % 100 == 0);
      out += joinWithE ? " e " : ", ";
    }
    out += words;
  }
  return out;
}

// --- Spanish ------------------------------------------------------------------------------

const char* const kEsUnits[] = {"cero",       "uno",        "dos",        "tres",       "cuatro",    "cinco",
                                "seis",       "siete",      "ocho",       "nueve",      "diez",      "once",
                                "doce",       "trece",      "catorce",    "quince",     "dieciséis", "diecisiete",
                                "dieciocho",  "diecinueve", "veinte",     "veintiuno",  "veintidós", "veintitrés",
                                "veinticuatro", "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
const char* const kEsTens[] = {"", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
const char* const kEsHundreds[] = {"",           "ciento",      "doscientos", "trescientos", "cuatrocientos",
                                   "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};

// "uno" before a noun or a scale word becomes "un" ("veintiuno" becomes "veintiún").
std::string EsApocope(std::string words) {
  const std::string veintiuno = "veintiuno";
  if (words.size() >= veintiuno.size() && words.compare(words.size() - veintiuno.size(), veintiuno.size(), veintiuno) == 0) {
    return words.substr(0, words.size() - 3) + "ún";
  }
  if (words.size() >= 3 && words.compare(words.size() - 3, 3, "uno") == 0) return words.substr(0, words.size() - 1);
  return words;
}

// 1 to 999.
std::string EsBelowThousand(int n) {
  if (n == 100) return "cien";
  std::string out;
  const int hundreds = n / 100, rest = n % 100;
  if (hundreds > 0) out = kEsHundreds[hundreds];
  if (rest > 0) {
    if (!out.empty()) out += " ";
    if (rest < 30) {
      out += kEsUnits[rest];
    } else {
      out += kEsTens[rest / 10];
      if (rest % 10) out += std::string(" y ") + kEsUnits[rest % 10];
    }
  }
  return out;
}

// 1 to 999 999.
std::string EsBelowMillion(int n) {
  const int thousands = n / 1000, rest = n % 1000;
  std::string out;
  if (thousands == 1) {
    out = "mil";
  } else if (thousands > 1) {
    out = EsApocope(EsBelowThousand(thousands)) + " mil";
  }
  if (rest > 0) {
    if (!out.empty()) out += " ";
    out += EsBelowThousand(rest);
  }
  return out;
}

std::string EsWhole(int64_t value) {
  if (value == 0) return "cero";
  // Long scale: millón = 10^6, billón = 10^12.
  const int64_t billions = value / 1000000000000LL;
  const int64_t millions = (value / 1000000) % 1000000;
  const int rest = static_cast<int>(value % 1000000);
  std::string out;
  auto append = [&out](const std::string& words) {
    if (words.empty()) return;
    if (!out.empty()) out += " ";
    out += words;
  };
  if (billions > 0) {
    append(billions == 1 ? "un billón" : EsApocope(EsBelowMillion(static_cast<int>(billions))) + " billones");
  }
  if (millions > 0) {
    append(millions == 1 ? "un millón" : EsApocope(EsBelowMillion(static_cast<int>(millions))) + " millones");
  }
  if (rest > 0) append(EsBelowMillion(rest));
  return out;
}

// --- English ------------------------------------------------------------------------------

const char* const kEnUnits[] = {"zero",    "one",     "two",       "three",    "four",     "five",    "six",
                                "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
                                "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
const char* const kEnTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

// 1 to 999: "one hundred twenty-three".
std::string EnBelowThousand(int n) {
  std::string out;
  const int hundreds = n / 100, rest = n % 100;
  if (hundreds > 0) out = std::string(kEnUnits[hundreds]) + " hundred";
  if (rest > 0) {
    if (!out.empty()) out += " ";
    if (rest < 20) {
      out += kEnUnits[rest];
    } else {
      out += kEnTens[rest / 10];
      if (rest % 10) out += std::string("-") + kEnUnits[rest % 10];
    }
  }
  return out;
}

// Short scale: million = 10^6, billion = 10^9, trillion = 10^12.
std::string EnWhole(int64_t value) {
  if (value == 0) return "zero";
  const char* const scales[] = {"", " thousand", " million", " billion", " trillion", " quadrillion", " quintillion"};
  std::vector<int> groups;
  for (int64_t v = value; v > 0; v /= 1000) groups.push_back(static_cast<int>(v % 1000));
  std::string out;
  for (int i = static_cast<int>(groups.size()) - 1; i >= 0; --i) {
    if (groups[i] == 0) continue;
    if (!out.empty()) out += " ";
    out += EnBelowThousand(groups[i]) + scales[i];
  }
  return out;
}

std::string Whole(int64_t value, WordsLanguage language) {
  switch (language) {
    case WordsLanguage::Spanish: return EsWhole(value);
    case WordsLanguage::English: return EnWhole(value);
    case WordsLanguage::Portuguese: break;
  }
  return PtWhole(value);
}

// The words of a count followed by a noun ("um real", "veintiún pesos").
std::string Counted(int64_t count, const std::string& singular, const std::string& plural, WordsLanguage language) {
  std::string words = Whole(count, language);
  if (language == WordsLanguage::Spanish) words = EsApocope(words);
  const std::string& noun = count == 1 ? singular : plural;
  if (noun.empty()) return words;
  // Whole millions take "de" before the currency: "um milhão de reais", "un millón de pesos".
  const bool wholeMillions = language != WordsLanguage::English && count >= 1000000 && count % 1000000 == 0;
  return words + (wholeMillions ? " de " : " ") + noun;
}

}  // namespace

CurrencyWords PortugueseCurrency() { return CurrencyWords{}; }
CurrencyWords SpanishCurrency() { return CurrencyWords{"peso", "pesos", "centavo", "centavos"}; }

namespace {

const char* Menos(WordsLanguage language) { return language == WordsLanguage::English ? "minus " : "menos "; }

}  // namespace

std::string NumberInWords(int64_t value, WordsLanguage language) {
  if (value < 0) return Menos(language) + Whole(-value, language);
  return Whole(value, language);
}

std::string AmountInWords(double value, const CurrencyWords& words, WordsLanguage language) {
  const bool negative = value < 0;
  const int64_t cents = std::llround(std::fabs(value) * 100.0);
  const int64_t whole = cents / 100, fraction = cents % 100;
  std::string out;
  if (words.IsBlank()) {
    out = Whole(whole, language);
  } else if (fraction == 0) {
    out = Counted(whole, words.singular, words.plural, language);
  } else if (whole == 0) {
    out = Counted(fraction, words.centSingular, words.centPlural, language);
  } else {
    const char* joint = language == WordsLanguage::Spanish   ? " con "
                        : language == WordsLanguage::English ? " and "
                                                             : " e ";
    out = Counted(whole, words.singular, words.plural, language) + joint +
          Counted(fraction, words.centSingular, words.centPlural, language);
  }
  return negative && cents != 0 ? Menos(language) + out : out;
}

}  // namespace korva::print
