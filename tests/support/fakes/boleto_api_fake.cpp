#include "support/fakes/boleto_api_fake.h"

#include <nlohmann/json.hpp>

#include <mutex>

#include "platform/base/text.h"

namespace korva::test {

using Json = nlohmann::json;

struct BoletoApiFake::State {
  struct Boleto {
    std::string status;
    std::string reason;
  };
  mutable std::mutex mutex;
  std::map<std::string, Boleto> boletos;
  std::string initialStatus = "EMITIDO";
  std::map<std::string, int> refused;            // nosso número → HTTP status
  std::map<std::string, std::string> failed;     // nosso número → erros object
  std::vector<std::string> registered;
  std::vector<std::vector<std::string>> prints;
  std::map<std::string, std::vector<std::string>> protocols;
  int nextId = 1;
  int nextProtocol = 1;
};

namespace {

FakeReply JsonReply(const Json& body, int status = 200) { return FakeReply::Json(body.dump(), status); }

bool Authorized(const RecordedRequest& request) {
  return request.Header("cnpj-sh") == BoletoApiFake::kCnpjSh && request.Header("token-sh") == BoletoApiFake::kToken &&
         request.Header("cnpj-cedente") == BoletoApiFake::kCnpjCedente &&
         request.Header("Content-Type").find("application/json") == 0;
}

FakeReply Unauthorized() {
  return JsonReply({{"_status", "erro"}, {"_mensagem", "Token inválido ou cabeçalhos ausentes"}}, 401);
}

std::vector<std::string> SplitIds(const std::string& text) {
  std::vector<std::string> ids;
  std::string current;
  for (char c : text + ",") {
    if (c != ',') {
      current += c;
    } else if (!current.empty()) {
      ids.push_back(current);
      current.clear();
    }
  }
  return ids;
}

}  // namespace

BoletoApiFake::BoletoApiFake() : state_(std::make_shared<State>()) {
  std::shared_ptr<State> state = state_;

  server_.On("POST", "/api/v1/boletos/lote", [state](const RecordedRequest& request) {
    if (!Authorized(request)) return Unauthorized();
    const Json boletos = Json::parse(Cp1252ToUtf8(request.body));
    std::lock_guard lock(state->mutex);
    Json sucesso = Json::array();
    Json falha = Json::array();
    for (const Json& boleto : boletos) {
      const std::string nossoNumero = boleto.value("TituloNossoNumero", "");
      if (auto refusal = state->refused.find(nossoNumero); refusal != state->refused.end())
        return JsonReply({{"_status", "erro"}, {"_mensagem", "Registro recusado"}}, refusal->second);
      if (auto failure = state->failed.find(nossoNumero); failure != state->failed.end()) {
        falha.push_back({{"_status", "falha"}, {"_erro", {{"erros", Json::parse(failure->second)}}}});
        continue;
      }
      const std::string id = "PB" + std::to_string(state->nextId++);
      state->boletos[id] = {state->initialStatus, ""};
      state->registered.push_back(boleto.dump());
      sucesso.push_back({{"idintegracao", id}, {"situacao", state->initialStatus}, {"TituloNossoNumero", nossoNumero}});
    }
    return JsonReply({{"_status", "sucesso"}, {"_dados", {{"_sucesso", sucesso}, {"_falha", falha}}}});
  });

  server_.On("GET", "/api/v1/boletos", [state](const RecordedRequest& request) {
    if (!Authorized(request)) return Unauthorized();
    std::string asked = request.QueryParam("IdIntegracao");
    if (asked.empty()) asked = request.QueryParam("idIntegracao");
    std::lock_guard lock(state->mutex);
    Json dados = Json::array();
    for (const std::string& id : SplitIds(asked)) {
      auto boleto = state->boletos.find(id);
      if (boleto == state->boletos.end()) continue;
      dados.push_back({{"idintegracao", id}, {"situacao", boleto->second.status}, {"motivo", boleto->second.reason}});
    }
    return JsonReply({{"_status", "sucesso"}, {"_dados", dados}});
  });

  server_.On("POST", "/api/v1/boletos/impressao/lote", [state](const RecordedRequest& request) {
    if (!Authorized(request)) return Unauthorized();
    const Json pedido = Json::parse(Cp1252ToUtf8(request.body));
    std::vector<std::string> ids = pedido.at("Boletos").get<std::vector<std::string>>();
    std::lock_guard lock(state->mutex);
    state->prints.push_back(ids);
    for (const std::string& id : ids) {
      auto boleto = state->boletos.find(id);
      if (boleto != state->boletos.end() && boleto->second.status == "FALHA")
        return JsonReply({{"_status", "erro"}, {"_dados", {{"situacao", "FALHA"}}}});
    }
    const std::string protocolo = "PROT" + std::to_string(state->nextProtocol++);
    state->protocols[protocolo] = ids;
    return JsonReply({{"_status", "sucesso"}, {"_dados", {{"situacao", "PROCESSANDO"}, {"protocolo", protocolo}}}});
  });

  server_.On("GET", "/api/v1/boletos/impressao/lote/*", [state](const RecordedRequest& request) {
    if (!Authorized(request)) return Unauthorized();
    const std::string protocolo = request.path.substr(std::string("/api/v1/boletos/impressao/lote/").size());
    std::lock_guard lock(state->mutex);
    auto found = state->protocols.find(protocolo);
    if (found == state->protocols.end()) return JsonReply({{"_status", "erro"}, {"_mensagem", "Protocolo"}}, 404);
    return FakeReply::Bytes(PdfFor(found->second), "application/pdf");
  });
}

BoletoApiFake::~BoletoApiFake() = default;

void BoletoApiFake::AddBoleto(const std::string& id, const std::string& status, const std::string& reason) {
  std::lock_guard lock(state_->mutex);
  state_->boletos[id] = {status, reason};
}

void BoletoApiFake::SetInitialStatus(const std::string& status) {
  std::lock_guard lock(state_->mutex);
  state_->initialStatus = status;
}

void BoletoApiFake::RefuseRegistration(const std::string& nossoNumero, int httpStatus) {
  std::lock_guard lock(state_->mutex);
  state_->refused[nossoNumero] = httpStatus;
}

void BoletoApiFake::FailRegistration(const std::string& nossoNumero, const std::string& errosJson) {
  std::lock_guard lock(state_->mutex);
  state_->failed[nossoNumero] = errosJson;
}

std::string BoletoApiFake::Status(const std::string& id) const {
  std::lock_guard lock(state_->mutex);
  auto found = state_->boletos.find(id);
  return found == state_->boletos.end() ? "" : found->second.status;
}

std::vector<std::string> BoletoApiFake::RegisteredBodies() const {
  std::lock_guard lock(state_->mutex);
  return state_->registered;
}

std::vector<std::vector<std::string>> BoletoApiFake::PrintRequests() const {
  std::lock_guard lock(state_->mutex);
  return state_->prints;
}

std::string BoletoApiFake::PdfFor(const std::vector<std::string>& ids) {
  std::string lista;
  for (const std::string& id : ids) lista += (lista.empty() ? "" : ",") + id;
  return "%PDF-1.4\n% boletos " + lista + "\n%%EOF\n";
}

}  // namespace korva::test
