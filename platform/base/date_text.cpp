// Reading dates and times typed as text, after the original run-time library: day, month and
// year in the order of the short date format, separated by the date separator; two-digit years
// fall in the century window of 50 years around the current year; an optional time follows.
#include <cctype>
#include <string>
#include <string_view>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace korva {
namespace {

constexpr int kTwoDigitYearCenturyWindow = 50;

// A forward-only cursor over the text. The reading methods skip leading spaces first, so "1 / 2 /
// 2024" reads like "1/2/2024"; tabs are not skipped. It keeps a view, so the text must outlive it.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  bool AtEnd() {
    SkipBlanks();
    return pos_ >= text_.size();
  }
  // Reads up to `maxDigits` digits; `digits` tells how many were read.
  bool Number(int& value, int& digits, int maxDigits = 4) {
    SkipBlanks();
    value = 0;
    digits = 0;
    // The digit limit keeps the value from overflowing; further digits stay unread and normally
    // make the caller's end check fail.
    while (pos_ < text_.size() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      value = value * 10 + (text_[pos_++] - '0');
      ++digits;
    }
    return digits > 0;
  }
  bool Char(char c) {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // Only the text is put in upper case, so the word must be passed in capitals. The position moves
  // only on a full match, which lets the caller try another word at the same place.
  bool Word(std::string_view word) {
    SkipBlanks();
    if (text_.size() - pos_ < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
      if (std::toupper(static_cast<unsigned char>(text_[pos_ + i])) != word[i]) return false;
    pos_ += word.size();
    return true;
  }
  std::size_t Position() const { return pos_; }
  void Reset(std::size_t pos) { pos_ = pos; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The order of day, month and year as the short date format writes them.
std::string DateOrder(const std::string& shortDateFormat) {
  std::string order;
  for (char c : shortDateFormat) {
    char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Only the first occurrence of each letter counts, so "dd/mm/yyyy" gives "DMY".
    if ((u == 'D' || u == 'M' || u == 'Y') && order.find(u) == std::string::npos) order.push_back(u);
  }
  return order.size() == 3 ? order : "DMY";
}

// Works on the number of digits typed, not on the value: "0099" stays year 99, while "99" is
// expanded.
int ExpandYear(int year, int digits) {
  if (digits > 2) return year;
  // With a current year of 2024 the pivot is 1974: 74 becomes 1974, and 73 becomes 1973, which is
  // below the pivot and moves to 2073.
  int pivot = YearOf(Now()) - kTwoDigitYearCenturyWindow;
  year += pivot / 100 * 100;
  if (year < pivot) year += 100;
  return year;
}

// Reads two or three numbers and gives them their meaning afterwards from the order of the format.
// On failure the cursor stays where reading stopped, so another attempt needs a new scanner.
bool ScanDate(Scanner& in, const FormatSettings& settings, TDateTime& value) {
  int n[3] = {0, 0, 0}, digits[3] = {0, 0, 0};
  if (!in.Number(n[0], digits[0]) || !in.Char(settings.DateSeparator) || !in.Number(n[1], digits[1])) return false;
  int count = 2;
  if (in.Char(settings.DateSeparator)) {
    // A second separator promises a third number, so "10/5/" is refused rather than read as day
    // and month.
    if (!in.Number(n[2], digits[2])) return false;
    count = 3;
  }
  std::string order = DateOrder(settings.ShortDateFormat);
  int year = 0, month = 0, day = 0, yearDigits = 4;
  if (count == 2) {
    // Day and month only: the current year.
    year = YearOf(Now());
    bool monthFirst = order.find('M') < order.find('D');
    month = monthFirst ? n[0] : n[1];
    day = monthFirst ? n[1] : n[0];
  } else {
    for (int i = 0; i < 3; ++i) {
      if (order[i] == 'Y') {
        year = n[i];
        yearDigits = digits[i];
      } else if (order[i] == 'M') {
        month = n[i];
      } else {
        day = n[i];
      }
    }
    year = ExpandYear(year, yearDigits);
  }
  // Checked before encoding, because EncodeDate throws on a bad date and this function reports
  // failure by its result.
  if (!IsValidDate(year, month, day)) return false;
  value = EncodeDate(year, month, day);
  return true;
}

// h:n[:s[.zzz]] with an optional AM/PM (or A/P) after it.
bool ScanTime(Scanner& in, const FormatSettings& settings, TDateTime& value) {
  int hour = 0, minute = 0, second = 0, ms = 0, digits = 0;
  if (!in.Number(hour, digits, 2)) return false;
  if (!in.Char(settings.TimeSeparator) || !in.Number(minute, digits, 2)) return false;
  if (in.Char(settings.TimeSeparator)) {
    if (!in.Number(second, digits, 2)) return false;
    if (in.Char(settings.DecimalSeparator) || in.Char('.')) {
      // The digits are a decimal fraction, so missing places are filled with zeros: ".5" is 500 ms
      // and ".05" is 50 ms.
      if (!in.Number(ms, digits, 3)) return false;
      while (digits++ < 3) ms *= 10;
    }
  }
  int half = -1;  // 0 = AM, 1 = PM
  // The longer word is tried first; matching "A" in "AM" would leave the M unread and fail the end
  // check.
  if (in.Word("AM") || in.Word("A")) {
    half = 0;
  } else if (in.Word("PM") || in.Word("P")) {
    half = 1;
  }
  if (half >= 0) {
    if (hour < 1 || hour > 12) return false;
    // The remainder turns 12 into 0 before the half day is added: 12 AM is hour 0, 12 PM is 12 and
    // 1 PM is 13.
    hour = hour % 12 + (half == 1 ? 12 : 0);
  }
  if (hour > 23 || minute > 59 || second > 59) return false;
  value = EncodeTime(hour, minute, second, ms);
  return true;
}

bool ParseDate(const std::string& text, TDateTime& value) {
  Scanner in(text);
  TDateTime date = 0;
  // Leftover text makes the whole parse fail, though trailing spaces pass. The caller's value is
  // written only on success.
  if (!ScanDate(in, ModuleFormatSettings(), date) || !in.AtEnd()) return false;
  value = date;
  return true;
}

bool ParseTime(const std::string& text, TDateTime& value) {
  Scanner in(text);
  TDateTime time = 0;
  if (!ScanTime(in, ModuleFormatSettings(), time) || !in.AtEnd()) return false;
  value = time;
  return true;
}

bool ParseDateTime(const std::string& text, TDateTime& value) {
  const FormatSettings& settings = ModuleFormatSettings();
  Scanner in(text);
  TDateTime date = 0, time = 0;
  if (ScanDate(in, settings, date)) {
    // A date alone keeps time 0, which is midnight; anything after the date must read as a time.
    if (!in.AtEnd() && !ScanTime(in, settings, time)) return false;
    if (!in.AtEnd()) return false;
    // Before day 0 the fraction counts away from zero, so 06:00 on day -1 is -1.25.
    value = date >= 0 ? date + time : date - time;
    return true;
  }
  // A text with no date is read as a time of day 0.
  return ParseTime(text, value);
}

}  // namespace

bool TryStrToDate(const std::string& text, TDateTime& value) { return ParseDate(text, value); }

TDateTime StrToDate(const std::string& text) {
  TDateTime value = 0;
  if (!ParseDate(text, value)) throw EConvertError("'" + text + "' não é uma data válida");
  return value;
}

TDateTime StrToDateDef(const std::string& text, TDateTime fallback) {
  TDateTime value = 0;
  return ParseDate(text, value) ? value : fallback;
}

bool TryStrToDateTime(const std::string& text, TDateTime& value) { return ParseDateTime(text, value); }

TDateTime StrToDateTime(const std::string& text) {
  TDateTime value = 0;
  if (!ParseDateTime(text, value)) throw EConvertError("'" + text + "' não é uma data e hora válida");
  return value;
}

TDateTime StrToTime(const std::string& text) {
  TDateTime value = 0;
  if (!ParseTime(text, value)) throw EConvertError("'" + text + "' não é uma hora válida");
  return value;
}

}  // namespace korva
