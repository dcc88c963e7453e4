#include "frame/search/predicado.h"

#include "platform/base/text.h"

namespace korva {

TPredicado Predicado(const std::string& operador, const std::string& valor, const std::string& parametro) {
  const std::string texto = Trim(valor);
  const std::string marcador = ":" + parametro + " ";
  if (operador == "Contendo") return {"LIKE " + marcador, "%" + texto + "%"};
  if (operador == "Iniciado") return {"LIKE " + marcador, texto + "%"};
  if (operador == "Finalizado") return {"LIKE " + marcador, "%" + texto};
  return {operador + " " + marcador, texto};
}

}  // namespace korva
