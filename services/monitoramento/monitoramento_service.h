#pragma once
// The stand-in of the trip-monitoring providers the trip-monitoring screen sends loads to, each under
// a path of its own, as services/edoc/document_service.h stands in for the electronic-document
// service: korva-host monitoramento-service serves them for the demo and for people trying the
// screen's "Envia", "Resolve" and "Cancela", and the tests talk to the same code.
//
// Trafegus ("/trafegus/ws/…"): every request needs HTTP basic authentication of the integration
// user (else 401) and the installation's application code in "X-App-Trafegus" (else 403).
//   GET  veiculo/<placa>, motorista/<cpf>, ajudante/<cpf>, transportador/<cnpj>   the record the
//        provider knows ({"codigo": …}), or {"mensagem": "… não encontrado"}
//   POST veiculo, motorista, ajudante, transportador   {"<kind>": [record]}: registers it and answers
//        its code ("codigo_veiculo", "codigo_motorista", "codigo_embarcador",
//        "codigo_transportador"), or {"error": [texts]} for a plate, CPF (check digits) or CNPJ
//        that is not valid, or a name missing
//   POST viagem          {"viagem": [trip]}: a trip of a registered carrier, vehicle and driver,
//        with its risk plan (viag_pgpg_codigo), origin and destination; answers {"cod_viagem": …,
//        "mensagem": […]}, or {"mensagem": [what is missing]} and no code; one open trip per
//        external code
//   PUT  viagem/<cod>    {"status_viagem": {"id_novo_status": 1 (activate) | 2 (cancel)}}: 201, or
//        404 for a trip it does not know, 409 for a change its state does not allow
// Pathfind ("/pathfind/…"): POST login {"operationCode", "userCode", "uuid"} → {"token"} (401 for
// other credentials); the others need that bearer token (401 otherwise):
//   POST cargas/confirmar  [{"idRoute", "pois": [...]}]: 200 (400 without the route or its POI)
//   POST rotas/<id>/liberar   202 for a confirmed route (409 otherwise)
//   GET  rotas/<id>/liberacao {"status": "DONE"} once released ("PENDING" while it is asked)
//   POST rotas/<id>/reverter  {"status": "REVERTED"} for a route released or asked for
// Ravex ("/ravex/…"): POST token (form, the resource-owner password grant) → {"access_token"}
// (400 "invalid_grant" for other credentials); the others need that bearer token (401):
//   GET  viagens/identificador/<id>   {"success": true, "data": {trip}} or 404 success false
//   POST viagens                      a trip (identificador, veiculoId, transportadoraId):
//        {"success": true, "data": <id>}, or 400 success false with the message
//   GET  viagens/<id>/pontos/<ponto>  the delivery of that point, or 404 success false
//   POST viagens/<id>/entregas, …/entregas/<e>/notas, …/notas/<n>/itens   a delivery, an invoice,
//        an item: {"success": true, "data": <id>} (404 for a trip, delivery or invoice it does
//        not know)
//   PUT  viagens/<id>/cancelar        {"motivoId": …}: the trip cancelled
// In its folder it keeps every record and trip of each provider ("trafegus/…", "pathfind/…",
// "ravex/…") and reads them back when started again on that folder.
#include <memory>
#include <string>
#include <vector>

#include "services/http/loopback_http_server.h"

namespace korva::services {

class MonitoramentoService {
 public:
  // The credentials the demo company's registry rows carry.
  static constexpr const char* kUsuarioDemonstracao = "korva-monitoramento";
  static constexpr const char* kSenhaDemonstracao = "senha-da-demonstracao";
  static constexpr const char* kOperadorDemonstracao = "KORVA";
  static constexpr const char* kCodigoAplicacaoDemonstracao = "321";

  explicit MonitoramentoService(int port = 0, std::string folder = "");
  ~MonitoramentoService();
  MonitoramentoService(const MonitoramentoService&) = delete;
  MonitoramentoService& operator=(const MonitoramentoService&) = delete;

  int Port() const { return server_.Port(); }
  std::string BaseUrl() const { return server_.BaseUrl(); }
  void Stop() { server_.Stop(); }
  std::vector<RecordedRequest> Requests() const { return server_.Requests(); }
  LoopbackHttpServer& Server() { return server_; }

  // The trips each provider holds, as JSON documents (Trafegus by its code, Ravex by its id).
  std::vector<std::string> ViagensTrafegus() const;
  std::vector<std::string> ViagensRavex() const;
  // The state of a Pathfind route ("" when it does not know it).
  std::string RotaPathfind(const std::string& idRoute) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  LoopbackHttpServer server_;
};

}  // namespace korva::services
