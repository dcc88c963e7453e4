#pragma once
// The printed boleto on an A4 page: the payer's receipt, the delivery ticket when the title asks
// for it, the cut line and the compensation slip with the typed line and the Interleaved 2 of 5
// bar code (103 mm by 13 mm).
#include <string>
#include <vector>

namespace korva::boleto {

class TgbTitulo;

// Writes the page as PDF to `path` and returns the instruction lines printed on it (those that
// fit the instruction box, cut to its width).
std::vector<std::string> WriteBoletoPage(const TgbTitulo& titulo, const std::string& path);

}  // namespace korva::boleto
