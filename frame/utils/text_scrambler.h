#pragma once
// A reversible keyed text scrambler: texts stored or passed on in a form a reader cannot take in
// at a glance. It is no encryption; it keeps nothing secret from someone who has the module.
#include <string>
#include <string_view>

namespace korva {

// Mode "E" scrambles `text`, "D" unscrambles it, both under `key` followed by the module's fixed
// suffix; any other mode gives "". Scrambling starts from a random value, so one text scrambles
// differently each time; the output is 2 + 2 × length upper-case hexadecimal digits. Characters
// of code 256 or above in the text or the key, and a scrambled text that is not pairs of
// hexadecimal digits, raise EConvertError.
std::string CodificaTexto(std::string_view mode, std::string_view text, std::string_view key);
// The same, the result also written to `result`.
std::string CodificaTexto(std::string_view mode, std::string_view text, std::string_view key, std::string& result);

}  // namespace korva
