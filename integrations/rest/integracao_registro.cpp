#include "integrations/rest/integracao_registro.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/net/json_text.h"

namespace korva::integrations {

namespace {

constexpr const char* kMascara = "********";

bool NomeSensivel(std::string nome) {
  std::transform(nome.begin(), nome.end(), nome.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* parte : {"user", "usuario", "password", "senha", "secret", "token", "authorization"})
    if (nome.find(parte) != std::string::npos) return true;
  return false;
}

void MascaraJson(nlohmann::ordered_json& valor) {
  if (valor.is_object()) {
    for (auto& [nome, membro] : valor.items()) {
      if (NomeSensivel(nome) && !membro.is_object() && !membro.is_array())
        membro = kMascara;
      else
        MascaraJson(membro);
    }
  } else if (valor.is_array()) {
    for (auto& elemento : valor) MascaraJson(elemento);
  }
}

bool LetraDeNome(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool Espaco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A text that is no JSON: in every `name: value`, `"name": "value"` or name=value pair whose name
// (a run of letters and "_") is sensitive, the value (up to a quote, "&", ",", "}" or a
// blank) becomes the mask. A path's last segment followed by a colon is an address ending a
// phrase ("… com http://host/token: Failed to connect"), not a pair. One pass over the text,
// whatever its length.
std::string MascaraPares(const std::string& texto) {
  std::string saida;
  saida.reserve(texto.size());
  size_t i = 0;
  while (i < texto.size()) {
    if (!LetraDeNome(texto[i])) {
      saida += texto[i++];
      continue;
    }
    size_t fim = i;
    while (fim < texto.size() && LetraDeNome(texto[fim])) ++fim;
    size_t j = fim;
    bool par = false;
    if (NomeSensivel(texto.substr(i, fim - i))) {
      const bool segmento = i > 0 && texto[i - 1] == '/';
      if (j < texto.size() && texto[j] == '"') ++j;
      while (j < texto.size() && Espaco(texto[j])) ++j;
      par = j < texto.size() && ((texto[j] == ':' && !segmento) || texto[j] == '=');
    }
    if (!par) {
      saida.append(texto, i, fim - i);
      i = fim;
      continue;
    }
    ++j;
    while (j < texto.size() && Espaco(texto[j])) ++j;
    if (j < texto.size() && texto[j] == '"') ++j;
    size_t valor = j;
    while (valor < texto.size() && std::string_view("\"&,}").find(texto[valor]) == std::string_view::npos &&
           !Espaco(texto[valor]))
      ++valor;
    saida.append(texto, i, j - i);
    saida += kMascara;
    i = valor;
  }
  return saida;
}

}  // namespace

std::string IdentificadorOperacao(const std::string& letra) {
  const char c = letra.empty() ? '\0' : letra[0];
  switch (c) {
    case 'I': return "INCLUSÃO";
    case 'U': return "ALTERAÇÃO";
    case 'G': return "CONSULTA";
    case 'D': return "EXCLUSÃO";
    default: return "PATCH";
  }
}

ResultadoIntegracao ResultadoPorStatus(int statusCode) {
  if (statusCode >= 200 && statusCode <= 299) return {"Integração Concluida", "Integração OK", 0};
  if (statusCode >= 300 && statusCode <= 414) return {"Integração Pendente (Cliente)", "Integração com pendências", 1};
  if (statusCode >= 500 && statusCode <= 511) return {"Integração Pendente (Servidor)", "Integração com pendências", 1};
  if (statusCode == 10061) return {"Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1};
  return {"ERRO DESCONHECIDO", "Integração com pendências", 1};
}

std::string RetornaJsonErro(const std::string& mensagem) {
  nlohmann::ordered_json erro;
  erro["errorCode"] = "404";
  erro["status"] = "Erro";
  erro["message"] = mensagem;
  return erro.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string MensagemDoResultado(const std::string& resultado) {
  nlohmann::ordered_json json;
  try {
    json = net::ParseOrderedJson(resultado);
  } catch (const nlohmann::json::exception&) {
    return resultado;
  }
  if (!json.is_object() || json.size() != 3 || !json.contains("errorCode") || !json.contains("message") ||
      !json["message"].is_string())
    return resultado;
  return json["message"].get<std::string>();
}

std::string MascaraCredenciais(const std::string& texto) {
  try {
    nlohmann::ordered_json documento = net::ParseOrderedJson(texto);
    if (documento.is_object() || documento.is_array()) {
      MascaraJson(documento);
      return documento.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
  } catch (const nlohmann::json::exception&) {
    // Not JSON (or nested beyond reason): masked as text below.
  }
  return MascaraPares(texto);
}

}  // namespace korva::integrations
