#pragma once
// Accent removal for texts written to files, printers and peers that want plain letters.
#include <string>
#include <string_view>

namespace korva {

// The text through the module's transliteration table: accented letters to their base letters,
// a few symbols to look-alike letters or digits (ª → a, ² → 2, ¥ → y), quotes and other symbols
// (" ' £ © ± ¿ ÷ ” † …) to a blank; every other character kept (Ü ü × ð included).
std::string RetiraAcentos(std::string_view text);
// The text with the 48 accented letters À-Ä Ç È-Ë Ì-Ï Ñ Ò-Ö Ù-Ü (and their lower case) replaced
// by their base letters; all others kept.
std::string TrocaAcentos(std::string_view text);

}  // namespace korva
