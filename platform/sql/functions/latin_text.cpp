#include "platform/sql/functions/latin_text.h"

#include "platform/base/text.h"
#include "platform/base/utf8.h"

namespace korva::sql::functions {
namespace {

// A byte that does not start a valid sequence is kept as a lone surrogate-range marker, so it is
// written back as the same byte.
constexpr char32_t kRawByteBase = 0xDC00;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    bool valid = length > 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) valid = IsContinuation(static_cast<unsigned char>(text[i + k]));
    if (!valid) {
      out.push_back(kRawByteBase + lead);
      ++i;
      continue;
    }
    char32_t ch = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (size_t k = 1; k < length; ++k) ch = (ch << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(ch);
    i += length;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch >= kRawByteBase + 0x80 && ch <= kRawByteBase + 0xFF) {
    out.push_back(static_cast<char>(ch - kRawByteBase));
  } else {
    utf8::Append(out, ch);
  }
}

std::string EncodeUtf8(std::u32string_view chars) {
  std::string out;
  out.reserve(chars.size());
  for (char32_t ch : chars) AppendUtf8(out, ch);
  return out;
}

size_t CharCount(std::string_view text) { return DecodeUtf8(text).size(); }

namespace {

// One character through a text-wide case mapping of the base library.
char32_t MapChar(char32_t ch, std::string (*map)(std::string_view)) {
  std::string one;
  AppendUtf8(one, ch);
  std::u32string mapped = DecodeUtf8(map(one));
  return mapped.size() == 1 ? mapped[0] : ch;
}

}  // namespace

char32_t ToUpperChar(char32_t ch) {
  if (ch < 0x80) return ch >= 'a' && ch <= 'z' ? ch - 32 : ch;
  return MapChar(ch, UpperCase);
}

char32_t ToLowerChar(char32_t ch) {
  if (ch < 0x80) return ch >= 'A' && ch <= 'Z' ? ch + 32 : ch;
  return MapChar(ch, LowerCase);
}

char32_t FoldChar(char32_t ch) {
  // Base letters of U+00C0–U+00FF, upper case; '*' marks the non-letters × and ÷.
  static constexpr char kLatin1[] = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTSAAAAAAACEEEEIIIIDNOOOOO*OUUUUYTY";
  if (ch >= 'a' && ch <= 'z') return ch - 32;
  if (ch >= 0xC0 && ch <= 0xFF) {
    char base = kLatin1[ch - 0xC0];
    return base == '*' ? ch : static_cast<char32_t>(base);
  }
  return ch;
}

bool IsAlphanumeric(char32_t ch) {
  if (ch < 0x80) return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
  if (ch == 0xAA || ch == 0xB5 || ch == 0xBA) return true;
  if (ch >= 0xC0 && ch <= 0xFF) return ch != 0xD7 && ch != 0xF7;
  if (ch >= kRawByteBase && ch <= kRawByteBase + 0xFF) return false;
  // Beyond Latin-1 only letters of the Latin, Greek and Cyrillic blocks count.
  return ch >= 0x100 && ch <= 0x52F;
}

std::string UpperText(std::string_view text) { return UpperCase(text); }

std::string LowerText(std::string_view text) { return LowerCase(text); }

std::string InitCapText(std::string_view text) {
  std::u32string chars = DecodeUtf8(text);
  bool wordStart = true;
  for (char32_t& ch : chars) {
    bool alphanumeric = IsAlphanumeric(ch);
    if (alphanumeric) ch = wordStart ? ToUpperChar(ch) : ToLowerChar(ch);
    wordStart = !alphanumeric;
  }
  return EncodeUtf8(chars);
}

}  // namespace korva::sql::functions
