// UTF-8 to and from the 8-bit code pages files and peers use, and the plain-ASCII fold.
#include <string>
#include <string_view>

#include "platform/base/text.h"
#include "platform/base/utf8.h"

namespace korva {
namespace {

// Windows-1252 bytes 0x80..0x9F; 0 where the code page assigns nothing.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char32_t Cp1252ToCodePoint(unsigned char byte) {
  // Byte 0x80 gives U+20AC, while 0x81, whose table entry is 0, gives U+0081.
  if (byte >= 0x80 && byte <= 0x9F && kCp1252High[byte - 0x80] != 0) return kCp1252High[byte - 0x80];
  return byte;  // ASCII, Latin-1, and the five unassigned bytes as C1 controls
}

char CodePointToCp1252(char32_t c) {
  // Outside 0x80..0x9F byte and code point are equal, so U+00E7 becomes 0xE7. Returning here also
  // keeps U+0000 from matching a 0 entry in the loop.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i) {
    if (kCp1252High[i] == c) return static_cast<char>(0x80 + i);
    // An unassigned position maps back to its own byte, so every byte survives the trip to a code
    // point and back. U+0081 returns 0x81, but U+0080 ends as '?', since that position belongs to
    // U+20AC.
    if (kCp1252High[i] == 0 && c == static_cast<char32_t>(0x80 + i)) return static_cast<char>(c);
  }
  return '?';
}

char CodePointToLatin1(char32_t c) { return c <= 0xFF ? static_cast<char>(c) : '?'; }

// Writes one byte per character, so the result is never longer than the input and the reservation
// is enough. Invalid input becomes '?' without reaching encode.
template <typename Encode>
std::string FromUtf8(std::string_view text, Encode encode) {
  std::string out;
  out.reserve(text.size());
  utf8::ForEachChar(text, [&](char32_t c, bool valid, std::string_view) { out.push_back(valid ? encode(c) : '?'); });
  return out;
}

template <typename Decode>
std::string ToUtf8(std::string_view text, Decode decode) {
  std::string out;
  // A starting size, not a limit: byte 0x80 of Windows-1252 takes three bytes in UTF-8, and the
  // string grows when needed.
  out.reserve(text.size() * 2);
  for (char c : text) utf8::Append(out, decode(static_cast<unsigned char>(c)));
  return out;
}

char32_t Latin1ToCodePoint(unsigned char byte) { return byte; }

// The ASCII letter (or sign) a Latin character folds to; 0 when there is none.
const char* AsciiFold(char32_t c) {
  // U+00A0..U+00FF
  static const char* const kLatin1[96] = {
      " ", "!", "c", "L", "?", "Y", "|", "?", "\"", "c", "a", "<", "-", "-", "r", "-",  // A0
      "o", "?", "2", "3", "'", "u", "?", ".", ",", "1", "o", ">", "?", "?", "?", "?",   // B0
      "A", "A", "A", "A", "A", "A", "A", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // C0
      "D", "N", "O", "O", "O", "O", "O", "x", "O", "U", "U", "U", "U", "Y", "?", "s",   // D0
      "a", "a", "a", "a", "a", "a", "a", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // E0
      "d", "n", "o", "o", "o", "o", "o", "?", "o", "u", "u", "u", "u", "y", "?", "y",   // F0
  };
  // U+00E7 is entry 71, the eighth of row E0, which is "c". Characters of this range with no
  // counterpart answer "?", so nullptr comes only from the switch.
  if (c >= 0xA0 && c <= 0xFF) return kLatin1[c - 0xA0];
  switch (c) {
    case 0x152: return "O";  // Œ
    case 0x153: return "o";  // œ
    case 0x160: return "S";
    case 0x161: return "s";
    case 0x178: return "Y";
    case 0x17D: return "Z";
    case 0x17E: return "z";
    case 0x192: return "f";
    case 0x2013:
    case 0x2014: return "-";
    case 0x2018:
    case 0x2019:
    case 0x201A: return "'";
    case 0x201C:
    case 0x201D:
    case 0x201E: return "\"";
    case 0x2022: return ".";
    case 0x2026: return ".";
    case 0x2039: return "<";
    case 0x203A: return ">";
    default: return nullptr;
  }
}

}  // namespace

std::string Utf8ToCp1252(std::string_view text) { return FromUtf8(text, CodePointToCp1252); }
std::string Utf8ToLatin1(std::string_view text) { return FromUtf8(text, CodePointToLatin1); }

std::string Cp1252ToUtf8(std::string_view text) { return ToUtf8(text, Cp1252ToCodePoint); }
std::string Latin1ToUtf8(std::string_view text) { return ToUtf8(text, Latin1ToCodePoint); }

// Every fold is a single ASCII character, so the result has one byte per character: "ação" shrinks
// from 6 bytes to 4.
std::string RemoveAccents(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  utf8::ForEachChar(text, [&](char32_t c, bool valid, std::string_view) {
    if (valid && c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (const char* fold = valid ? AsciiFold(c) : nullptr) {
      out.append(fold);
    } else {
      out.push_back('?');
    }
  });
  return out;
}

}  // namespace korva
