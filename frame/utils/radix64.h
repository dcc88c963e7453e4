#pragma once
// The module's radix-64 text encoding: not the standard Base64 — its alphabet puts the digits
// first ("0-9A-Za-z+/") and no padding character is written.
#include <string>
#include <string_view>

namespace korva {

// 8 bits per character (codes 0..255; others raise EConvertError), emitted 6 bits at a time,
// highest first; the last 2 or 4 bits are shifted left to fill 6. n characters give
// ceil(8n / 6) characters.
std::string Codifica64(std::string_view text);
// The reverse of Codifica64: 6 bits per character, a character per 8 bits, leftover fill bits
// dropped. EConvertError for a character outside the alphabet.
std::string Decodifica64(std::string_view encoded);

}  // namespace korva
