#include "frame/korva_sql_names.h"

#include <string>
#include <vector>

#include "platform/base/exceptions.h"

namespace korva {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

[[noreturn]] void Refuse(const char* what, std::string_view name) {
  throw EDatabaseError("Nome inválido para " + std::string(what) + ": " + std::string(name));
}

}  // namespace

bool IsPlainIdentifier(std::string_view name) {
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
    std::string_view inner = name.substr(1, name.size() - 2);
    if (inner.empty()) return false;
    for (char c : inner)
      if (!(IsLetter(c) || IsDigit(c) || c == '_' || c == '$' || c == '#' || c == ' ')) return false;
    return true;
  }
  if (name.empty() || !IsLetter(name.front())) return false;
  for (char c : name)
    if (!(IsLetter(c) || IsDigit(c) || c == '_' || c == '$' || c == '#')) return false;
  return true;
}

bool IsQualifiedName(std::string_view name) {
  std::vector<std::string_view> parts = Split(name, '.');
  if (parts.size() > 2) return false;
  for (std::string_view part : parts)
    if (!IsPlainIdentifier(part)) return false;
  return true;
}

void CheckTableList(std::string_view tables) {
  for (std::string_view item : Split(tables, ',')) {
    std::string_view entry = TrimBlanks(item);
    size_t blank = entry.find_first_of(" \t\r\n");
    std::string_view table = entry.substr(0, blank);
    std::string_view alias = blank == std::string_view::npos ? std::string_view() : TrimBlanks(entry.substr(blank));
    if (!IsQualifiedName(table) || (!alias.empty() && !IsPlainIdentifier(alias))) Refuse("tabela", tables);
  }
}

void CheckColumnName(std::string_view column) {
  if (!IsQualifiedName(TrimBlanks(column))) Refuse("coluna", column);
}

}  // namespace korva
