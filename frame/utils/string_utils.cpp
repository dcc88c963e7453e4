/*
 * Text helpers that return new strings, built in layers: the aligning functions combine trimming
 * with Replicar, and the document formats cut up the padded digits from DocumentDigits. Work that
 * depends on whole UTF-8 characters goes through Characters, while searches for ASCII characters
 * run byte by byte. The two document formatters also overwrite their argument.
 */
#include "frame/utils/string_utils.h"

#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {

namespace {

// The digits of a text as a number: leading zeros dropped, then padded with zeros to `width`.
std::string DigitsAsNumber(std::string_view text, size_t width) {
  std::string digits = OnlyDigits(text);
  const size_t firstSignificant = digits.find_first_not_of('0');
  // A text of zeros alone, or without digits, is emptied here and then refilled by the padding.
  // With width 3, "0012" becomes "12" and then "012".
  digits.erase(0, firstSignificant == std::string::npos ? digits.size() : firstSignificant);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

// The digits of a document number, read as a number; a text without digits fails as the number
// conversion of an empty text does.
std::string DocumentDigits(std::string_view text, size_t width) {
  const std::string digits = OnlyDigits(text);
  if (digits.empty()) (void)StrToFloat(digits);  // raises the conversion error
  return DigitsAsNumber(text, width);
}

}  // namespace

std::string SoNumeros(std::string_view text) { return OnlyDigits(text); }

std::string SoNumeros15(std::string_view text) { return DigitsAsNumber(text, 15); }

std::string TiraBrancosEsquerda(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string TiraBrancosDireita(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string TiraBrancos(std::string_view text) { return TiraBrancosEsquerda(TiraBrancosDireita(text)); }

std::string AlinhaDireita(std::string_view text, int width) {
  // The length is taken before trimming, so outer blanks count against the width: " ab " with
  // width 6 gets two blanks and gives "  ab", four characters.
  return Espacos(width - Length(text)) + TiraBrancos(text);
}

std::string AlinhaEsquerda(std::string_view text, int width) {
  return TiraBrancos(text) + Espacos(width - Length(text));
}

std::string ZerosEsquerda(std::string_view text, int width) {
  return Replicar('0', width - Length(text)) + TiraBrancos(text);
}

std::string Replicar(char character, int count) {
  // Callers pass width minus length, which is negative for a text longer than the field; cast to
  // size_t unchecked, it would ask for an enormous string.
  return count > 0 ? std::string(static_cast<size_t>(count), character) : std::string();
}

std::string Replicar(std::string_view character, int count) { return StringOfChar(character, count); }

std::string ReplicarTexto(std::string_view text, int count) { return DupeString(text, count); }

std::string Espacos(int count) { return Replicar(' ', count); }

std::string TrocaCaractere(std::string_view text, char oldCharacter, char newCharacter) {
  return TrocaCaractere(text, std::string_view(&oldCharacter, 1), std::string_view(&newCharacter, 1));
}

std::string TrocaCaractere(std::string_view text, std::string_view oldCharacter, std::string_view newCharacter) {
  std::string out;
  out.reserve(text.size());
  // Whole characters are compared, so an oldCharacter of several characters matches nothing. An
  // empty newCharacter deletes the matches.
  for (const std::string& ch : Characters(text)) out += ch == oldCharacter ? std::string(newCharacter) : ch;
  return out;
}

std::string ApagaTexto(std::string_view text, int index, int count) {
  std::string copy(text);
  Delete(copy, index, count);
  return copy;
}

std::string RetiraCaracteresEspeciais(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Ç and ç take two bytes each in UTF-8, so a loop over single bytes could not recognise them.
  for (const std::string& ch : Characters(text)) {
    if (ch == "!" || ch == ":" || ch == "<" || ch == ">" || ch == "?" || ch == "Ç" || ch == "ç") continue;
    out += ch;
  }
  return out;
}

std::string NomeArquivoValido(std::string_view text) {
  std::string out(text);
  // Going byte by byte cannot damage accented letters: the replaced characters are ASCII, and
  // every byte of a multi-byte UTF-8 character is 0x80 or above.
  for (char& ch : out) {
    switch (ch) {
      case '"': case '*': case '/': case ':': case '<': case '>': case '?': case '\\': case '|':
        ch = '-';
        break;
      default:
        break;
    }
  }
  return out;
}

std::string FormataCNPJ(std::string& text) {
  // A number wider than 14 digits keeps its extra digits in the first group.
  const std::string d = DocumentDigits(text, 14);
  // The padding guarantees at least 14 digits, so head is at least 2 and the subtraction cannot
  // wrap. "12345678000195" gives 12.345.678/0001-95.
  const size_t head = d.size() - 12;
  text = d.substr(0, head) + "." + d.substr(head, 3) + "." + d.substr(head + 3, 3) + "/" +
         d.substr(head + 6, 4) + "-" + d.substr(head + 10, 2);
  return text;
}

std::string FormataCPF(std::string& text) {
  // Raises before text is assigned, so a text without digits is left unchanged for the caller.
  const std::string d = DocumentDigits(text, 11);
  // At least 3, by the same padding: "1234567890" becomes "01234567890" and then 012.345.678-90.
  const size_t head = d.size() - 8;
  text = d.substr(0, head) + "." + d.substr(head, 3) + "." + d.substr(head + 3, 3) + "-" + d.substr(head + 6, 2);
  return text;
}

std::vector<std::string> DivideTexto(std::string_view text, std::string_view delimiter) {
  std::string joined;
  joined.reserve(text.size());
  for (char ch : text) {
    // Line breaks join rather than separate: "a", a break, then "b;c" split at ";" gives "ab" and
    // "c". Listing a break in delimiter has no effect.
    if (ch != '\r' && ch != '\n') joined += ch;
  }
  std::vector<std::string> parts;
  // Tested after the removal, so a text of line breaks alone gives no part either.
  if (joined.empty()) return parts;
  const std::vector<std::string> delimiters = Characters(delimiter);
  std::string current;
  for (const std::string& ch : Characters(joined)) {
    bool isDelimiter = false;
    for (const std::string& d : delimiters) isDelimiter = isDelimiter || ch == d;
    if (isDelimiter) {
      parts.push_back(std::move(current));
      // A moved-from string has unspecified content, so it is cleared before the next part is
      // collected.
      current.clear();
    } else {
      current += ch;
    }
  }
  // The last part has no delimiter after it and is added here, even when empty: ";a;" gives "",
  // "a" and "".
  parts.push_back(std::move(current));
  return parts;
}

std::vector<std::string> DivideTexto(std::string_view text, std::string_view delimiter,
                                     std::vector<std::string>& parts) {
  parts = DivideTexto(text, delimiter);
  return parts;
}

}  // namespace korva
