#include "platform/sql/nls.h"

#include <cctype>
#include <cstdlib>

#include "platform/base/datetime.h"
#include "platform/sql/trim_spaces.h"

namespace korva::sql {
namespace {

bool ReadInt(const std::string& text, size_t& at, int maxDigits, int& value) {
  size_t start = at;
  value = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < static_cast<size_t>(maxDigits))
    value = value * 10 + (text[at++] - '0');
  return at > start;
}

}  // namespace

bool ParseNlsNumber(const std::string& raw, double& value) {
  std::string text = TrimSpaces(raw);
  if (text.empty()) return false;
  // One decimal separator: a comma, or a point when there is no comma. Thousands points are
  // accepted only together with a decimal comma or in groups of three.
  std::string normalized;
  size_t comma = text.find(',');
  if (comma != std::string::npos) {
    if (text.find(',', comma + 1) != std::string::npos) return false;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '.' && i < comma) continue;
      normalized += text[i] == ',' ? '.' : text[i];
    }
  } else {
    normalized = text;
  }
  for (char c : normalized)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
  char* end = nullptr;
  value = std::strtod(normalized.c_str(), &end);
  return end && *end == '\0' && end != normalized.c_str();
}

bool ParseNlsDate(const std::string& raw, double& value) {
  std::string text = TrimSpaces(raw);
  size_t at = 0;
  int day, month, year, hour = 0, minute = 0, second = 0;
  auto separator = [&]() {
    if (at < text.size() && (text[at] == '/' || text[at] == '-' || text[at] == '.')) {
      ++at;
      return true;
    }
    return false;
  };
  if (!ReadInt(text, at, 2, day) || !separator() || !ReadInt(text, at, 2, month) || !separator()) return false;
  size_t yearStart = at;
  if (!ReadInt(text, at, 4, year)) return false;
  if (at - yearStart == 2) year += year < 50 ? 2000 : 1900;
  if (at < text.size()) {
    if (!std::isspace(static_cast<unsigned char>(text[at]))) return false;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (!ReadInt(text, at, 2, hour) || at >= text.size() || text[at++] != ':' || !ReadInt(text, at, 2, minute))
      return false;
    if (at < text.size() && text[at] == ':') {
      ++at;
      if (!ReadInt(text, at, 2, second)) return false;
    }
    if (at != text.size()) return false;
  }
  if (!IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) return false;
  value = EncodeDate(year, month, day) + EncodeTime(hour, minute, second);
  return true;
}

}  // namespace korva::sql
