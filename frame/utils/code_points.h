#pragma once
// Character codes of UTF-8 texts, for the routines that work on each character's numeric code
// (digests, radix-64, the keyed scrambler, hexadecimal dumps).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korva::utils_detail {

// The code of every character of a UTF-8 text; an invalid byte counts as one character whose
// code is the byte itself (as the base text helpers count it).
std::vector<uint32_t> CodePoints(std::string_view text);
// The UTF-8 form of one character code.
std::string FromCodePoint(uint32_t code);
// The codes of a text as bytes (Latin1ToUtf8 turns them back into text); throws EConvertError naming `routine` when a code is 256 or above.
std::string ToByteCodes(std::string_view text, const char* routine);

}  // namespace korva::utils_detail
