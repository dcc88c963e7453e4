/*
 * Implements string routines that count characters from 1 over UTF-8 bytes. Positions pass through
 * utf8::OffsetOf to become byte offsets, the standard string operations work on the bytes, and
 * utf8::CountChars turns a byte offset found back into a character position. Searches and
 * comparisons that ignore case go through the upper-case forms made by MapChars, whose mappings
 * keep each character's byte length. The functions keep no state, and most return a new string;
 * Delete and Insert change their argument in place.
 */
#include "platform/base/text.h"

#include <algorithm>

#include "platform/base/utf8.h"

namespace korva {
namespace {

// Upper/lower case of one code point. Every pair has the same UTF-8 length, so a text keeps
// its byte layout when its case changes (case-insensitive search relies on it).
char32_t ToUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // Leaves the rest of ASCII, the capitals from À on and ß (0xDF), which has no capital of the
  // same byte length here.
  if (c < 0xE0) return c;
  if (c <= 0xFE) return c == 0xF7 ? c : c - 0x20;  // à…þ except ÷
  if (c == 0xFF) return 0x178;                     // ÿ
  // In this block the capital is even and its small letter the next odd number, so clearing the
  // low bit gives the capital: 0x101 becomes 0x100.
  if (c >= 0x100 && c <= 0x137) return c & ~char32_t{1};
  // These two ranges pair the other way, with the capital odd: 0x13A becomes 0x139. Clearing the
  // low bit here would give a letter of another pair.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
  if (c >= 0x14A && c <= 0x177) return c & ~char32_t{1};
  return c;
}

// Mirrors ToUpper range by range, so a change to one table needs the same change in the other.
char32_t ToLower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0xC0) return c;
  if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20;  // À…Þ except ×
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x137) return c | 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
  if (c >= 0x14A && c <= 0x177) return c | 1;
  return c;
}

// Applies `map` to each character. Bytes that are not valid UTF-8 are copied untouched, which
// keeps offsets in the result equal to those in the source.
template <typename Map>
std::string MapChars(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  // 7-bit text, the usual kind, maps byte by byte: the maps keep it 7-bit.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    for (const char c : text) out += static_cast<char>(map(static_cast<char32_t>(c)));
    return out;
  }
  utf8::ForEachChar(text, [&](char32_t c, bool valid, std::string_view bytes) {
    if (valid) {
      utf8::Append(out, map(c));
    } else {
      out.append(bytes);
    }
  });
  return out;
}

// The cast matters where char is signed: bytes of accented letters would be negative there and
// count as blanks, so trimming would cut characters apart.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

int ToInt(std::size_t value) { return static_cast<int>(value); }

// Reduces a comparison result of any size to -1, 0 or 1.
int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

}  // namespace

int Length(std::string_view text) { return ToInt(utf8::CountChars(text, text.size())); }

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> chars;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t length = utf8::CharLength(text, pos);
    chars.emplace_back(text.substr(pos, length));
    pos += length;
  }
  return chars;
}

std::string CharAt(std::string_view text, int index) {
  if (index < 1) return "";
  // Past the end, OffsetOf stops at the text's size and CharLength gives 0, so the substr is legal
  // and empty.
  std::size_t pos = utf8::OffsetOf(text, index - 1);
  return std::string(text.substr(pos, utf8::CharLength(text, pos)));
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t length;
    bool valid;
    utf8::Decode(text, pos, length, valid);
    if (!valid) return false;
    pos += length;
  }
  return true;
}

std::string Copy(std::string_view text, int index, int count) {
  if (index < 1) index = 1;
  if (count <= 0) return "";
  std::size_t start = utf8::OffsetOf(text, index - 1);
  std::string_view rest = text.substr(start);
  // The count is measured from the start of the cut: for "ação", index 2 and count 2, `rest`
  // begins at byte 1 and the first two characters take 4 bytes, giving "çã".
  return std::string(rest.substr(0, utf8::OffsetOf(rest, count)));
}

std::string Copy(std::string_view text, int index) {
  if (index < 1) index = 1;
  return std::string(text.substr(utf8::OffsetOf(text, index - 1)));
}

std::string LeftStr(std::string_view text, int count) { return Copy(text, 1, count); }

