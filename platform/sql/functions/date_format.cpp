#include "platform/sql/functions/date_format.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sql/functions/function_support.h"
#include "platform/sql/functions/latin_text.h"

namespace korva::sql::functions {
namespace {

enum class Element {
  Literal,
  FillMode,
  ExactMode,
  SignedYear,
  Year4,
  Year3,
  Year2,
  Year1,
  RoundYear4,
  RoundYear2,
  Century,
  Quarter,
  Month,
  MonthAbbrev,
  MonthName,
  WeekOfYear,
  IsoWeek,
  WeekOfMonth,
  DayOfYear,
  Day,
  DayOfWeek,
  DayName,
  DayAbbrev,
  Julian,
  Hour12,
  Hour24,
  Minute,
  Second,
  SecondsOfDay,
  Fraction,
  Meridian,
  MeridianDots,
};

enum class LetterCase { Upper, Initial, Lower };

struct Token {
  Element element = Element::Literal;
  std::u32string literal;    // Literal: the text to write or match
  std::string written;       // the literal in UTF-8, as it is written
  int width = 0;             // digits written without FM (WidthOf)
  bool punctuation = false;  // Literal made of separators (matched leniently)
  LetterCase letterCase = LetterCase::Upper;
  int fractionDigits = 0;  // Fraction: FF1 … FF9
};

struct Pattern {
  const char* text;
  Element element;
  int width;  // digits written without FM / read at most
};

// Longest match wins, so the order does not matter.
constexpr Pattern kPatterns[] = {
    {"SYYYY", Element::SignedYear, 4},
    {"YYYY", Element::Year4, 4},
    {"YYY", Element::Year3, 3},
    {"YY", Element::Year2, 2},
    {"Y", Element::Year1, 1},
    {"RRRR", Element::RoundYear4, 4},
    {"RR", Element::RoundYear2, 2},
    {"CC", Element::Century, 2},
    {"Q", Element::Quarter, 1},
    {"MM", Element::Month, 2},
    {"MON", Element::MonthAbbrev, 0},
    {"MONTH", Element::MonthName, 0},
    {"WW", Element::WeekOfYear, 2},
    {"IW", Element::IsoWeek, 2},
    {"W", Element::WeekOfMonth, 1},
    {"DDD", Element::DayOfYear, 3},
    {"DD", Element::Day, 2},
    {"D", Element::DayOfWeek, 1},
    {"DAY", Element::DayName, 0},
    {"DY", Element::DayAbbrev, 0},
    {"J", Element::Julian, 7},
    {"HH", Element::Hour12, 2},
    {"HH12", Element::Hour12, 2},
    {"HH24", Element::Hour24, 2},
    {"MI", Element::Minute, 2},
    {"SS", Element::Second, 2},
    {"SSSSS", Element::SecondsOfDay, 5},
    {"FF", Element::Fraction, 9},
    {"AM", Element::Meridian, 0},
    {"PM", Element::Meridian, 0},
    {"A.M.", Element::MeridianDots, 0},
    {"P.M.", Element::MeridianDots, 0},
    {"FM", Element::FillMode, 0},
    {"FX", Element::ExactMode, 0},
};

int WidthOf(Element element) {
  for (const Pattern& pattern : kPatterns)
    if (pattern.element == element) return pattern.width;
  return 0;
}

struct LanguageNames {
  const char* months[12];
  const char* monthAbbrevs[12];
  const char* days[7];  // Sunday first
  const char* dayAbbrevs[7];
  size_t longestMonth;
  size_t longestDay;
};

const LanguageNames kPortuguese = {
    {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO",
     "DEZEMBRO"},
    {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"},
    {"DOMINGO", "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA", "QUINTA-FEIRA", "SEXTA-FEIRA", "SÁBADO"},
    {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"},
    9,
    13};

const LanguageNames kEnglish = {{"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER",
                                 "OCTOBER", "NOVEMBER", "DECEMBER"},
                                {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"},
                                {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"},
                                {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"},
                                9,
                                9};

const LanguageNames& NamesOf(DateLanguage language) {
  return language == DateLanguage::English ? kEnglish : kPortuguese;
}

[[noreturn]] void Fail(const char* message) { throw OracleError(message); }

bool IsAsciiAlnum(char32_t ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}
bool IsDigit(char32_t ch) { return ch >= '0' && ch <= '9'; }

LetterCase CaseOf(std::u32string_view written) {
  auto isLower = [](char32_t ch) { return ch >= 'a' && ch <= 'z'; };
  if (isLower(written[0])) return LetterCase::Lower;
  if (written.size() > 1 && isLower(written[1])) return LetterCase::Initial;
  return LetterCase::Upper;
}

// Length of the match of `pattern` (ASCII, upper case) at `pos`, ignoring case; 0 if none.
size_t MatchAscii(std::u32string_view text, size_t pos, std::string_view pattern) {
  if (pos + pattern.size() > text.size()) return 0;
  for (size_t i = 0; i < pattern.size(); ++i)
    if (FoldChar(text[pos + i]) != static_cast<char32_t>(pattern[i])) return 0;
  return pattern.size();
}

std::vector<Token> Tokenize(std::string_view format) {
  std::u32string text = DecodeUtf8(format);
  std::vector<Token> tokens;
  size_t pos = 0;
  while (pos < text.size()) {
    char32_t ch = text[pos];
    Token token;
    if (ch == '"') {
      size_t close = text.find(U'"', pos + 1);
      if (close == std::u32string::npos) Fail("ORA-01821: formato de data não reconhecido");
      token.literal = text.substr(pos + 1, close - pos - 1);
      pos = close + 1;
      tokens.push_back(std::move(token));
      continue;
    }
    if (!IsAsciiAlnum(ch)) {
      token.punctuation = true;
      while (pos < text.size() && !IsAsciiAlnum(text[pos]) && text[pos] != '"') token.literal.push_back(text[pos++]);
      tokens.push_back(std::move(token));
      continue;
    }
    const Pattern* best = nullptr;
    size_t bestLength = 0;
    for (const Pattern& pattern : kPatterns) {
      size_t length = MatchAscii(text, pos, pattern.text);
      if (length > bestLength) best = &pattern, bestLength = length;
    }
    if (!best) Fail("ORA-01821: formato de data não reconhecido");
    token.element = best->element;
    token.letterCase = CaseOf(std::u32string_view(text).substr(pos, bestLength));
    pos += bestLength;
    if (token.element == Element::Fraction) {
      token.fractionDigits = 6;
      if (pos < text.size() && text[pos] >= '1' && text[pos] <= '9')
        token.fractionDigits = static_cast<int>(text[pos++] - '0');
    }
    tokens.push_back(std::move(token));
  }
  for (Token& token : tokens) {
    token.written = EncodeUtf8(token.literal);
    token.width = WidthOf(token.element);
  }
  return tokens;
}

// The tokens of a format model, read once per model: a statement formats each of its rows with the
// same few models, and reading a model costs more than formatting a date with it. The models a
// thread has read are kept, up to a few dozen (then they are read afresh); a model that fails to
// read is not kept.
std::shared_ptr<const std::vector<Token>> TokensOf(std::string_view format) {
  constexpr size_t kModels = 64;
  thread_local std::unordered_map<std::string, std::shared_ptr<const std::vector<Token>>> read;
  // The model of the last call first: a statement's rows ask for the same one in turn.
  thread_local std::string lastModel;
  thread_local std::shared_ptr<const std::vector<Token>> lastTokens;
  if (lastTokens && format == lastModel) return lastTokens;
  if (auto found = read.find(std::string(format)); found != read.end()) {
    lastModel = format;
    lastTokens = found->second;
    return lastTokens;
  }
  auto tokens = std::make_shared<const std::vector<Token>>(Tokenize(format));
  if (read.size() >= kModels) read.clear();
  read.emplace(std::string(format), tokens);
  lastModel = format;
  lastTokens = tokens;
  return tokens;
}

std::string ApplyCase(std::string_view upperName, LetterCase letterCase) {
  switch (letterCase) {
    case LetterCase::Upper:
      return std::string(upperName);
    case LetterCase::Lower:
      return LowerText(upperName);
    case LetterCase::Initial:
      return InitCapText(upperName);
  }
  return std::string(upperName);
}

std::string PadName(std::string name, size_t width, bool fill) {
  if (fill) return name;
  size_t length = CharCount(name);
  if (length < width) name.append(width - length, ' ');
  return name;
}

// A number's digits, zero-padded to `width` unless filling; written in place, as a date written
// with a model is a dozen of them.
class DigitsText {
 public:
  DigitsText(long long value, int width, bool fill) {
    char digits[24];
    size_t count = 0;
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value) : value;
    do {
      digits[count++] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude > 0);
    if (value < 0) text_[size_++] = '-';
    const size_t padded = fill ? count : std::max(count, static_cast<size_t>(std::clamp(width, 0, 20)));
    for (size_t i = count; i < padded; ++i) text_[size_++] = '0';
    while (count > 0) text_[size_++] = digits[--count];
  }
  operator std::string_view() const { return {text_, size_}; }

 private:
  char text_[48];
  size_t size_ = 0;
};

DigitsText Digits(long long value, int width, bool fill) { return DigitsText(value, width, fill); }

// ISO 8601 week number (weeks start on Monday; week 1 holds the year's first Thursday).
int IsoWeekOf(TDateTime date) {
  int isoDay = (DayOfWeek(date) + 5) % 7 + 1;  // Monday = 1 … Sunday = 7
  TDateTime thursday = date - isoDay + 4;
  int thursdayYear = DecodeDate(thursday).year;
  return static_cast<int>((thursday - EncodeDate(thursdayYear, 1, 1)) / 7) + 1;
}

constexpr long long kJulianDayOfZero = 2415019;  // Julian day number of 1899-12-30

}  // namespace

DateLanguage ParseDateLanguage(std::string_view nlsParameters) {
  std::string text = UpperText(nlsParameters);
  size_t key = text.find("NLS_DATE_LANGUAGE");
  if (key == std::string::npos) return DateLanguage::Portuguese;  // other NLS parameters leave dates alone
  size_t equals = text.find('=', key);
  if (equals == std::string::npos) Fail("ORA-12702: nome de parâmetro NLS inválido usado na função SQL de NLS");
  std::string value = text.substr(equals + 1);
  value.erase(0, value.find_first_not_of(" '\""));
  value.erase(value.find_last_not_of(" '\"") + 1);
  if (value == "PORTUGUESE" || value == "BRAZILIAN PORTUGUESE") return DateLanguage::Portuguese;
  if (value == "ENGLISH" || value == "AMERICAN") return DateLanguage::English;
  Fail("ORA-12702: nome de parâmetro NLS inválido usado na função SQL de NLS");
}

std::string FormatOracleDate(TDateTime value, std::string_view format, DateLanguage language) {
  const LanguageNames& names = NamesOf(language);
  DateParts date = DecodeDate(value);
  TimeParts time = DecodeTime(value);
  TDateTime day = EncodeDate(date.year, date.month, date.day);
  int weekday = DayOfWeek(day);
  int dayOfYear = static_cast<int>(day - EncodeDate(date.year, 1, 1)) + 1;
  bool fill = false;
  std::string out;
  const auto tokens = TokensOf(format);
  for (const Token& token : *tokens) {
    const int width = token.width;
    switch (token.element) {
      case Element::Literal:
        out += token.written;
        break;
      case Element::FillMode:
        fill = !fill;
        break;
      case Element::ExactMode:
        break;
      case Element::SignedYear:
        out.append(date.year < 0 ? "-" : fill ? "" : " ");
        out.append(Digits(date.year, width, fill));
        break;
      case Element::Year4:
      case Element::RoundYear4:
        out += Digits(date.year, width, fill);
        break;
      case Element::Year3:
        out += Digits(date.year % 1000, width, fill);
        break;
      case Element::Year2:
      case Element::RoundYear2:
        out += Digits(date.year % 100, width, fill);
        break;
      case Element::Year1:
        out += Digits(date.year % 10, width, fill);
        break;
      case Element::Century:
        out += Digits((date.year + 99) / 100, width, fill);
        break;
      case Element::Quarter:
        out += Digits((date.month + 2) / 3, width, fill);
        break;
      case Element::Month:
        out += Digits(date.month, width, fill);
        break;
      case Element::MonthAbbrev:
        out += PadName(ApplyCase(names.monthAbbrevs[date.month - 1], token.letterCase), 3, fill);
        break;
      case Element::MonthName:
        out += PadName(ApplyCase(names.months[date.month - 1], token.letterCase), names.longestMonth, fill);
        break;
      case Element::WeekOfYear:
        out += Digits((dayOfYear - 1) / 7 + 1, width, fill);
        break;
      case Element::IsoWeek:
        out += Digits(IsoWeekOf(day), width, fill);
        break;
      case Element::WeekOfMonth:
        out += Digits((date.day - 1) / 7 + 1, width, fill);
        break;
      case Element::DayOfYear:
        out += Digits(dayOfYear, width, fill);
        break;
      case Element::Day:
        out += Digits(date.day, width, fill);
        break;
      case Element::DayOfWeek:
        out += Digits(weekday, width, fill);
        break;
      case Element::DayName:
        out += PadName(ApplyCase(names.days[weekday - 1], token.letterCase), names.longestDay, fill);
        break;
      case Element::DayAbbrev:
        out += PadName(ApplyCase(names.dayAbbrevs[weekday - 1], token.letterCase), 3, fill);
        break;
      case Element::Julian:
        out += Digits(static_cast<long long>(day) + kJulianDayOfZero, width, fill);
        break;
      case Element::Hour12:
        out += Digits(time.hour % 12 == 0 ? 12 : time.hour % 12, width, fill);
        break;
      case Element::Hour24:
        out += Digits(time.hour, width, fill);
        break;
      case Element::Minute:
        out += Digits(time.minute, width, fill);
        break;
      case Element::Second:
        out += Digits(time.second, width, fill);
        break;
      case Element::SecondsOfDay:
        out += Digits(time.hour * 3600 + time.minute * 60 + time.second, width, fill);
        break;
      case Element::Fraction: {
        std::string digits = std::string(std::string_view(Digits(time.millisecond, 3, false))) + std::string(6, '0');
        out += digits.substr(0, static_cast<size_t>(token.fractionDigits));
        break;
      }
      case Element::Meridian:
      case Element::MeridianDots: {
        bool dots = token.element == Element::MeridianDots;
        std::string marker = time.hour < 12 ? (dots ? "A.M." : "AM") : (dots ? "P.M." : "PM");
        out += token.letterCase == LetterCase::Lower ? LowerText(marker) : marker;
        break;
      }
    }
  }
  return out;
}

namespace {

// Reads a month or day name (full or abbreviated, either language) at `pos`; the longest match.
int MatchName(std::u32string_view text, size_t& pos, bool months) {
  int found = 0;
  size_t foundLength = 0;
  for (const LanguageNames* names : {&kPortuguese, &kEnglish}) {
    int count = months ? 12 : 7;
    for (int i = 0; i < count; ++i) {
      for (const char* name :
           {months ? names->months[i] : names->days[i], months ? names->monthAbbrevs[i] : names->dayAbbrevs[i]}) {
        std::u32string candidate = DecodeUtf8(name);
        if (pos + candidate.size() > text.size() || candidate.size() <= foundLength) continue;
        bool match = true;
        for (size_t k = 0; match && k < candidate.size(); ++k)
          match = FoldChar(text[pos + k]) == FoldChar(candidate[k]);
        if (match) found = i + 1, foundLength = candidate.size();
      }
    }
  }
  pos += foundLength;
  return found;
}

struct ParsedDate {
  std::optional<int> year, month, day, dayOfYear, hour, minute, second, secondsOfDay, millisecond;
  std::optional<long long> julian;
  std::optional<bool> afternoon;
  bool twelveHour = false;
};

// Two-digit years under the RR rule: the century that puts the year nearest the current one.
int RoundYear(int twoDigits, int currentYear) {
  int century = currentYear / 100 * 100;
  int current = currentYear % 100;
  if (twoDigits < 50 && current >= 50) return century + 100 + twoDigits;
  if (twoDigits >= 50 && current < 50) return century - 100 + twoDigits;
  return century + twoDigits;
}

}  // namespace

TDateTime ParseOracleDate(std::string_view input, std::string_view format, TDateTime now) {
  std::u32string text = DecodeUtf8(input);
  const auto model = TokensOf(format);
  const std::vector<Token>& tokens = *model;
  DateParts today = DecodeDate(now);
  ParsedDate parsed;
  bool exact = false;
  size_t pos = 0;
  auto skipSeparators = [&] {
    while (pos < text.size() && !IsAsciiAlnum(text[pos]) && !(text[pos] >= 0x80 && IsAlphanumeric(text[pos]))) ++pos;
  };
  auto readNumber = [&](int maxDigits, bool allowSign) -> long long {
    if (!exact) skipSeparators();
    bool negative = false;
    if (allowSign && pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
    size_t start = pos;
    long long value = 0;
    while (pos < text.size() && IsDigit(text[pos]) && static_cast<int>(pos - start) < maxDigits)
      value = value * 10 + static_cast<long long>(text[pos++] - '0');
    if (pos == start) Fail("ORA-01858: foi encontrado um caractere não numérico onde se esperava um numérico");
    return negative ? -value : value;
  };

  for (const Token& token : tokens) {
    if (token.element == Element::FillMode) continue;
    if (token.element == Element::ExactMode) {
      exact = !exact;
      continue;
    }
    if (token.element == Element::Literal) {
      if (token.punctuation && !exact) {
        skipSeparators();
        continue;
      }
      bool match = pos + token.literal.size() <= text.size();
      for (size_t k = 0; match && k < token.literal.size(); ++k)
        match = FoldChar(text[pos + k]) == FoldChar(token.literal[k]);
      if (!match) {
        if (pos >= text.size()) break;
        Fail("ORA-01861: o literal não corresponde à string de formato");
      }
      pos += token.literal.size();
      continue;
    }
    if (!exact) skipSeparators();
    if (pos >= text.size()) break;  // the text ends early: the remaining elements take defaults
    switch (token.element) {
      case Element::SignedYear:
      case Element::Year4:
        parsed.year = static_cast<int>(readNumber(4, token.element == Element::SignedYear));
        break;
      case Element::RoundYear4:
      case Element::RoundYear2:
      case Element::Year2: {
        size_t start = pos;
        int value = static_cast<int>(readNumber(4, false));
        bool twoDigits = pos - start <= 2;
        if (!twoDigits)
          parsed.year = value;
        else if (token.element == Element::Year2)
          parsed.year = today.year / 100 * 100 + value;
        else
          parsed.year = RoundYear(value, today.year);
        break;
      }
      case Element::Year3:
        parsed.year = today.year / 1000 * 1000 + static_cast<int>(readNumber(3, false));
        break;
      case Element::Year1:
        parsed.year = today.year / 10 * 10 + static_cast<int>(readNumber(1, false));
        break;
      case Element::Month:
        parsed.month = static_cast<int>(readNumber(2, false));
        break;
      case Element::MonthAbbrev:
      case Element::MonthName: {
        int month = MatchName(text, pos, true);
        if (month == 0) Fail("ORA-01843: não é um mês válido");
        parsed.month = month;
        break;
      }
      case Element::DayName:
      case Element::DayAbbrev:
        if (MatchName(text, pos, false) == 0) Fail("ORA-01846: não é um dia da semana válido");
        break;
      case Element::DayOfYear:
        parsed.dayOfYear = static_cast<int>(readNumber(3, false));
        break;
      case Element::Day:
        parsed.day = static_cast<int>(readNumber(2, false));
        break;
      case Element::DayOfWeek:
        readNumber(1, false);
        break;
      case Element::Julian:
        parsed.julian = readNumber(7, false);
        break;
      case Element::Hour12:
        parsed.hour = static_cast<int>(readNumber(2, false));
        parsed.twelveHour = true;
        break;
      case Element::Hour24:
        parsed.hour = static_cast<int>(readNumber(2, false));
        break;
      case Element::Minute:
        parsed.minute = static_cast<int>(readNumber(2, false));
        break;
      case Element::Second:
        parsed.second = static_cast<int>(readNumber(2, false));
        break;
      case Element::SecondsOfDay:
        parsed.secondsOfDay = static_cast<int>(readNumber(5, false));
        break;
      case Element::Fraction: {
        size_t start = pos;
        long long value = readNumber(9, false);
        int digits = static_cast<int>(pos - start);
        while (digits > 3) value /= 10, --digits;
        while (digits < 3) value *= 10, ++digits;
        parsed.millisecond = static_cast<int>(value);
        break;
      }
      case Element::Meridian:
      case Element::MeridianDots: {
        if (MatchAscii(text, pos, "A.M.") || MatchAscii(text, pos, "P.M.")) {
          parsed.afternoon = FoldChar(text[pos]) == 'P';
          pos += 4;
        } else if (MatchAscii(text, pos, "AM") || MatchAscii(text, pos, "PM")) {
          parsed.afternoon = FoldChar(text[pos]) == 'P';
          pos += 2;
        } else {
          Fail("ORA-01855: AM/A.M. ou PM/P.M. obrigatório");
        }
        break;
      }
      case Element::WeekOfYear:
      case Element::IsoWeek:
      case Element::WeekOfMonth:
      case Element::Quarter:
      case Element::Century:
        Fail("ORA-01820: código de formato não permitido para a função de data para caractere");
      case Element::Literal:
      case Element::FillMode:
      case Element::ExactMode:
        break;
    }
  }
  while (pos < text.size() && text[pos] == ' ') ++pos;
  if (pos < text.size())
    Fail("ORA-01830: a máscara do formato de data termina antes de converter toda a string de entrada");

  TDateTime date;
  if (parsed.julian) {
    date = static_cast<TDateTime>(*parsed.julian - kJulianDayOfZero);
  } else {
    int year = parsed.year.value_or(today.year);
    if (year < 1 || year > 9999) Fail("ORA-01841: o ano (completo) deve estar entre -4713 e +9999, e não ser 0");
    if (parsed.dayOfYear) {
      int days = IsLeapYear(year) ? 366 : 365;
      if (*parsed.dayOfYear < 1 || *parsed.dayOfYear > days)
        Fail("ORA-01848: o dia do ano deve estar entre 1 e 365 (366 para ano bissexto)");
      date = EncodeDate(year, 1, 1) + (*parsed.dayOfYear - 1);
    } else {
      int month = parsed.month.value_or(today.month);
      int day = parsed.day.value_or(1);
      if (month < 1 || month > 12) Fail("ORA-01843: não é um mês válido");
      if (day < 1 || day > 31) Fail("ORA-01847: o dia do mês deve estar entre 1 e o último dia do mês");
      if (day > DaysInMonth(year, month)) Fail("ORA-01839: data não válida para o mês especificado");
      date = EncodeDate(year, month, day);
    }
  }
  int hour = parsed.hour.value_or(0);
  if (parsed.twelveHour || parsed.afternoon) {
    if (hour < 1 || hour > 12) Fail("ORA-01849: a hora deve estar entre 1 e 12");
    if (parsed.afternoon) hour = *parsed.afternoon ? (hour % 12) + 12 : hour % 12;
  } else if (hour > 23) {
    Fail("ORA-01850: a hora deve estar entre 0 e 23");
  }
  int minute = parsed.minute.value_or(0);
  int second = parsed.second.value_or(0);
  if (minute > 59) Fail("ORA-01851: os minutos devem estar entre 0 e 59");
  if (second > 59) Fail("ORA-01852: os segundos devem estar entre 0 e 59");
  if (parsed.secondsOfDay) {
    if (*parsed.secondsOfDay > 86399) Fail("ORA-01853: os segundos no dia devem estar entre 0 e 86399");
    hour = *parsed.secondsOfDay / 3600;
    minute = *parsed.secondsOfDay / 60 % 60;
    second = *parsed.secondsOfDay % 60;
  }
  return date + EncodeTime(hour, minute, second, parsed.millisecond.value_or(0));
}

int WeekdayFromName(std::string_view name) {
  std::u32string text = DecodeUtf8(name);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  for (const LanguageNames* names : {&kPortuguese, &kEnglish}) {
    for (int i = 0; i < 7; ++i) {
      std::u32string abbrev = DecodeUtf8(names->dayAbbrevs[i]);
      std::u32string full = DecodeUtf8(names->days[i]);
      if (text.size() < abbrev.size() || text.size() > full.size()) continue;
      // At least the abbreviation, and only letters of the full name after it.
      bool match = true;
      for (size_t k = 0; match && k < text.size(); ++k) match = FoldChar(text[k]) == FoldChar(full[k]);
      if (match) return i + 1;
    }
  }
  return 0;
}

}  // namespace korva::sql::functions
