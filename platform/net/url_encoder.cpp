#include "platform/net/url_encoder.h"

namespace korva::net {

namespace {

bool IsKept(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  switch (c) {
    case '!': case '$': case '\'': case '(': case ')': case '*': case '-': case '.': case '@': case '_':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string UrlEncode(std::string_view utf8Text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(utf8Text.size() * 3);
  for (unsigned char c : utf8Text) {
    if (IsKept(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace korva::net