std::string RightStr(std::string_view text, int count) {
  if (count <= 0) return "";
  int length = Length(text);
  // With "abcde" and count 2 the copy starts at character 5 - 2 + 1 = 4, giving "de".
  return count >= length ? std::string(text) : Copy(text, length - count + 1);
}

std::string MidStr(std::string_view text, int index, int count) { return Copy(text, index, count); }

int Pos(std::string_view sub, std::string_view text) { return PosEx(sub, text, 1); }

int PosEx(std::string_view sub, std::string_view text, int offset) {
  if (sub.empty() || offset < 1) return 0;
  std::size_t start = utf8::OffsetOf(text, offset - 1);
  if (start >= text.size()) return 0;
  std::size_t found = text.find(sub, start);
  if (found == std::string_view::npos) return 0;
  // The characters before the match, plus one: "o" in "ção" is found at byte 4, after two
  // characters, so the result is 3.
  return ToInt(utf8::CountChars(text, found)) + 1;
}

void Delete(std::string& text, int index, int count) {
  if (index < 1 || count <= 0) return;
  std::size_t start = utf8::OffsetOf(text, index - 1);
  if (start >= text.size()) return;
  // The second OffsetOf runs on the remaining text and stops at its end, so a large count removes
  // just what is left.
  std::size_t end = start + utf8::OffsetOf(std::string_view(text).substr(start), count);
  text.erase(start, end - start);
}

void Insert(std::string_view source, std::string& text, int index) {
  if (index < 1) index = 1;
  text.insert(utf8::OffsetOf(text, index - 1), source);
}

int LastDelimiter(std::string_view delimiters, std::string_view text) {
  std::size_t found = text.find_last_of(delimiters);
  if (found == std::string_view::npos) return 0;
  // A delimiter must be ASCII because find_last_of matches single bytes; a byte of an accented
  // letter in the set could match inside another character.
  return ToInt(utf8::CountChars(text, found)) + 1;
}

std::string StringReplace(std::string_view text, std::string_view oldPattern, std::string_view newPattern,
                          ReplaceFlags flags) {
  if (oldPattern.empty()) return std::string(text);
  // Case changes keep byte offsets, so matches found in the upper-case forms hold in the text.
  bool ignoreCase = flags & rfIgnoreCase;
  std::string upperText = ignoreCase ? UpperCase(text) : std::string();
  std::string upperPattern = ignoreCase ? UpperCase(oldPattern) : std::string();
  // The search runs on the upper-case copies while the output is cut from `text`, so the letters
  // outside the matches keep their case.
  std::string_view haystack = ignoreCase ? std::string_view(upperText) : text;
  std::string_view needle = ignoreCase ? std::string_view(upperPattern) : oldPattern;

  std::string out;
  std::size_t pos = 0;
  while (true) {
    std::size_t found = haystack.find(needle, pos);
    if (found == std::string_view::npos) break;
    out.append(text.substr(pos, found - pos));
    out.append(newPattern);
    // The search resumes after the match in the source, so inserted text is never searched again:
    // replacing "a" with "aa" in "aba" gives "aabaa" and ends.
    pos = found + needle.size();
    if (!(flags & rfReplaceAll)) break;
  }
  out.append(text.substr(pos));
  return out;
}

std::string ReplaceStr(std::string_view text, std::string_view from, std::string_view to) {
  return StringReplace(text, from, to, rfReplaceAll);
}

std::string ReplaceText(std::string_view text, std::string_view from, std::string_view to) {
  return StringReplace(text, from, to, rfReplaceAll | rfIgnoreCase);
}

std::string UpperCase(std::string_view text) { return MapChars(text, ToUpper); }
std::string LowerCase(std::string_view text) { return MapChars(text, ToLower); }
std::string AnsiUpperCase(std::string_view text) { return UpperCase(text); }
std::string AnsiLowerCase(std::string_view text) { return LowerCase(text); }

// Texts of ASCII alone (field and column names nearly always) compare byte by byte with a-z
// read as A-Z, as their upper-case forms would; from the first other byte on, the upper-case
// forms decide.
bool SameText(std::string_view a, std::string_view b) {
  // Changing case never changes the byte length, so texts of different sizes cannot match.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    // One byte outside ASCII in either text hands the whole comparison to CompareText, since a
    // single byte of a longer character cannot be mapped alone.
    if ((x | y) >= 0x80) return CompareText(a, b) == 0;
    if (x != y && ToUpper(x) != ToUpper(y)) return false;
  }
  return true;
}
bool AnsiSameText(std::string_view a, std::string_view b) { return SameText(a, b); }

