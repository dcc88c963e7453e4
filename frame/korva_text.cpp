#include "frame/korva_text.h"

#include <algorithm>

#include "platform/base/text.h"

namespace korva {
namespace {

// What Trim takes away at either end.
bool Branco(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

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
  // The lines as StringList::SetText splits them (CR LF, LF or CR; a final break makes no empty
  // line), read in place. A text of one line is that line trimmed (most of the values are).
  std::string joined;
  joined.reserve(text.size() + 1);
  const size_t size = text.size();
  size_t start = 0;
  while (start < size) {
    size_t end = start;
    while (end < size && text[end] != '\r' && text[end] != '\n') ++end;
    size_t first = start, last = end;
    while (first < last && Branco(text[first])) ++first;
    while (last > first && Branco(text[last - 1])) --last;
    joined.append(text.data() + first, last - first).push_back(' ');
    if (end == size) break;
    start = end + 1;
    if (text[end] == '\r' && start < size && text[start] == '\n') ++start;
  }
  while (!joined.empty() && Branco(joined.back())) joined.pop_back();
  size_t first = 0;
  while (first < joined.size() && Branco(joined[first])) ++first;
  joined.erase(0, first);
  return joined;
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
