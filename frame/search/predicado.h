#pragma once
// The comparison written after the searched column by the search dialogs. The value the user
// typed never becomes part of the statement: the comparison names a parameter, and the value to
// bind to it (with the wildcards of the like forms) comes back beside it.
#include <string>

namespace korva {

struct TPredicado {
  std::string Texto;  // "LIKE :PARAM ESCAPE '\' " or "<= :PARAM "
  std::string Valor;  // what to bind to the parameter
};

// operador: "Contendo", "Iniciado", "Finalizado" (like forms, whose value is the text typed with
// its wildcards % and _ escaped) or a comparison ("=", "<", "<=", ">", ">=", "<>"). valor is trimmed.
TPredicado Predicado(const std::string& operador, const std::string& valor, const std::string& parametro);

}  // namespace korva
