#pragma once
// Error answers of the document service. The service reports a failure inside an ordinary
// answer: a text holding the word EXCEPTION, whose fields (split by the configured delimiter)
// are the word, the service's error name and its explanation.
#include <string>

#include "platform/base/exceptions.h"

namespace korva::edoc {

// A failure the service reported; the message is the error name, a blank and the text, so
// callers can test it for the service's error names.
class EManagerEDoc : public Exception {
 public:
  EManagerEDoc(std::string nome, std::string texto);
  const std::string& Nome() const { return nome_; }
  const std::string& Texto() const { return texto_; }

 private:
  std::string nome_;
  std::string texto_;
};

// True when the answer, upper-cased, contains "EXCEPTION".
bool validaExceptionSemRetornarExcecao(const std::string& retorno);

// Raises EManagerEDoc when the answer is an error answer; returns normally otherwise.
void validaException(const std::string& retorno, const std::string& delimitador);

}  // namespace korva::edoc
