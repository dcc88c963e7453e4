#pragma once
// The texts and numbers the authority's layouts take in the messages the modules send (NF-e,
// CT-e and MDF-e events, number voiding): a text of the layouts is made of characters from the
// blank to "ÿ" (Latin-1), neither beginning nor ending with a blank; a document number is 1 to
// 999 999 999 and a series 0 to 999, both without leading zeros. The screens check what they
// send against these rules before sending, so that the clerk hears of a fault there and not as
// the authority's refusal.
#include <string>

namespace korva::edoc {

// A document number of the layouts: 1 to 999 999 999, without leading zeros.
bool NumeroDocumentoLeiaute(const std::string& texto);
// A series of the layouts: 0 to 999, without leading zeros.
bool SerieLeiaute(const std::string& texto);
// The first character of a UTF-8 text that the layouts' texts do not take, as a clerk reads it
// ("quebra de linha", "tabulação", or the character itself); "" when every one is taken.
std::string CaractereForaDoLeiaute(const std::string& texto);

}  // namespace korva::edoc
