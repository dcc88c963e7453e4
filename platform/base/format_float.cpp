// FormatFloat, FormatCurr and FloatToStr after the original run-time library.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/decimal_digits.h"
#include "platform/base/format.h"

namespace korva {
namespace {

using detail::DecimalDigits;

// What one section of a number format asks for.
struct NumberLayout {
  std::string_view text;
  int intPlaces = 0;      // '0' and '#' before the decimal point
  int decPlaces = 0;      // '0' and '#' after it
  int minInt = 0;         // integer digits always shown (from the first '0' on)
  int minDec = 0;         // decimals always shown (up to the last '0')
  bool grouping = false;  // a ',' anywhere asks for thousands separators
  bool scientific = false;
};

// Splits on ';' outside quotes; the original reads at most three sections.
std::vector<std::string_view> SplitSections(std::string_view format) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(format.substr(start));
  if (sections.size() > 3) sections.resize(3);
  return sections;
}

bool IsExponentAt(std::string_view text, std::size_t i) {
  return (text[i] == 'E' || text[i] == 'e') && i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-');
}

NumberLayout ScanSection(std::string_view text) {
  NumberLayout layout;
  layout.text = text;
  bool afterPoint = false;
  int firstIntZero = -1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"' || c == '\'') {
      std::size_t close = text.find(c, i + 1);
      i = close == std::string_view::npos ? text.size() : close;
    } else if (c == '0' || c == '#') {
      if (afterPoint) {
        ++layout.decPlaces;
        if (c == '0') layout.minDec = layout.decPlaces;
      } else {
        if (c == '0' && firstIntZero < 0) firstIntZero = layout.intPlaces;
        ++layout.intPlaces;
      }
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == ',') {
      layout.grouping = true;
    } else if (IsExponentAt(text, i)) {
      layout.scientific = true;
      break;  // the exponent's zeros are not digit places; nothing after it counts
    }
  }
  if (firstIntZero >= 0) layout.minInt = layout.intPlaces - firstIntZero;
  return layout;
}

// Writes the value through the section's placeholders and literals.
class SectionWriter {
 public:
  SectionWriter(const NumberLayout& layout, const FormatSettings& settings)
      : layout_(layout), settings_(settings) {}

  std::string Write(const DecimalDigits& number, bool minus) {
    exponent_ = 0;
    if (layout_.scientific) {
      if (!number.IsZero()) exponent_ = number.exponent - layout_.intPlaces;
      for (int i = 0; i < layout_.intPlaces; ++i) intDigits_.push_back(detail::DigitAt(number, i));
      std::size_t firstNonZero = intDigits_.find_first_not_of('0');
      std::size_t keep = static_cast<std::size_t>(layout_.minInt);
      std::size_t drop = firstNonZero == std::string::npos ? intDigits_.size() : firstNonZero;
      if (intDigits_.size() - drop < keep) drop = intDigits_.size() - keep;
      intDigits_.erase(0, drop);
      for (int i = 0; i < layout_.decPlaces; ++i) decDigits_.push_back(detail::DigitAt(number, layout_.intPlaces + i));
    } else {
      for (int i = 0; i < number.exponent; ++i) intDigits_.push_back(detail::DigitAt(number, i));
      if (static_cast<int>(intDigits_.size()) < layout_.minInt)
        intDigits_.insert(0, layout_.minInt - intDigits_.size(), '0');
      for (int i = 0; i < layout_.decPlaces; ++i) decDigits_.push_back(detail::DigitAt(number, number.exponent + i));
    }
    while (static_cast<int>(decDigits_.size()) > layout_.minDec && decDigits_.back() == '0') decDigits_.pop_back();

    if (minus) out_.push_back('-');
    std::string_view text = layout_.text;
    bool afterPoint = false;
    int intSlot = 0, decSlot = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      if (c == '"' || c == '\'') {
        std::size_t close = text.find(c, i + 1);
        if (close == std::string_view::npos) close = text.size();
        out_.append(text.substr(i + 1, close - i - 1));
        i = close;
      } else if (c == '0' || c == '#') {
        if (afterPoint) {
          WriteDecimalPlace(decSlot++);
        } else {
          WriteIntegerPlace(intSlot++);
        }
      } else if (c == '.') {
        afterPoint = true;
      } else if (c == ',') {
        // Only asks for grouping.
      } else if (IsExponentAt(text, i)) {
        i = WriteExponent(text, i);
        // The original writes what follows the exponent as literals.
        out_.append(text.substr(i + 1));
        break;
      } else {
        out_.push_back(c);
      }
    }
    return out_;
  }

 private:
  void WriteIntDigit(std::size_t index) {
    out_.push_back(intDigits_[index]);
    std::size_t remaining = intDigits_.size() - index - 1;
    if (layout_.grouping && !layout_.scientific && remaining > 0 && remaining % 3 == 0)
      out_.push_back(settings_.ThousandSeparator);
  }

  void WriteIntegerPlace(int slot) {
    int places = layout_.intPlaces;
    int count = static_cast<int>(intDigits_.size());
    if (count > places) {
      // Digits beyond the places all go at the first one.
      if (slot == 0) {
        for (int i = 0; i <= count - places; ++i) WriteIntDigit(i);
      } else {
        WriteIntDigit(count - places + slot);
      }
    } else if (slot >= places - count) {
      WriteIntDigit(slot - (places - count));
    }
  }

  void WriteDecimalPlace(int slot) {
    if (slot == 0 && layout_.intPlaces == 0)
      for (std::size_t i = 0; i < intDigits_.size(); ++i) WriteIntDigit(i);
    if (slot < static_cast<int>(decDigits_.size())) {
      if (slot == 0) out_.push_back(settings_.DecimalSeparator);
      out_.push_back(decDigits_[slot]);
    }
  }

  // Writes E±digits and returns the index of the exponent's last format character.
  std::size_t WriteExponent(std::string_view text, std::size_t i) {
    out_.push_back(text[i]);
    bool alwaysSign = text[i + 1] == '+';
    i += 1;
    int width = 0;
    while (i + 1 < text.size() && text[i + 1] == '0' && width < 4) {
      ++width;
      ++i;
    }
    if (exponent_ < 0) {
      out_.push_back('-');
    } else if (alwaysSign) {
      out_.push_back('+');
    }
    std::string digits = std::to_string(exponent_ < 0 ? -exponent_ : exponent_);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    out_.append(digits);
    return i;
  }

  const NumberLayout& layout_;
  const FormatSettings& settings_;
  std::string intDigits_, decDigits_, out_;
  int exponent_ = 0;
};

