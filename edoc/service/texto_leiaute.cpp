#include "edoc/service/texto_leiaute.h"

#include <regex>

namespace korva::edoc {

bool NumeroDocumentoLeiaute(const std::string& texto) {
  static const std::regex numero("[1-9][0-9]{0,8}");
  return std::regex_match(texto, numero);
}

bool SerieLeiaute(const std::string& texto) {
  static const std::regex serie("0|[1-9][0-9]{0,2}");
  return std::regex_match(texto, serie);
}

std::string CaractereForaDoLeiaute(const std::string& texto) {
  for (size_t i = 0; i < texto.size();) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    size_t tamanho = 1;
    if (c >= 0xF0) tamanho = 4;
    else if (c >= 0xE0) tamanho = 3;
    else if (c >= 0xC0) tamanho = 2;
    if (c == '\r' || c == '\n') return "quebra de linha";
    if (c == '\t') return "tabulação";
    if (c < 0x20 || c == 0x7F) return "caractere de controle";
    // Two-byte sequences up to C3 BF are U+0080..U+00FF; from C4 on, and longer sequences, lie
    // beyond Latin-1.
    if (tamanho > 2 || (tamanho == 2 && c > 0xC3)) return texto.substr(i, tamanho);
    i += tamanho;
  }
  return "";
}

}  // namespace korva::edoc
