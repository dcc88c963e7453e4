#include "edoc/service/service_errors.h"

#include "platform/base/text.h"

namespace korva::edoc {

namespace {

// With no name field the message is the text alone, not a text after a stray blank.
std::string Mensagem(const std::string& nome, const std::string& texto) {
  return nome.empty() ? texto : nome + " " + texto;
}

}  // namespace

EManagerEDoc::EManagerEDoc(std::string nome, std::string texto)
    : Exception(Mensagem(nome, texto)), nome_(std::move(nome)), texto_(std::move(texto)) {}

bool validaExceptionSemRetornarExcecao(const std::string& retorno) {
  return UpperCase(retorno).find("EXCEPTION") != std::string::npos;
}

void validaException(const std::string& retorno, const std::string& delimitador) {
  if (!validaExceptionSemRetornarExcecao(retorno)) return;
  std::string resto = retorno;
  // Drop the first field (the word EXCEPTION) with its delimiter.
  if (!delimitador.empty()) {
    const size_t primeiro = resto.find(delimitador);
    if (primeiro != std::string::npos) resto.erase(0, primeiro + delimitador.size());
  }
  std::string nome;
  const size_t segundo = delimitador.empty() ? std::string::npos : resto.find(delimitador);
  if (segundo != std::string::npos) {
    nome = resto.substr(0, segundo);
    resto.erase(0, segundo + delimitador.size());
  }
  throw EManagerEDoc(nome, resto);
}

}  // namespace korva::edoc