DecimalDigits RoundForLayout(double value, const NumberLayout& layout) {
  if (layout.scientific) {
    int significant = layout.intPlaces + layout.decPlaces;
    DecimalDigits digits = detail::ToDecimalDigits(value, 15);
    detail::RoundToSignificant(digits, significant < 1 ? 1 : significant);
    return digits;
  }
  DecimalDigits digits = detail::ToDecimalDigits(value, 15);
  detail::RoundToDecimals(digits, layout.decPlaces);
  return digits;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

FormatSettings& ModuleFormatSettings() {
  static FormatSettings settings;
  return settings;
}

// Sections: positive;negative;zero. The negative section, when present and not empty, is
// written without a minus sign (it carries its own marks); otherwise the first section is used
// with a leading '-'. A value that rounds to zero under its section is written by the zero
// section (or the first), without a sign: "-0,00" is never produced.
std::string FormatFloat(const std::string& format, double value, const FormatSettings& settings) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (format.empty()) return FloatToStr(value, settings);
  std::vector<std::string_view> sections = SplitSections(format);
  auto usable = [&](std::size_t index) { return index < sections.size() && !sections[index].empty(); };

  std::size_t index = value == 0 ? 2 : (value < 0 ? 1 : 0);
  if (!usable(index)) index = 0;
  NumberLayout layout = ScanSection(sections[index]);
  DecimalDigits digits = RoundForLayout(value, layout);
  if (digits.IsZero() && value != 0) {
    index = usable(2) ? 2 : 0;
    layout = ScanSection(sections[index]);
    digits = DecimalDigits{};
  }
  bool minus = value < 0 && index == 0 && !digits.IsZero();
  return SectionWriter(layout, settings).Write(digits, minus);
}

std::string FormatFloat(const std::string& format, double value) {
  return FormatFloat(format, value, ModuleFormatSettings());
}

// Written digit by digit: nines in every place the type has, zeros in the places a negative
// scale rounds away.
std::string LargestNumberText(int precision, int scale) {
  const FormatSettings& settings = ModuleFormatSettings();
  const int whole = precision - scale;  // integer places
  std::string integer = whole > 0 ? std::string(static_cast<size_t>(std::min(whole, precision)), '9') : "0";
  if (scale < 0) integer += std::string(static_cast<size_t>(-scale), '0');
  std::string grouped;
  for (size_t i = 0; i < integer.size(); ++i) {
    if (i > 0 && (integer.size() - i) % 3 == 0) grouped += settings.ThousandSeparator;
    grouped += integer[i];
  }
  if (scale <= 0) return grouped;
  const int zeros = whole < 0 ? -whole : 0;
  return grouped + settings.DecimalSeparator + std::string(static_cast<size_t>(zeros), '0') +
         std::string(static_cast<size_t>(std::min(scale, precision)), '9');
}

// A currency holds four decimals: the value is first fixed at four, then formatted.
std::string FormatCurr(const std::string& format, double value) {
  return FormatFloat(format, SimpleRoundTo(value, -4));
}

// Fifteen significant digits, trailing zeros removed; scientific notation when the value needs
// more than fifteen integer digits or is below 0.00001 ("1E-6", "1,5E20").
std::string FloatToStr(double value, const FormatSettings& settings) {
  // A whole number below 10^15 is its digits (most values shown are): no rounding to do.
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(value)).ptr);
  }
  if (!std::isfinite(value)) return NonFinite(value);
  DecimalDigits digits = detail::ToDecimalDigits(value, 15);
  if (digits.IsZero()) return "0";
  std::string out = value < 0 ? "-" : "";
  int count = static_cast<int>(digits.digits.size());
  if (digits.exponent > 15 || digits.exponent < -4) {
    out.push_back(digits.digits[0]);
    if (count > 1) {
      out.push_back(settings.DecimalSeparator);
      out.append(digits.digits, 1);
    }
    out.push_back('E');
    out.append(std::to_string(digits.exponent - 1));
    return out;
  }
  if (digits.exponent <= 0) {
    out.push_back('0');
  } else {
    for (int i = 0; i < digits.exponent; ++i) out.push_back(detail::DigitAt(digits, i));
  }
  if (count > digits.exponent) {
    out.push_back(settings.DecimalSeparator);
    for (int i = digits.exponent < 0 ? digits.exponent : 0; i < 0; ++i) out.push_back('0');
    out.append(digits.digits, digits.exponent > 0 ? digits.exponent : 0);
  }
  return out;
}

std::string FloatToStr(double value) { return FloatToStr(value, ModuleFormatSettings()); }

}  // namespace korva
