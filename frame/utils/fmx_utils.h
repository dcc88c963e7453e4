#pragma once
// Small text helpers used on the answers of outside web services.
#include <string>
#include <string_view>

namespace korva {

class TFMXUtils {
 public:
  TFMXUtils() = delete;

  // Each character's code as at least two upper-case hexadecimal digits, concatenated.
  static std::string StringToHex(std::string_view s);
  // Each pair of hexadecimal digits turned into the character of that code (a trailing odd digit
  // is ignored); then the first character is dropped and at most 100 are kept. EConvertError for
  // a pair that is not hexadecimal.
  static std::string HexToString(std::string_view H);
  // Every escape \uXXXX replaced by its character, repeated until none is left (an escape formed
  // by a replacement is replaced too). Codes up to 00FF give that character, as HexToString of
  // the four digits gives it; higher codes give their own character, a surrogate pair the
  // character it encodes, a lone surrogate '?'. A backslash-u not followed by four hexadecimal
  // digits stays as it is.
  static std::string ReplaceHexToString(std::string_view H);
  // The text without its double-quote characters.
  static std::string ReplaceCommaText(std::string_view ALista);
  // The text in plain ASCII: accented letters to their base letters, other characters to their
  // best ASCII fit, '?' when there is none.
  static std::string RemoveAcento(std::string_view AInputString);
};

}  // namespace korva
