#pragma once
// The 8-bit character set a line printer is set to, and the conversion of UTF-8 texts to it.
#include <string>
#include <string_view>

namespace korva::print {

// Pc850: the multilingual DOS page dot-matrix printers in Brazil are set to; Latin1: printers
// set to ISO 8859-1; SemAcento: accents removed, plain ASCII.
enum class Acentuacao { Pc850, Latin1, SemAcento };

// A character the page lacks becomes its unaccented form, or '?' when it has none.
std::string ToPrinterCodePage(std::string_view utf8, Acentuacao codePage);

}  // namespace korva::print
