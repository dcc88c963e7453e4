#pragma once
// The collection-species restriction of a write-off: a type listed in
// korva_fin.tipo_baixa_especie_cobranca for a collection species may not settle receivables of
// that species.
#include <string>
#include <vector>

namespace korva::finance {

// Fills IN-list key 1 with `titulos` (cleared first) and returns the title numbers of those whose
// collection species forbids write-off type `codigo_tipo_baixa`, joined by ", " (empty: allowed).
std::string TitulosRestritosPorEspecie(double codigo_tipo_baixa, const std::vector<double>& titulos);

// Shows "O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): "
// with those numbers (information) and aborts when any title is restricted.
void VerificaEspecieCobranca(double codigo_tipo_baixa, const std::vector<double>& titulos);

}  // namespace korva::finance
