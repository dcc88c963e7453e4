#pragma once
// Recording the checkout API's answers on the order and in its card-transaction history, and the
// readers of those answers. Every step runs its statements in one transaction on the
// operation's checkout connection and raises Exception with the user's message on a failure.
#include <nlohmann/json.hpp>

#include <string>

#include "platform/base/datetime.h"
#include "platform/data/database.h"

namespace korva::integrations {

// ISO 8601 date-time text ("2026-12-17T10:20:30", fraction and zone ignored) as a local
// date-time; raises Exception naming the answer's field `campo` when it is not one.
TDateTime DataIso8601(const std::string& texto, const std::string& campo);
// A whole number given as a JSON number or text; raises Exception naming the field otherwise.
long long InteiroDoCampo(const nlohmann::json& valor, const std::string& campo);
// Cents given as a JSON number or text (empty: 0), as an amount in currency units; raises
// Exception naming the field when it is no whole number.
double ValorCentavos(const nlohmann::json& valor, const std::string& campo);

// The token endpoint's answer: the bearer token and for how many seconds it holds
// ("access_token", "expires_in" as a number or a text); raises when either is missing or wrong.
struct TokenRenovado {
  std::string token;
  long long segundos = 0;
};
TokenRenovado LeTokenRenovado(const std::string& resposta);

// A link answer (letter "I", "U" or "G") or a deleted link (letter "D", answer not read).
void GravaRetornoLink(data::Database& conexao, double pedido, const std::string& resposta, const std::string& letra);
void GravaRetornoPagamentoIDLink(data::Database& conexao, double pedido, const std::string& resposta);
void GravaRetornoPagamentoOrderNumber(data::Database& conexao, double pedido, const std::string& resposta);
// `letra`: "U" capture, "D" void; `totalNotaCentavos`: the invoice total in cents.
void GravaRetornoTransacao(data::Database& conexao, double pedido, const std::string& resposta,
                           long long totalNotaCentavos, const std::string& letra);

}  // namespace korva::integrations
