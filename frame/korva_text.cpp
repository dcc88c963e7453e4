#include "frame/korva_text.h"

#include <algorithm>

#include "platform/base/string_list.h"
#include "platform/base/text.h"

namespace korva {

std::string SubstituiTexto(std::string_view text, std::string_view oldText, std::string_view newText) {
  if (oldText.empty()) return std::string(text);
  std::string result;
  size_t start = 0;
  for (size_t at = text.find(oldText); at != std::string_view::npos; at = text.find(oldText, start)) {
    result.append(text.substr(start, at - start));
    result.append(newText);
    start = at + oldText.size();
  }
  result.append(text.substr(start));
  return result;
}

std::string JuntaLinhas(std::string_view text) {
  // A text of one line is that line trimmed (most of the values written are).
  if (text.find_first_of("\r\n") == std::string_view::npos) return Trim(text);
  StringList lines;
  lines.SetText(text);
  std::string joined;
  for (const std::string& line : lines) joined += Trim(line) + " ";
  return Trim(joined);
}

std::string JustificaTexto(std::string_view text, int width) {
  if (Length(text) >= width) return Copy(text, 1, width);
  std::string result(text);
  if (result.find(' ') == std::string::npos) return result;
  size_t scan = 0;
  for (int missing = width - Length(text); missing > 0; --missing) {
    const size_t blank = result.find(' ', scan);
    if (blank == std::string::npos) {
      result.insert(std::min(scan, result.size()), 1, ' ');
    } else {
      result.insert(blank + 1, 1, ' ');
      scan = blank + 2;
    }
  }
  return result;
}

Variant Iif(const Variant& condition, const Variant& valueIfTrue, const Variant& valueIfFalse) {
  return condition.AsBoolean() ? valueIfTrue : valueIfFalse;
}

}  // namespace korva
