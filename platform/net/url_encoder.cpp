#include "platform/net/url_encoder.h"

#include "platform/net/percent_encoding.h"

namespace korva::net {

namespace {

bool IsKept(unsigned char c) {
  if (IsAsciiAlphanumeric(c)) return true;
  switch (c) {
    case '!': case '$': case '\'': case '(': case ')': case '*': case '-': case '.': case '@': case '_':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string UrlEncode(std::string_view utf8Text) { return PercentEncode(utf8Text, IsKept); }

}  // namespace korva::net
