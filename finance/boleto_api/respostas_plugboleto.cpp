#include "finance/boleto_api/respostas_plugboleto.h"

#include "finance/boleto_api/cliente_plugboleto.h"
#include "finance/boleto_api/mapeamento_dados_plugboleto.h"
#include "platform/base/text.h"
#include "platform/net/net_error.h"
#include "platform/net/rest_client.h"

namespace korva {

using Json = nlohmann::json;

Json LerRespostaPlugBoleto(const net::HttpResponse& resposta) {
  net::RestResponse rest;
  rest.status = resposta.status;
  rest.text = resposta.body;
  return rest.Json();
}

std::string TextoJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string TextoDe(const Json& valor) {
  if (valor.is_string()) return valor.get<std::string>();
  if (valor.is_null()) return "";
  return TextoJson(valor);
}

Json DadosLista(const Json& resposta) {
  if (resposta.is_object() && resposta.contains("_dados") && resposta["_dados"].is_array()) return resposta["_dados"];
  return Json::array();
}

std::string CampoDoPrimeiro(const Json& lista, const std::string& nome) {
  if (!lista.is_array() || lista.empty() || !lista[0].is_object() || !lista[0].contains(nome)) return "";
  return TextoDe(lista[0][nome]);
}

std::string ProtocoloDe(const Json& resposta) {
  if (!resposta.is_object() || !resposta.contains("_dados") || !resposta["_dados"].is_object() ||
      !resposta["_dados"].contains("protocolo"))
    throw net::ENetError("Resposta do PlugBoleto sem protocolo de impressão.");
  return TextoDe(resposta["_dados"]["protocolo"]);
}

std::string DetalheErro(const Json& resposta) {
  const Json* dados = resposta.is_object() && resposta.contains("_dados") ? &resposta["_dados"] : nullptr;
  if (dados == nullptr || !dados->is_object() || !dados->contains("_falha")) return "";
  const Json& falhas = (*dados)["_falha"];
  if (!falhas.is_array() || falhas.empty() || !falhas[0].is_object() || !falhas[0].contains("_erro")) return "";
  const Json& erro = falhas[0]["_erro"];
  if (!erro.is_object() || !erro.contains("erros")) return "";
  const Json& erros = erro["erros"];
  if (!erros.is_object() || erros.empty()) return ReplaceStr(ReplaceStr(TextoDe(erros), "{", ""), "}", "");
  // Each refused field by the name the clerk knows it, with what the service says of it.
  std::string detalhe;
  for (const auto& [campo, motivo] : erros.items()) {
    std::string nome = NomeCampoPlugBoleto(campo);
    if (!nome.empty() && nome[0] >= 'a' && nome[0] <= 'z') nome[0] = static_cast<char>(nome[0] - 'a' + 'A');
    std::string texto;
    if (motivo.is_array()) {
      for (const Json& parte : motivo) texto += (texto.empty() ? "" : ", ") + TextoDe(parte);
    } else {
      texto = TextoDe(motivo);
    }
    detalhe += (detalhe.empty() ? " " : "; ") + nome + ": " + texto;
  }
  return detalhe;
}

Json Sucessos(const Json& resposta) {
  if (resposta.is_object() && resposta.contains("_dados") && resposta["_dados"].is_object() &&
      resposta["_dados"].contains("_sucesso") && resposta["_dados"]["_sucesso"].is_array())
    return resposta["_dados"]["_sucesso"];
  return Json::array();
}

std::vector<std::string> IdsImprimiveis(const Json& situacoes) {
  std::vector<std::string> ids;
  for (const Json& boleto : situacoes) {
    if (!boleto.is_object() || !SituacaoPermiteImpressao(boleto.contains("situacao") ? TextoDe(boleto["situacao"]) : ""))
      continue;
    ids.push_back(boleto.contains("idintegracao") ? TextoDe(boleto["idintegracao"]) : "");
  }
  return ids;
}

}  // namespace korva
