#pragma once
// Blanks, tabs and line breaks cut from both ends of a header value or an address.
#include <string>

namespace korva::net {

inline std::string TrimLine(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace korva::net