int CompareText(std::string_view a, std::string_view b) { return Sign(UpperCase(a).compare(UpperCase(b))); }

// Accents weigh less than letters, as the platform's collation has it: "Édson" sorts among the
// E's rather than after "Z"; texts equal but for accents are then ordered by their bytes.
int AnsiCompareText(std::string_view a, std::string_view b) {
  int primary = Sign(UpperCase(RemoveAccents(a)).compare(UpperCase(RemoveAccents(b))));
  // The second comparison keeps accented and plain spellings distinct: "e" and "é" tie on the
  // first pass but do not compare as equal.
  return primary != 0 ? primary : CompareText(a, b);
}

// The bytes compare as unsigned values, so valid UTF-8 sorts in code point order.
int CompareStr(std::string_view a, std::string_view b) { return Sign(a.compare(b)); }

bool ContainsText(std::string_view text, std::string_view sub) {
  // An empty `sub` is found in every text, whereas Pos returns 0 for it.
  return UpperCase(text).find(UpperCase(sub)) != std::string::npos;
}
bool ContainsStr(std::string_view text, std::string_view sub) { return text.find(sub) != std::string_view::npos; }
bool StartsText(std::string_view prefix, std::string_view text) {
  // The lengths are in bytes, which works without regard to case because both cases of a letter
  // take the same number of bytes.
  return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}
bool EndsText(std::string_view suffix, std::string_view text) {
  return text.size() >= suffix.size() && SameText(text.substr(text.size() - suffix.size()), suffix);
}
bool StartsStr(std::string_view prefix, std::string_view text) { return text.substr(0, prefix.size()) == prefix; }
bool EndsStr(std::string_view suffix, std::string_view text) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

std::string TrimLeft(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  return std::string(text.substr(start));
}

std::string TrimRight(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

std::string QuotedStr(std::string_view text) { return AnsiQuotedStr(text, '\''); }

std::string AnsiQuotedStr(std::string_view text, char quote) {
  std::string out(1, quote);
  for (char c : text) {
    out.push_back(c);
    if (c == quote) out.push_back(quote);
  }
  out.push_back(quote);
  return out;
}

std::string AnsiDequotedStr(std::string_view text, char quote) {
  if (text.empty() || text[0] != quote) return std::string(text);
  std::string out;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == quote) {
      // A doubled quote stands for one and reading goes on; a single quote closes the text and
      // whatever follows is dropped. With ' as the quote, 'a''b'c reads as a'b.
      if (i + 1 < text.size() && text[i + 1] == quote) {
        out.push_back(quote);
        ++i;
      } else {
        return out;
      }
    } else {
      out.push_back(text[i]);
    }
  }
  return out;  // no closing quote: what was read
}

std::string StringOfChar(char ch, int count) { return count > 0 ? std::string(count, ch) : std::string(); }

std::string StringOfChar(std::string_view ch, int count) { return DupeString(ch, count); }

std::string DupeString(std::string_view text, int count) {
  std::string out;
  if (count <= 0) return out;
  out.reserve(text.size() * count);
  for (int i = 0; i < count; ++i) out.append(text);
  return out;
}

// Reverses whole characters, as reversing bytes would break those longer than one byte.
std::string ReverseString(std::string_view text) {
  std::vector<std::string> chars = Characters(text);
  std::string out;
  out.reserve(text.size());
  for (auto it = chars.rbegin(); it != chars.rend(); ++it) out += *it;
  return out;
}

std::string IntToHex(int64_t value, int digits) {
  static const char hex[] = "0123456789ABCDEF";
  // The unsigned copy makes the shift bring in zeros, so the loop also ends for negative values.
  uint64_t bits = static_cast<uint64_t>(value);
  std::string out;
  // The body runs at least once, so 0 gives "0". Digits come out lowest first and the padding is
  // added before the reversal: 255 with 4 digits builds "FF00", then "00FF".
  do {
    out.push_back(hex[bits & 0xF]);
    bits >>= 4;
  } while (bits != 0);
  while (ToInt(out.size()) < digits) out.push_back('0');
  std::reverse(out.begin(), out.end());
  return out;
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string OnlyDigits(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c >= '0' && c <= '9') out.push_back(c);
  return out;
}

}  // namespace korva
