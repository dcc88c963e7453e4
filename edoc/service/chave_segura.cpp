#include "edoc/service/chave_segura.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace korva::edoc {

std::string ChaveSegura(const std::string& chave) {
  const std::string texto = Trim(chave);
  if (texto.empty() || texto.find_first_not_of("0123456789") != std::string::npos)
    throw Exception("Chave de acesso inválida: " + texto);
  return texto;
}

}  // namespace korva::edoc
