// FormatDateTime and the date/time texts after the original run-time library.
#include <cctype>
#include <string>
#include <string_view>

#include "platform/base/format.h"

namespace korva {
namespace {

const char* const kLongMonths[12] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                     "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const char* const kShortMonths[12] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                      "jul", "ago", "set", "out", "nov", "dez"};
const char* const kLongDays[7] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                  "quinta-feira", "sexta-feira",   "sábado"};
const char* const kShortDays[7] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (Upper(text[at + i]) != Upper(word[i])) return false;
  return true;
}

std::string Padded(int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

class DateWriter {
 public:
  DateWriter(TDateTime value, const FormatSettings& settings)
      : date_(DecodeDate(value)), time_(DecodeTime(value)), value_(value), settings_(settings) {}

  std::string Write(std::string_view format, int depth = 0) {
    // Nested formats (c, ddddd, t …) cannot recurse without end, but guard anyway.
    if (depth > 2) return "";
    std::string out;
    char lastToken = ' ';
    std::size_t i = 0;
    while (i < format.size()) {
      char c = format[i];
      char token = Upper(c);
      if (token >= 'A' && token <= 'Z') {
        // 'm' right after an hour means minutes, as the original reads "hh:mm".
        if (token == 'M' && lastToken == 'H') token = 'N';
        lastToken = token;
      }
      std::size_t count = Run(format, i, c);
      switch (token) {
        case 'Y':
          out += count <= 2 ? Padded(date_.year % 100, 2) : Padded(date_.year, 4);
          break;
        case 'M':
          if (count <= 2) {
            out += Padded(date_.month, static_cast<int>(count));
          } else if (count == 3) {
            out += ShortMonthName(date_.month);
          } else {
            out += LongMonthName(date_.month);
          }
          break;
        case 'D':
          if (count <= 2) {
            out += Padded(date_.day, static_cast<int>(count));
          } else if (count == 3) {
            out += ShortDayName(DayOfWeek(value_));
          } else if (count == 4) {
            out += LongDayName(DayOfWeek(value_));
          } else if (count == 5) {
            out += Write(settings_.ShortDateFormat, depth + 1);
          } else {
            out += Write(settings_.LongDateFormat, depth + 1);
          }
          break;
        case 'H': {
          int hour = time_.hour;
          if (HasHalfDayMarker(format, i + count)) {
            hour %= 12;
            if (hour == 0) hour = 12;
          }
          out += Padded(hour, count == 1 ? 1 : 2);
          break;
        }
        case 'N':
          out += Padded(time_.minute, count == 1 ? 1 : 2);
          break;
        case 'S':
          out += Padded(time_.second, count == 1 ? 1 : 2);
          break;
        case 'Z':
          out += Padded(time_.millisecond, count == 1 ? 1 : 3);
          break;
        case 'T':
          out += Write(count == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat, depth + 1);
          break;
        case 'C':
          out += Write(settings_.ShortDateFormat, depth + 1);
          if (TimeOf(value_) != 0) {
            out += ' ';
            out += Write(settings_.LongTimeFormat, depth + 1);
          }
          break;
        case 'A':
          count = WriteHalfDay(format, i, out);
          break;
        case '/':
          out += settings_.DateSeparator;
          break;
        case ':':
          out += settings_.TimeSeparator;
          break;
        case '"':
        case '\'': {
          std::size_t close = format.find(c, i + 1);
          if (close == std::string_view::npos) close = format.size();
          out.append(format.substr(i + 1, close - i - 1));
          count = close + 1 - i;
          break;
        }
        default:
          out.push_back(c);
          count = 1;
          break;
      }
      i += count;
    }
    return out;
  }

 private:
  // How many times the letter at `i` repeats (1 for anything that is not a letter).
  static std::size_t Run(std::string_view format, std::size_t i, char c) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return 1;
    std::size_t j = i + 1;
    while (j < format.size() && Upper(format[j]) == Upper(c)) ++j;
    return j - i;
  }

  // An am/pm, a/p or ampm marker later in the format turns hours into the 12-hour clock.
  static bool HasHalfDayMarker(std::string_view format, std::size_t from) {
    for (std::size_t i = from; i < format.size(); ++i) {
      char c = format[i];
      if (c == '"' || c == '\'') {
        std::size_t close = format.find(c, i + 1);
        if (close == std::string_view::npos) return false;
        i = close;
      } else if (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "a/p") ||
                 StartsWithNoCase(format, i, "ampm")) {
        return true;
      }
    }
    return false;
  }

  // Writes am/pm (case as written), a/p, or the AM/PM texts for ampm; a lone 'a' is a literal.
  // Returns the format characters used.
  std::size_t WriteHalfDay(std::string_view format, std::size_t i, std::string& out) const {
    bool pm = time_.hour >= 12;
    if (StartsWithNoCase(format, i, "am/pm")) {
      out.append(format.substr(pm ? i + 3 : i, 2));
      return 5;
    }
    if (StartsWithNoCase(format, i, "a/p")) {
      out.push_back(format[pm ? i + 2 : i]);
      return 3;
    }
    if (StartsWithNoCase(format, i, "ampm")) {
      out += pm ? "PM" : "AM";
      return 4;
    }
    out.push_back(format[i]);
    return 1;
  }

  DateParts date_;
  TimeParts time_;
  TDateTime value_;
  const FormatSettings& settings_;
};

}  // namespace

std::string FormatDateTime(const std::string& format, TDateTime value, const FormatSettings& settings) {
  return DateWriter(value, settings).Write(format.empty() ? std::string_view("c") : std::string_view(format));
}

std::string FormatDateTime(const std::string& format, TDateTime value) {
  return FormatDateTime(format, value, ModuleFormatSettings());
}

std::string DateToStr(TDateTime value) { return FormatDateTime(ModuleFormatSettings().ShortDateFormat, value); }
std::string TimeToStr(TDateTime value) { return FormatDateTime(ModuleFormatSettings().LongTimeFormat, value); }
std::string DateTimeToStr(TDateTime value) { return FormatDateTime("c", value); }

std::string LongMonthName(int month) { return month >= 1 && month <= 12 ? kLongMonths[month - 1] : ""; }
std::string ShortMonthName(int month) { return month >= 1 && month <= 12 ? kShortMonths[month - 1] : ""; }
std::string LongDayName(int dayOfWeek) { return dayOfWeek >= 1 && dayOfWeek <= 7 ? kLongDays[dayOfWeek - 1] : ""; }
std::string ShortDayName(int dayOfWeek) {
  return dayOfWeek >= 1 && dayOfWeek <= 7 ? kShortDays[dayOfWeek - 1] : "";
}

}  // namespace korva
