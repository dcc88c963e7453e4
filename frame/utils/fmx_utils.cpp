#include "frame/utils/fmx_utils.h"

#include <cstdint>

#include "frame/utils/code_points.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace korva {

namespace {

int HexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

// The value of four hexadecimal digits at `at`, or -1 when they are not all there.
int32_t FourHexDigits(std::string_view text, size_t at) {
  // Covers positions past the end too, so callers need not check the length first.
  if (at + 4 > text.size()) return -1;
  int32_t value = 0;
  for (size_t i = at; i < at + 4; ++i) {
    const int digit = HexValue(text[i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

bool IsHighSurrogate(int32_t code) { return code >= 0xD800 && code <= 0xDBFF; }
bool IsLowSurrogate(int32_t code) { return code >= 0xDC00 && code <= 0xDFFF; }

}  // namespace

std::string TFMXUtils::StringToHex(std::string_view s) {
  std::string out;
  // Two is a minimum width: "é" gives E9, but "€" gives 20AC, which HexToString would read as two
  // characters.
  for (uint32_t code : utils_detail::CodePoints(s)) out += IntToHex(code, 2);
  return out;
}

std::string TFMXUtils::HexToString(std::string_view H) {
  std::string bytes;
  for (size_t at = 0; at + 1 < H.size(); at += 2) {
    const int high = HexValue(H[at]);
    const int low = HexValue(H[at + 1]);
    if (high < 0 || low < 0) {
      throw EConvertError("'" + std::string(H.substr(at, 2)) + "' não é um valor hexadecimal válido");
    }
    bytes += static_cast<char>(high * 16 + low);
  }
  // substr throws when its start lies past the end, so an empty result must return here. A single
  // byte is fine and gives an empty text; "414243" decodes to "ABC" and returns "BC".
  if (bytes.empty()) return std::string();
  return Latin1ToUtf8(std::string_view(bytes).substr(1, 100));
}

std::string TFMXUtils::ReplaceHexToString(std::string_view H) {
  std::string text(H);
  size_t from = 0;
  for (size_t at = text.find("\\u", from); at != std::string::npos; at = text.find("\\u", from)) {
    const int32_t code = FourHexDigits(text, at + 2);
    if (code < 0) {
      // Steps past this backslash only, so the same spot is not found again.
      from = at + 1;
      continue;
    }
    size_t length = 6;
    std::string replacement;
    // A valid code proves six characters exist from `at`, so compare never starts past the end. An
    // incomplete second escape yields -1, which is no low surrogate.
    if (IsHighSurrogate(code) && text.compare(at + 6, 2, "\\u") == 0 && IsLowSurrogate(FourHexDigits(text, at + 8))) {
      const int32_t low = FourHexDigits(text, at + 8);
      // Each surrogate carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
      // 0x1F600.
      replacement = utils_detail::FromCodePoint(0x10000 + ((static_cast<uint32_t>(code) - 0xD800) << 10) +
                                                (static_cast<uint32_t>(low) - 0xDC00));
      length = 12;
    } else if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
      replacement = "?";
    } else {
      replacement = utils_detail::FromCodePoint(static_cast<uint32_t>(code));
    }
    // Six or twelve characters give way to at most four bytes, so the text shrinks each time and
    // the loop ends although the search steps back.
    text.replace(at, length, replacement);
    // A replacement can complete a new escape with the character before it ("\" + "u…").
    from = at > 0 ? at - 1 : 0;
  }
  return text;
}

std::string TFMXUtils::ReplaceCommaText(std::string_view ALista) {
  std::string out;
  out.reserve(ALista.size());
  for (char ch : ALista) {
    if (ch != '"') out += ch;
  }
  return out;
}

std::string TFMXUtils::RemoveAcento(std::string_view AInputString) { return RemoveAccents(AInputString); }

}  // namespace korva
