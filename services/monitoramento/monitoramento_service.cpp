/*
 * Runs the three providers on one HTTP server over one shared state, and supplies the JSON reply,
 * body parsing and token making their routes use. The constructor sets the records' folder and
 * then registers each provider, which reads its saved records back as it does so. The methods that
 * list trips or give a route's status take the same mutex as the request handlers, so they can be
 * called while the server is answering.
 */
#include "services/monitoramento/monitoramento_service.h"

#include <cstdio>

#include "services/monitoramento/monitoramento_estado.h"

namespace korva::services {

namespace monitoramento {

HttpReply RespostaJson(const Json& documento, int status) { return HttpReply::Json(documento.dump(), status); }

// With exceptions turned off, a body that isn't JSON gives a discarded value, for which is_array
// and contains are false.
Json Corpo(const RecordedRequest& pedido) { return Json::parse(pedido.body, nullptr, false); }

std::string NovoToken(Estado& estado, const char* prefixo) {
  char token[48];
  // Each call takes the next number of the shared counter, so the caller must hold the mutex.
  std::snprintf(token, sizeof token, "%s-%012llx", prefixo,
                static_cast<unsigned long long>(++estado.sequencia) * 0x9e3779b1ULL);
  return token;
}

}  // namespace monitoramento

// Deriving from Estado lets state_ be passed as the shared_ptr<Estado> the route functions take.
struct MonitoramentoService::State : monitoramento::Estado {};

MonitoramentoService::MonitoramentoService(int port, std::string folder)
    : state_(std::make_shared<State>()), server_(port) {
  // Must precede the three calls below, which read the saved records from this folder.
  state_->registros = RegistrosGravados(std::move(folder));
  monitoramento::RotasTrafegus(server_, state_);
  monitoramento::RotasPathfind(server_, state_);
  monitoramento::RotasRavex(server_, state_);
}

MonitoramentoService::~MonitoramentoService() { server_.Stop(); }

std::vector<std::string> MonitoramentoService::ViagensTrafegus() const {
  std::lock_guard lock(state_->mutex);
  std::vector<std::string> viagens;
  for (const auto& [codigo, viagem] : state_->viagensTrafegus) viagens.push_back(viagem.dump());
  return viagens;
}

std::vector<std::string> MonitoramentoService::ViagensRavex() const {
  std::lock_guard lock(state_->mutex);
  std::vector<std::string> viagens;
  for (const auto& [id, viagem] : state_->viagensRavex) viagens.push_back(viagem.dump());
  return viagens;
}

std::string MonitoramentoService::RotaPathfind(const std::string& idRoute) const {
  std::lock_guard lock(state_->mutex);
  const auto rota = state_->rotas.find(idRoute);
  return rota == state_->rotas.end() ? "" : rota->second.value("status", "");
}

}  // namespace korva::services
