#pragma once
// Text helpers after the original run-time library. Strings are UTF-8; every position and count
// is in characters (code points), counted from 1, as the original's string routines count them.
// Out-of-range positions and counts are clamped the way the original clamps them, never thrown.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

// --- characters ---------------------------------------------------------------------------
// Number of characters (code points) of a UTF-8 text. Invalid bytes count as one character each.
int Length(std::string_view text);
// The characters of a text, each as its UTF-8 bytes.
std::vector<std::string> Characters(std::string_view text);
// Character `index` (1-based) as its UTF-8 bytes; "" when out of range.
std::string CharAt(std::string_view text, int index);
bool IsValidUtf8(std::string_view text);

// --- cutting and searching ----------------------------------------------------------------
// Up to `count` characters from character `index` (1-based). index < 1 reads as 1; a count past
// the end stops at the end; count <= 0 or index past the end gives "".
std::string Copy(std::string_view text, int index, int count);
// Copy to the end of the text.
std::string Copy(std::string_view text, int index);
std::string LeftStr(std::string_view text, int count);
std::string RightStr(std::string_view text, int count);
std::string MidStr(std::string_view text, int index, int count);
// Character position (1-based) of the first occurrence of `sub` in `text`, 0 when absent or when
// `sub` is empty.
int Pos(std::string_view sub, std::string_view text);
// As Pos, searching from character `offset`; 0 when offset < 1 or past the end.
int PosEx(std::string_view sub, std::string_view text, int offset = 1);
// Removes `count` characters from character `index`; nothing when index is out of range.
void Delete(std::string& text, int index, int count);
// Inserts `source` before character `index` of `text`; index < 1 inserts at the front, past the
// end appends.
void Insert(std::string_view source, std::string& text, int index);
// Character position of the last character of `text` that is one of `delimiters` (ASCII), 0 if none.
int LastDelimiter(std::string_view delimiters, std::string_view text);

// --- replacing ----------------------------------------------------------------------------
enum ReplaceFlags : unsigned {
  rfNone = 0,
  rfReplaceAll = 1,
  rfIgnoreCase = 2,
};
inline ReplaceFlags operator|(ReplaceFlags a, ReplaceFlags b) {
  return static_cast<ReplaceFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
// Replaces the first occurrence (every one with rfReplaceAll) of `oldPattern`; with rfIgnoreCase
// letters match regardless of case, accented letters included. An empty pattern changes nothing.
std::string StringReplace(std::string_view text, std::string_view oldPattern, std::string_view newPattern,
                          ReplaceFlags flags = rfNone);
// Every occurrence, case-sensitive / ignoring case.
std::string ReplaceStr(std::string_view text, std::string_view from, std::string_view to);
std::string ReplaceText(std::string_view text, std::string_view from, std::string_view to);

// --- case ---------------------------------------------------------------------------------
// Upper/lower case of ASCII letters and of the accented Latin letters (á→Á, ç→Ç, ã→Ã, ô→Ô …).
// UpperCase and AnsiUpperCase are the same here: texts are never ASCII-only in this module.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);

// --- comparing (ignoring case compares the upper-case forms) -----------------------------
bool SameText(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);
// < 0, 0 or > 0, comparing the upper-case forms byte by byte.
int CompareText(std::string_view a, std::string_view b);
int AnsiCompareText(std::string_view a, std::string_view b);
// < 0, 0 or > 0, case-sensitive, byte by byte.
int CompareStr(std::string_view a, std::string_view b);
bool ContainsText(std::string_view text, std::string_view sub);
bool ContainsStr(std::string_view text, std::string_view sub);
bool StartsText(std::string_view prefix, std::string_view text);
bool EndsText(std::string_view suffix, std::string_view text);
bool StartsStr(std::string_view prefix, std::string_view text);
bool EndsStr(std::string_view suffix, std::string_view text);

// --- blanks -------------------------------------------------------------------------------
// As the original: leading/trailing blanks AND control characters (every byte <= ' ': space,
// tab, CR, LF …) are removed. Non-ASCII spaces are kept.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// --- building -----------------------------------------------------------------------------
// 'text' with every ' doubled.
std::string QuotedStr(std::string_view text);
// `quote` + text with every `quote` doubled + `quote`.
std::string AnsiQuotedStr(std::string_view text, char quote);
// Reverse of AnsiQuotedStr: when `text` starts with `quote`, the quoted part with doubled quotes
// made single; otherwise the text unchanged.
std::string AnsiDequotedStr(std::string_view text, char quote);
std::string StringOfChar(char ch, int count);
// `ch` is one UTF-8 character (e.g. "─" or "ç").
std::string StringOfChar(std::string_view ch, int count);
std::string DupeString(std::string_view text, int count);
std::string ReverseString(std::string_view text);  // by characters
// Upper-case hexadecimal, at least `digits` wide, padded with zeros (negative values as their
// 64-bit two's complement, as the original does for Int64).
std::string IntToHex(int64_t value, int digits);
// Accented Latin letters replaced by their base letters (ã→a, Ç→C, ñ→n); other non-ASCII
// characters become their best ASCII fit where one exists ('º'→'o', 'ª'→'a', '–'→'-'), else '?'.
std::string RemoveAccents(std::string_view text);

// --- code pages ---------------------------------------------------------------------------
// For files and peers that want 8-bit text. A character the target code page lacks becomes '?'.
// The 8-bit → UTF-8 directions always succeed; CP1252's five unassigned bytes (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control of the same number, as the platform conversion does.
std::string Utf8ToCp1252(std::string_view text);
std::string Cp1252ToUtf8(std::string_view text);
std::string Utf8ToLatin1(std::string_view text);
std::string Latin1ToUtf8(std::string_view text);

// --- small checks -------------------------------------------------------------------------
// True when every character is an ASCII digit (false for "").
bool IsDigits(std::string_view text);
// Only the ASCII digits of a text ("12.345-6" → "123456").
std::string OnlyDigits(std::string_view text);

}  // namespace korva
