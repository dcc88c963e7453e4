/*
 * Decodes, encodes and steps through UTF-8. Decode holds the rules of what is valid; CharLength,
 * OffsetOf and CountChars follow its lengths, so they agree on where characters begin. An invalid
 * byte counts as one character of length 1, which keeps the loops moving over damaged text.
 */
#include "platform/base/utf8.h"

namespace korva::utf8 {

char32_t Decode(std::string_view text, std::size_t pos, std::size_t& length, bool& valid) {
  valid = false;
  length = 0;
  // Length 0 is returned just here, at or past the end, so loops must test the position first.
  if (pos >= text.size()) return 0;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(pos);
  length = 1;
  if (lead < 0x80) {
    valid = true;
    return lead;
  }
  std::size_t need;
  char32_t cp;
  char32_t min;
  if ((lead & 0xE0) == 0xC0) {
    need = 1, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    need = 2, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    need = 3, cp = lead & 0x07, min = 0x10000;
  } else {
    return lead;
  }
  // A sequence cut off by the end of the text is invalid, and only its lead byte is consumed.
  if (pos + need >= text.size()) return lead;
  for (std::size_t i = 1; i <= need; ++i) {
    unsigned char c = byte(pos + i);
    if ((c & 0xC0) != 0x80) return lead;
    // Each following byte adds six bits: C3 A7 starts with 3 and gives 3 * 64 + 0x27 = 0xE7, "ç".
    cp = (cp << 6) | (c & 0x3F);
  }
  // Refuses values written in more bytes than needed (C0 80 gives 0, below 0x80), surrogates, and
  // numbers past the Unicode range.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return lead;
  valid = true;
  length = need + 1;
  return cp;
}

std::size_t CharLength(std::string_view text, std::size_t pos) {
  std::size_t length;
  bool valid;
  Decode(text, pos, length, valid);
  return length;
}

void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Past the last character the result is the text's size, which callers can pass to substr or
// insert.
std::size_t OffsetOf(std::string_view text, std::size_t index) {
  std::size_t pos = 0;
  while (index > 0 && pos < text.size()) {
    pos += CharLength(text, pos);
    --index;
  }
  return pos;
}

std::size_t CountChars(std::string_view text, std::size_t byteOffset) {
  std::size_t count = 0, pos = 0;
  // An offset inside a character counts that character as well.
  while (pos < byteOffset && pos < text.size()) {
    pos += CharLength(text, pos);
    ++count;
  }
  return count;
}

}  // namespace korva::utf8
