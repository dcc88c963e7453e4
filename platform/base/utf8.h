#pragma once
// Walking UTF-8 text one character (code point) at a time. A byte that does not start a valid
// sequence counts as one character of its own, so no text is ever rejected or lost.
#include <cstddef>
#include <string>
#include <string_view>

namespace korva::utf8 {

// Bytes taken by the character starting at `pos` (1 for an invalid byte, 0 at the end).
std::size_t CharLength(std::string_view text, std::size_t pos);
// The code point at `pos`; `length` receives its byte count. An invalid byte reads as itself
// with `valid` false.
char32_t Decode(std::string_view text, std::size_t pos, std::size_t& length, bool& valid);
void Append(std::string& out, char32_t codePoint);
// Byte offset of character `index` (0-based); text.size() when past the end.
std::size_t OffsetOf(std::string_view text, std::size_t index);
// Characters in the first `byteOffset` bytes.
std::size_t CountChars(std::string_view text, std::size_t byteOffset);

// Calls visit(codePoint, valid, bytes) for each character of `text` in order; `bytes` is the
// character's own slice of the text (one byte for an invalid one).
template <typename Visit>
void ForEachChar(std::string_view text, Visit visit) {
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t length;
    bool valid;
    char32_t codePoint = Decode(text, pos, length, valid);
    visit(codePoint, valid, text.substr(pos, length));
    pos += length;
  }
}

}  // namespace korva::utf8
