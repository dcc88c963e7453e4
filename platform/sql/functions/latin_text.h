#pragma once
// Characters of UTF-8 text for the string functions: Oracle counts positions and lengths in
// characters, and changes the case of accented Latin letters (ç → Ç, ã → Ã; the case tables are
// the base library's). Bytes that are not valid UTF-8 survive a decode/encode round trip.
#include <string>
#include <string_view>

namespace korva::sql::functions {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view chars);
void AppendUtf8(std::string& out, char32_t ch);
size_t CharCount(std::string_view text);

char32_t ToUpperChar(char32_t ch);
char32_t ToLowerChar(char32_t ch);
// The unaccented upper-case ASCII letter of a Latin letter (ã → A, ç → C); others unchanged.
char32_t FoldChar(char32_t ch);
// Letters (accented ones included) and digits: what separates words for INITCAP.
bool IsAlphanumeric(char32_t ch);

std::string UpperText(std::string_view text);
std::string LowerText(std::string_view text);
// The first letter of each word upper case, the others lower case.
std::string InitCapText(std::string_view text);

}  // namespace korva::sql::functions
