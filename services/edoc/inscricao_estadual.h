#pragma once
// The check digits of a state registration (inscrição estadual), each state by its own rule as
// the states publish them: the registration's length and its fixed first digits, the weights,
// the modulus and how a rest becomes a digit. The tax authority refuses a document whose issuer's
// or recipient's registration fails its state's rule.
#include <string>

namespace korva::services {

// True when `inscricao` (digits, with or without the usual dots, dashes and slashes; São Paulo's
// rural producers begin with "P") is a registration of `uf` whose check digits are right.
// "ISENTO" is not a registration and is not checked here: false.
bool InscricaoEstadualValida(const std::string& uf, const std::string& inscricao);

// Whether the state of `uf` has a rule here (every state and the Federal District do).
bool UfConhecida(const std::string& uf);

}  // namespace korva::services
