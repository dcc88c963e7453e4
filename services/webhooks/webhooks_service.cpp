/*
 * Serves a POST route that takes reclassification documents and a GET route that returns the one
 * in force for a document. Both check the basic authentication first, then work on a state object
 * shared with the public methods under one mutex. Each valid POST is added to the history, deletes
 * included, and then changes the map of documents in force: insert and update write the entry,
 * delete removes it. Both collections are mirrored in the record store, and the constructor loads
 * them again before it registers the routes.
 */
#include "services/webhooks/webhooks_service.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <mutex>

#include "platform/net/base64.h"
#include "services/common/registros_gravados.h"

namespace korva::services {

using Json = nlohmann::ordered_json;

struct WebhooksService::State {
  std::mutex mutex;
  RegistrosGravados registros;
  std::string basicEsperado;
  // Grows with each accepted document and is never trimmed, since its size numbers the next stored
  // record.
  std::vector<Json> recebidos;
  std::map<std::string, Json> vigentes;  // document ("ROM1") → the reclassification in force
};

namespace {

// The status in the body and the HTTP code are separate: with the default 200, a refused document
// still travels as a successful HTTP answer, and the caller has to read "status".
HttpReply Resposta(const std::string& status, const std::string& mensagem, int http = 200) {
  return HttpReply::Json(Json{{"status", status}, {"message", mensagem}}.dump(), http);
}

// `contains` comes first because indexing a const JSON object by an absent key is undefined. With
// `positivo` false, zero and negative numbers pass too.
bool Numero(const Json& objeto, const char* nome, bool positivo) {
  if (!objeto.contains(nome) || !objeto[nome].is_number()) return false;
  return !positivo || objeto[nome].get<double>() > 0;
}

bool Texto(const Json& objeto, const char* nome) {
  return objeto.contains(nome) && objeto[nome].is_string() && !objeto[nome].get<std::string>().empty();
}

// sscanf stops after the third number, so a time may follow: "2024-05-10 08:00:00" gives 2024, 5,
// 10 and passes, while "2024-13-01" fails on the month.
bool Data(const Json& objeto, const char* nome) {
  if (!Texto(objeto, nome)) return false;
  int ano = 0, mes = 0, dia = 0;
  return std::sscanf(objeto[nome].get<std::string>().c_str(), "%4d-%2d-%2d", &ano, &mes, &dia) == 3 && mes >= 1 &&
         mes <= 12 && dia >= 1 && dia <= 31;
}

// What is missing or wrong in a reclassification document, "" when nothing is.
std::string Recusa(const Json& documento) {
  if (documento.value("documento", "") != "Reclassificacao")
    return "O documento deve ser \"Reclassificacao\" (recebido: \"" + documento.value("documento", "") + "\").";
  const std::string operacao = documento.value("operacao", "");
  if (operacao != "insert" && operacao != "update" && operacao != "delete")
    return "A operação deve ser insert, update ou delete (recebida: \"" + operacao + "\").";
  if (!Numero(documento, "id_integracao", false)) return "O campo id_integracao deve ser um número.";
  if (!documento.contains("dados") || !documento["dados"].is_object()) return "O campo dados é obrigatório.";
  const Json& dados = documento["dados"];
  if (!Numero(dados, "codigo_empresa", true)) return "O campo dados.codigo_empresa deve ser um número acima de zero.";
  if (!Data(dados, "data")) return "O campo dados.data deve ser uma data (aaaa-mm-dd).";
  // Has to come before the item checks: their messages read this field as a string, which would
  // throw on another type.
  if (!Texto(dados, "documento")) return "O campo dados.documento é obrigatório.";
  if (!dados.contains("itens") || !dados["itens"].is_array() || dados["itens"].empty())
    return "A reclassificação " + dados["documento"].get<std::string>() + " não tem itens.";
  int n = 0;
  for (const Json& item : dados["itens"]) {
    const std::string onde = "O item " + std::to_string(++n) + " da reclassificação " +
                             dados["documento"].get<std::string>();
    if (!item.is_object() || !Texto(item, "codigo_produto_origem") || !Texto(item, "codigo_produto_destino"))
      return onde + " não tem os produtos de origem e de destino.";
    // Both are known to be non-empty strings here, so this is an exact comparison in which "P1"
    // and "p1" differ.
    if (item["codigo_produto_origem"] == item["codigo_produto_destino"])
      return onde + " tem o mesmo produto na origem e no destino.";
    if (!Numero(item, "quantidade", true)) return onde + " não tem quantidade acima de zero.";
    // Unlike the quantity, the weight may be zero; it only has to be a number.
    if (!Numero(item, "peso", false)) return onde + " não tem peso numérico.";
  }
  return "";
}

}  // namespace

WebhooksService::WebhooksService(int port, std::string folder) : state_(std::make_shared<State>()), server_(port) {
  state_->registros = RegistrosGravados(std::move(folder));
  SetCredentials(kUsuarioDemonstracao, kSenhaDemonstracao);
  // The map is sorted by name, and the zero-padded names make that the arrival order.
  std::map<std::string, Json> recebidos = state_->registros.Le("recebidos");
  for (auto& [nome, documento] : recebidos) state_->recebidos.push_back(std::move(documento));
  for (auto& [nome, documento] : state_->registros.Le("vigentes")) {
    // The key is taken from the document itself, with the record's name as fallback. It is copied
    // out before the next line moves the document away.
    const std::string chave = documento["dados"].value("documento", nome);
    state_->vigentes[chave] = std::move(documento);
  }

  std::shared_ptr<State> state = state_;
  // Locks only for the comparison and releases on return. The handlers take the same non-recursive
  // mutex afterwards, so calling this with the lock already held would deadlock.
  const auto autorizado = [state](const RecordedRequest& pedido) {
    std::lock_guard lock(state->mutex);
    return pedido.Header("Authorization") == state->basicEsperado;
  };
  const std::string caminho = std::string("/") + kReclassificacaoPath;
  server_.On("POST", caminho, [state, autorizado](const RecordedRequest& pedido) {
    if (!autorizado(pedido)) return Resposta("Erro", "Acesso não autorizado: usuário ou senha da integração inválidos.", 401);
    // The `false` makes a parse error yield a discarded value instead of an exception. That value
    // is not an object, so broken JSON and a bare array get the same 400.
    const Json documento = Json::parse(pedido.body, nullptr, false);
    if (!documento.is_object()) return Resposta("Erro", "O corpo da requisição não é um documento JSON.", 400);
    const std::string recusa = Recusa(documento);
    if (!recusa.empty()) return Resposta("Erro", recusa);
    // Parsing and validation need no shared data and run before the lock.
    std::lock_guard lock(state->mutex);
    state->recebidos.push_back(documento);
    char nome[24];
    std::snprintf(nome, sizeof nome, "%08zu", state->recebidos.size());
    state->registros.Grava("recebidos", nome, documento);
    const std::string chave = documento["dados"]["documento"].get<std::string>();
    if (documento["operacao"] == "delete") {
      // The delete is already in the history at this point. After insert, delete, delete of "ROM1"
      // the last one finds nothing to erase and answers OK, and the history holds three documents.
      if (state->vigentes.erase(chave) == 0)
        return Resposta("OK", "A reclassificação " + chave + " não estava registrada: nada a estornar.");
      state->registros.Apaga("vigentes", chave);
      return Resposta("OK", "Reclassificação " + chave + " estornada.");
    }
    // Insert and update are not told apart: either one replaces what was in force under this key.
    state->vigentes[chave] = documento;
    state->registros.Grava("vigentes", chave, documento);
    return Resposta("OK", "Reclassificação " + chave + " registrada com " +
                              std::to_string(documento["dados"]["itens"].size()) + " item(ns).");
  });
  server_.On("GET", caminho + "/*", [state, autorizado, caminho](const RecordedRequest& pedido) {
    if (!autorizado(pedido)) return Resposta("Erro", "Acesso não autorizado: usuário ou senha da integração inválidos.", 401);
    std::lock_guard lock(state->mutex);
    // Drops the route and its slash: "/api/v1/webhooks/reclassificacao/ROM1" leaves "ROM1".
    const auto vigente = state->vigentes.find(pedido.path.substr(caminho.size() + 1));
    if (vigente == state->vigentes.end()) return Resposta("Erro", "Reclassificação não encontrada.", 404);
    // A hit returns the bare document, without the status and message pair that the other answers
    // have.
    return HttpReply::Json(vigente->second.dump());
  });
}

WebhooksService::~WebhooksService() { server_.Stop(); }

void WebhooksService::SetCredentials(const std::string& usuario, const std::string& senha) {
  std::lock_guard lock(state_->mutex);
  state_->basicEsperado = "Basic " + net::Base64Encode(usuario + ":" + senha);
}

// The texts are serialised again from the parsed documents: the keys keep their order, but the
// spacing of the body as sent is lost.
std::vector<std::string> WebhooksService::Recebidos() const {
  std::lock_guard lock(state_->mutex);
  std::vector<std::string> textos;
  for (const Json& documento : state_->recebidos) textos.push_back(documento.dump());
  return textos;
}

std::string WebhooksService::Vigente(const std::string& documento) const {
  std::lock_guard lock(state_->mutex);
  const auto vigente = state_->vigentes.find(documento);
  return vigente == state_->vigentes.end() ? "" : vigente->second.dump();
}

}  // namespace korva::services
