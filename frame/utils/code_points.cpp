/*
 * Converts between UTF-8 text and numeric character codes. ToByteCodes narrows the output of
 * CodePoints to one byte per character, so its result is no longer UTF-8: "é" enters as two bytes
 * and leaves as the single byte E9.
 */
#include "frame/utils/code_points.h"

#include "platform/base/exceptions.h"
#include "platform/base/utf8.h"

namespace korva::utils_detail {

std::vector<uint32_t> CodePoints(std::string_view text) {
  std::vector<uint32_t> codes;
  codes.reserve(text.size());
  utf8::ForEachChar(text, [&](char32_t c, bool, std::string_view) { codes.push_back(static_cast<uint32_t>(c)); });
  return codes;
}

std::string FromCodePoint(uint32_t code) {
  std::string out;
  utf8::Append(out, static_cast<char32_t>(code));
  return out;
}

std::string ToByteCodes(std::string_view text, const char* routine) {
  std::string out;
  out.reserve(text.size());
  for (uint32_t code : CodePoints(text)) {
    // Tested before the cast, which would otherwise drop the high bits and turn code 0x141 into
    // 0x41, a different character.
    if (code > 0xFF) {
      throw EConvertError(std::string(routine) + ": caractere de código " + std::to_string(code) +
                          " fora da faixa 0..255");
    }
    out += static_cast<char>(code);
  }
  return out;
}

}  // namespace korva::utils_detail
