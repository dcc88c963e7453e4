#pragma once
// What a clerk is told when the database cannot read a list with the filter's criterion: "Erro no
// filtro!", what to check, and the reason in Portuguese (a division by zero, a text used as a
// number or as a date, a field the list does not have …). The database's own text and the
// statement go to the technical log only.
#include <exception>
#include <string>

namespace korva {

// "Erro no filtro!" + line break + "Verifique se o CRITÉRIO DE SELEÇÃO não possui erros." + line
// break + the reason of `falha`, which is written to the technical log.
std::string MensagemErroFiltro(const std::exception& falha);

// The reason alone, in Portuguese, by the database error's code (logged as above).
std::string MotivoErroFiltro(const std::exception& falha);

}  // namespace korva
