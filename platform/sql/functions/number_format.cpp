#include "platform/sql/functions/number_format.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/sql/functions/decimal_number.h"
#include "platform/sql/functions/latin_text.h"

namespace korva::sql::functions {

enum class SignStyle { Default, LeadingS, TrailingS, TrailingMinus, Angle };

struct NumberModel {
  bool fill = false;  // FM: no padding blanks, no trailing zeros from 9 positions
  bool text = false;  // TM: Oracle's minimal text
  bool dollar = false;
  bool local = false;  // L: the local currency symbol
  SignStyle sign = SignStyle::Default;
  std::string integerPart;   // '9', '0' and 'G' (group), left to right
  std::string fractionPart;  // '9' and '0'
  bool hasDecimal = false;
  bool nlsDecimal = false;  // D rather than '.'
  bool nlsGroup = false;    // G rather than ','

  int IntegerPositions() const {
    int count = 0;
    for (char ch : integerPart) count += ch != 'G';
    return count;
  }
};

namespace {

std::optional<NumberModel> ReadModel(std::string_view format) {
  std::string text = UpperText(format);
  NumberModel model;
  size_t pos = 0;
  bool digitsSeen = false;
  auto at = [&](std::string_view element) { return text.compare(pos, element.size(), element) == 0; };
  while (pos < text.size()) {
    bool last = false;
    if (at("FM") && !digitsSeen) {
      model.fill = true;
      pos += 2;
    } else if (at("TM")) {
      if (digitsSeen || model.dollar || model.local || model.sign != SignStyle::Default) return std::nullopt;
      pos += 2;
      if (pos < text.size() && text[pos] == '9') ++pos;
      if (pos != text.size()) return std::nullopt;
      model.text = true;
    } else if (at("MI")) {
      model.sign = SignStyle::TrailingMinus;
      pos += 2;
      last = true;
    } else if (at("PR")) {
      model.sign = SignStyle::Angle;
      pos += 2;
      last = true;
    } else if (text[pos] == 'S') {
      if (model.sign != SignStyle::Default) return std::nullopt;
      model.sign = digitsSeen ? SignStyle::TrailingS : SignStyle::LeadingS;
      last = digitsSeen;
      ++pos;
    } else if (text[pos] == '$' || text[pos] == 'L') {
      if (model.dollar || model.local) return std::nullopt;
      (text[pos] == '$' ? model.dollar : model.local) = true;
      ++pos;
    } else if (text[pos] == '9' || text[pos] == '0') {
      (model.hasDecimal ? model.fractionPart : model.integerPart).push_back(text[pos]);
      digitsSeen = true;
      ++pos;
    } else if (text[pos] == 'G' || text[pos] == ',') {
      if (model.hasDecimal || !digitsSeen) return std::nullopt;
      bool nls = text[pos] == 'G';
      if (!model.integerPart.empty() && model.integerPart.find('G') != std::string::npos && nls != model.nlsGroup)
        return std::nullopt;
      model.nlsGroup = nls;
      model.integerPart.push_back('G');
      ++pos;
    } else if (text[pos] == 'D' || text[pos] == '.') {
      if (model.hasDecimal) return std::nullopt;
      model.hasDecimal = true;
      model.nlsDecimal = text[pos] == 'D';
      ++pos;
    } else {
      return std::nullopt;
    }
    if (last && pos != text.size()) return std::nullopt;
  }
  if (!model.text && model.integerPart.empty() && model.fractionPart.empty()) return std::nullopt;
  return model;
}

// The model of a format text, read once per text and thread: a statement formats each of its rows
// with the same few models. The memory is emptied when it grows past a few hundred texts.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

const std::optional<NumberModel>& Model(std::string_view format) {
  thread_local std::unordered_map<std::string, std::optional<NumberModel>, TextHash, std::equal_to<>> models;
  auto found = models.find(format);
  if (found != models.end()) return found->second;
  if (models.size() >= 256) models.clear();
  return models.emplace(std::string(format), ReadModel(format)).first->second;
}

const NumberModel& RequireModel(std::string_view format) {
  const std::optional<NumberModel>& model = Model(format);
  if (!model) throw OracleError("ORA-01481: modelo de formato de número inválido");
  return *model;
}

// What Oracle writes for a number too wide for the model: '#' over the model's whole width.
std::string Hashes(const NumberModel& model) {
  size_t width =
      model.integerPart.size() + model.fractionPart.size() + (model.hasDecimal ? 1 : 0) + (model.dollar ? 1 : 0) + 1;
  return std::string(width, '#');
}

}  // namespace

NumericCharacters ParseNumericCharacters(std::string_view nlsParameters) {
  NumericCharacters nls;
  if (nlsParameters.empty()) return nls;
  std::string text(nlsParameters);
  std::string upper = UpperText(text);
  size_t key = upper.find("NLS_NUMERIC_CHARACTERS");
  if (key != std::string::npos) {
    size_t equals = upper.find('=', key);
    size_t quote = equals == std::string::npos ? std::string::npos : text.find('\'', equals);
    if (quote == std::string::npos || quote + 2 >= text.size() || text[quote + 1] == text[quote + 2])
      throw OracleError("ORA-12702: nome de parâmetro NLS inválido usado na função SQL de NLS");
    nls.decimal = text[quote + 1];
    nls.group = text[quote + 2];
  }
  key = upper.find("NLS_CURRENCY");
  if (key != std::string::npos) {
    size_t equals = upper.find('=', key);
    size_t open = equals == std::string::npos ? std::string::npos : text.find('\'', equals);
    size_t close = open == std::string::npos ? std::string::npos : text.find('\'', open + 1);
    if (close == std::string::npos)
      throw OracleError("ORA-12702: nome de parâmetro NLS inválido usado na função SQL de NLS");
    nls.currency = text.substr(open + 1, close - open - 1);
  }
  return nls;
}

bool IsNumberFormat(std::string_view format) { return Model(format).has_value(); }

namespace {

// TO_CHAR of a number under a model that is not TM, written in one buffer: statements format
// every row's amounts with it, so it builds no intermediate texts.
std::string FormatUnderModel(const Number& value, const NumberModel& model, const NumericCharacters& nls) {
  const int decimals = static_cast<int>(model.fractionPart.size());
  const Decimal rounded = Decimal::FromNumber(value).Rounded(decimals);
  const int digitCount = static_cast<int>(rounded.digits.size());
  // The rounded value's digit at `place` (0 is the first digit left of the point, -1 the one
  // right of it, 1 the one before the first, ...): digits beyond the significant ones are zeros.
  auto digitAt = [&](int place) {
    const int index = rounded.exponent - 1 - place;
    return index >= 0 && index < digitCount ? rounded.digits[static_cast<size_t>(index)] : '0';
  };
  const int integerDigits = std::max(rounded.exponent, 0);
  if (integerDigits > model.IntegerPositions()) return Hashes(model);
  const bool negative = rounded.negative;

  // Integer part, right to left: digits, then zeros from the leftmost '0' on, else blanks.
  const std::string& pattern = model.integerPart;
  const int width = static_cast<int>(pattern.size());
  const size_t zeroFrom = pattern.find('0');
  // A plain zero still shows one "0", unless the model's own zeros show it already.
  bool forceOneZero = integerDigits == 0 && decimals == 0 && zeroFrom == std::string::npos;
  char integerStack[64];
  std::string integerHeap;
  char* integerText = integerStack;
  if (width > static_cast<int>(sizeof integerStack)) {
    integerHeap.resize(static_cast<size_t>(width));
    integerText = integerHeap.data();
  }
  int digitsLeft = integerDigits;  // digits still to print, the next one at place integerDigits - digitsLeft
  for (int i = width - 1; i >= 0; --i) {
    const char element = pattern[static_cast<size_t>(i)];
    if (element == 'G') {
      bool digitLeft = false;
      for (int k = i - 1; k >= 0 && !digitLeft; --k) {
        if (pattern[static_cast<size_t>(k)] == 'G') continue;
        // A position to the left is printed when digits remain or zeros are forced there.
        digitLeft = digitsLeft > 0 || (zeroFrom != std::string::npos && static_cast<size_t>(k) >= zeroFrom);
        break;
      }
      integerText[i] = digitLeft ? (model.nlsGroup ? nls.group : ',') : ' ';
      continue;
    }
    char out;
    if (digitsLeft > 0) {
      out = digitAt(integerDigits - digitsLeft);
      --digitsLeft;
    } else if (zeroFrom != std::string::npos && static_cast<size_t>(i) >= zeroFrom) {
      out = '0';
    } else if (forceOneZero) {
      out = '0';
      forceOneZero = false;
    } else {
      out = ' ';
    }
    integerText[i] = out;
  }
  int blanks = 0;
  while (blanks < width && integerText[blanks] == ' ') ++blanks;

  // Fraction part: the rounded digits, padded with zeros; FM drops trailing zeros of 9s.
  int fractionKept = decimals;
  if (model.fill)
    while (fractionKept > 0 && model.fractionPart[static_cast<size_t>(fractionKept - 1)] == '9' &&
           digitAt(-fractionKept) == '0')
      --fractionKept;

  // The sign and currency float just left of the first printed character.
  std::string_view currency = model.dollar ? std::string_view("$") : model.local ? std::string_view(nls.currency) : "";
  std::string_view before, after;
  switch (model.sign) {
    case SignStyle::Default:
      before = negative ? "-" : " ";
      break;
    case SignStyle::LeadingS:
      before = negative ? "-" : "+";
      break;
    case SignStyle::TrailingS:
      after = negative ? "-" : "+";
      break;
    case SignStyle::TrailingMinus:
      after = negative ? "-" : " ";
      break;
    case SignStyle::Angle:
      before = negative ? "<" : " ";
      after = negative ? ">" : " ";
      break;
  }
  std::string result;  // most results fit in the text's own room
  // FM trims the blanks in front anyway: they are not written at all.
  if (!model.fill) result.append(integerText, static_cast<size_t>(blanks));
  if (!model.fill || before != " ") result.append(before);
  result.append(currency);
  result.append(integerText + blanks, static_cast<size_t>(width - blanks));
  if (model.hasDecimal) {
    result.push_back(model.nlsDecimal ? nls.decimal : '.');
    for (int m = 1; m <= fractionKept; ++m) result.push_back(digitAt(-m));
  }
  result.append(after);
  if (model.fill) {
    const size_t first = result.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    result.erase(result.find_last_not_of(' ') + 1);
    result.erase(0, first);
  }
  return result;
}

}  // namespace

std::string FormatOracleNumber(const Number& value, std::string_view format, const NumericCharacters& nls) {
  return FormatOracleNumber(value, RequireModel(format), nls);
}

const NumberModel* FindNumberModel(std::string_view format) {
  const std::optional<NumberModel>& model = Model(format);
  return model ? &*model : nullptr;
}

std::string FormatOracleNumber(const Number& value, const NumberModel& model, const NumericCharacters& nls) {
  if (model.text) return NumberText(value, nls.decimal);
  return FormatUnderModel(value, model, nls);
}

Number ParseOracleNumber(std::string_view input, std::string_view format, const NumericCharacters& nls) {
  const NumberModel& model = RequireModel(format);
  if (model.text) return ParseNumberText(input, nls.decimal);
  std::string text(input);
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) ThrowInvalidNumber();
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);

  bool negative = false;
  if (model.sign == SignStyle::Angle && text.size() >= 2 && text.front() == '<' && text.back() == '>') {
    negative = true;
    text = text.substr(1, text.size() - 2);
  } else if ((model.sign == SignStyle::TrailingMinus || model.sign == SignStyle::TrailingS) && !text.empty() &&
             (text.back() == '-' || text.back() == '+')) {
    negative = text.back() == '-';
    text.pop_back();
  } else if ((model.sign == SignStyle::Default || model.sign == SignStyle::LeadingS) && !text.empty() &&
             (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.erase(0, 1);
  }
  std::string currency = model.dollar ? "$" : model.local ? nls.currency : "";
  if (!currency.empty() && text.compare(0, currency.size(), currency) == 0) text.erase(0, currency.size());

  char decimalChar = model.nlsDecimal ? nls.decimal : '.';
  char groupChar = model.nlsGroup ? nls.group : ',';
  bool hasGroups = model.integerPart.find('G') != std::string::npos;
  std::string mantissa;
  int integerDigits = 0, fractionDigits = 0;
  bool point = false;
  for (char ch : text) {
    if (ch >= '0' && ch <= '9') {
      mantissa.push_back(ch);
      ++(point ? fractionDigits : integerDigits);
    } else if (model.hasDecimal && ch == decimalChar && !point) {
      point = true;
      mantissa.push_back('.');
    } else if (hasGroups && ch == groupChar && !point && integerDigits > 0) {
      continue;
    } else {
      ThrowInvalidNumber();
    }
  }
  if (integerDigits + fractionDigits == 0) ThrowInvalidNumber();
  if (integerDigits > model.IntegerPositions() || fractionDigits > static_cast<int>(model.fractionPart.size()))
    ThrowInvalidNumber();
  return Decimal::FromPlainText(negative, mantissa).ToNumber();
}

}  // namespace korva::sql::functions
