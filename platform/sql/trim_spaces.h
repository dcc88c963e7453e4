#pragma once
// White space (as isspace counts it) cut from both ends of a piece of statement or NLS text.
#include <cctype>
#include <string>

namespace korva::sql {

inline std::string TrimSpaces(const std::string& text) {
  size_t start = 0, end = text.size();
  while (start < end && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(start, end - start);
}

}  // namespace korva::sql
