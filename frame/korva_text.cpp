#include "frame/korva_text.h"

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
  StringList lines;
  lines.SetText(text);
  std::string joined;
  for (const std::string& line : lines) joined += Trim(line) + " ";
  return Trim(joined);
}

Variant Iif(const Variant& condition, const Variant& valueIfTrue, const Variant& valueIfFalse) {
  return condition.AsBoolean() ? valueIfTrue : valueIfFalse;
}

}  // namespace korva
