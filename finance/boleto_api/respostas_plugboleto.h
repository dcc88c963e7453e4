#pragma once
// Reading the answers of the boleto registration web service: the JSON of an answer, the list of
// titles in `_dados`, a member of its first title, the print protocol, the refusal details and
// the registered titles of a registration answer, and the titles of a situation list that can be
// printed. An answer of an unexpected shape reads as empty, never as an error, except where a
// reader says so.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/net/http_client.h"

namespace korva {

// The answer parsed; an answer that is no JSON raises ENetError.
nlohmann::json LerRespostaPlugBoleto(const net::HttpResponse& resposta);
// A JSON value as compact text (invalid UTF-8 replaced).
std::string TextoJson(const nlohmann::json& json);
// A member's text: a string as it is, null as "", anything else as its JSON text.
std::string TextoDe(const nlohmann::json& valor);
// `_dados` of an answer as an array; anything else counts as empty.
nlohmann::json DadosLista(const nlohmann::json& resposta);
// A member of the first element of an array, "" when absent.
std::string CampoDoPrimeiro(const nlohmann::json& lista, const std::string& nome);
// `_dados.protocolo` of a print request's answer; ENetError when it has none.
std::string ProtocoloDe(const nlohmann::json& resposta);
// The error details of a registration answer, from the `erros` object of the first failure: each
// refused field by the name a clerk knows it and the service's reason (" CPF/CNPJ do pagador: CPF
// ou CNPJ do pagador inválido"), several joined by "; "; details that are no such object as their
// text without braces; "" when there are none.
std::string DetalheErro(const nlohmann::json& resposta);
// `_dados._sucesso` of a registration answer (an empty array when absent).
nlohmann::json Sucessos(const nlohmann::json& resposta);
// The integration ids of the titles of a situation list whose status can be printed, in order
// ("" for a printable title without an id).
std::vector<std::string> IdsImprimiveis(const nlohmann::json& situacoes);

}  // namespace korva
