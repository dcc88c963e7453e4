#include "integrations/rest/integracao_registro.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <regex>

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

std::string MascaraCredenciais(const std::string& texto) {
  nlohmann::ordered_json documento = nlohmann::ordered_json::parse(texto, nullptr, false);
  if (!documento.is_discarded() && (documento.is_object() || documento.is_array())) {
    MascaraJson(documento);
    return documento.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  // Not JSON: "name": "value" and name=value pairs whose name is sensitive.
  static const std::regex kPar(R"re(("?)([A-Za-z_]*(?:user|usuario|password|senha|secret|token)[A-Za-z_]*)("?\s*[:=]\s*"?)([^"&,\s}]*))re",
                               std::regex::icase);
  return std::regex_replace(texto, kPar, std::string("$1$2$3") + kMascara);
}

}  // namespace korva::integrations
