#pragma once
// What the trip-monitoring providers' stand-in (services/monitoramento/monitoramento_service.h)
// keeps, and the pieces its providers' files share.
#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "services/common/registros_gravados.h"
#include "services/http/loopback_http_server.h"

namespace korva::services::monitoramento {

using Json = nlohmann::ordered_json;

struct Estado {
  std::mutex mutex;
  RegistrosGravados registros;
  // Trafegus: records by their document (plate, CPF, CNPJ), trips by their code.
  std::map<std::string, std::map<std::string, Json>> cadastros;  // kind → document → record
  std::map<long long, Json> viagensTrafegus;
  // Pathfind: the tokens handed out and the routes by id.
  std::set<std::string> tokensPathfind;
  std::map<std::string, Json> rotas;
  // Ravex: the tokens handed out and the trips by id (with their deliveries, invoices and items).
  std::set<std::string> tokensRavex;
  std::map<long long, Json> viagensRavex;
  long long sequencia = 1000;
};

HttpReply RespostaJson(const Json& documento, int status = 200);
// The request's body as JSON (discarded when it is not JSON).
Json Corpo(const RecordedRequest& pedido);
std::string NovoToken(Estado& estado, const char* prefixo);

// The routes of each provider, under its path.
void RotasTrafegus(LoopbackHttpServer& server, std::shared_ptr<Estado> estado);
void RotasPathfind(LoopbackHttpServer& server, std::shared_ptr<Estado> estado);
void RotasRavex(LoopbackHttpServer& server, std::shared_ptr<Estado> estado);

}  // namespace korva::services::monitoramento
