/*
 * Pairs a comparison that names a parameter with the value the caller must bind to it, so the
 * typed text stays out of the statement.
 */
#include "frame/search/predicado.h"

#include "frame/filters/filter_values.h"
#include "platform/base/text.h"

namespace korva {

TPredicado Predicado(const std::string& operador, const std::string& valor, const std::string& parametro) {
  const std::string texto = Trim(valor);
  const std::string marcador = ":" + parametro + " ";
  // The like forms search the text as typed: its wildcards are escaped.
  const std::string like = "LIKE " + marcador + "ESCAPE " + kEscapeLike + " ";
  const std::string literal = TextoLiteralLike(texto);
  // Typing " ab " with "Iniciado" binds ab%, without the blanks.
  if (operador == "Contendo") return {like, "%" + literal + "%"};
  if (operador == "Iniciado") return {like, literal + "%"};
  if (operador == "Finalizado") return {like, "%" + literal};
  return {operador + " " + marcador, texto};
}

}  // namespace korva
