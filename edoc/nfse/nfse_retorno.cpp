/*
 * Picks pieces out of an answer line by plain text search, so a line of unexpected shape gives
 * empty text or no value instead of an error.
 */
#include "edoc/nfse/nfse_retorno.h"

#include "platform/base/text.h"

namespace korva::edoc {

namespace {

// The text after `marca` up to the next ")"; empty when the mark is missing.
std::string Entre(const std::string& linha, const std::string& marca) {
  const size_t inicio = linha.find(marca);
  if (inicio == std::string::npos) return "";
  const size_t valor = inicio + marca.size();
  const size_t fim = linha.find(')', valor);
  // Without a closing ")" the rest of the line is taken: "rps(15" gives "15".
  return linha.substr(valor, fim == std::string::npos ? std::string::npos : fim - valor);
}

}  // namespace

// A line with the mark but without "rps(" or "série(" still returns a value, with that text empty,
// so callers must be ready for empty fields.
std::optional<TRpsExistente> rpsJaExiste(const std::string& linha) {
  if (Pos("ESPDMANNFSEJAEXISTE", UpperCase(linha)) == 0) return std::nullopt;
  return TRpsExistente{Entre(linha, "rps("), Entre(linha, "série(")};
}

// With ";" as delimiter, "12;ok" gives "12"; an empty delimiter counts as not found.
std::string handleLinhaNFSe(const std::string& linha, const std::string& delimitador) {
  const size_t posicao = delimitador.empty() ? std::string::npos : linha.find(delimitador);
  return posicao == std::string::npos ? std::string() : linha.substr(0, posicao);
}

}  // namespace korva::edoc
