// Pathfind and Ravex at the trip-monitoring stand-in: their tokens, Pathfind's loading confirmation
// and trip release of a route, and Ravex's invoiced trips with their deliveries, invoices and items.
#include "services/monitoramento/monitoramento_estado.h"
#include "services/monitoramento/monitoramento_service.h"

namespace korva::services::monitoramento {

namespace {

// Searching backwards from position 0 can only match at the very start, so this is a prefix test
// that doesn't scan the rest of the text.
bool Comeca(const std::string& texto, const std::string& prefixo) { return texto.rfind(prefixo, 0) == 0; }

// A form body has the same name=value&name=value shape as a query string, so the body is placed in
// the query of a blank request and QueryParam does the parsing.
std::string Campo(const std::string& formulario, const std::string& nome) {
  RecordedRequest pedido;
  pedido.query = formulario;
  return pedido.QueryParam(nome);
}

// The scheme is matched exactly, blank and capital letter included, and its 7 characters are cut
// off before the token is looked up. The set belongs to the shared state, so the caller must
// already hold its mutex.
bool Portador(const std::set<std::string>& tokens, const RecordedRequest& pedido) {
  const std::string autorizacao = pedido.Header("Authorization");
  return Comeca(autorizacao, "Bearer ") && tokens.count(autorizacao.substr(7)) > 0;
}

// Splits at each slash and keeps empty pieces: "viagens/1001/entregas" gives three, "viagens/"
// gives "viagens" and "", and an empty path gives one empty piece. Callers can therefore read p[0]
// without a size check, but need one for every later index.
std::vector<std::string> Partes(const std::string& caminho) {
  std::vector<std::string> partes;
  size_t inicio = 0;
  while (inicio <= caminho.size()) {
    const size_t barra = caminho.find('/', inicio);
    partes.push_back(caminho.substr(inicio, barra == std::string::npos ? std::string::npos : barra - inicio));
    if (barra == std::string::npos) break;
    inicio = barra + 1;
  }
  return partes;
}

// Ravex's answer envelope. A null dado leaves "data" out altogether and an empty mensagem leaves
// "message" out, which is why the refusals pass nullptr.
HttpReply Ravex(bool sucesso, const Json& dado, int status = 200, const std::string& mensagem = "") {
  Json resposta{{"success", sucesso}};
  if (!dado.is_null()) resposta["data"] = dado;
  if (!mensagem.empty()) resposta["message"] = mensagem;
  return RespostaJson(resposta, status);
}

// A trip's deliveries, invoices and items, numbered by the service.
HttpReply FilhoRavex(Estado& estado, Json& viagem, const std::vector<std::string>& p, const Json& corpo) {
  // The caller has checked that p has at least three pieces and that p[2] is "entregas". Counting
  // from there, p[3] is the delivery, p[4] "notas", p[5] the invoice and p[6] "itens", so lengths
  // 3, 5 and 7 are the three creations.
  const std::string viagemId = std::to_string(viagem.value("id", 0LL));
  Json& entregas = viagem["entregas"];
  if (p.size() == 3) {
    const long long id = ++estado.sequencia;
    entregas[std::to_string(id)] = {{"id", id}, {"dados", corpo}, {"notas", Json::object()}};
    // Children live inside the trip's document, so each creation saves the whole trip again under
    // the trip's id; reading the trips back at start then restores every level at once.
    estado.registros.Grava("ravex/viagens", viagemId, viagem);
    return Ravex(true, id);
  }
  // Has to come before the lookup below, because operator[] on a Json that can be changed would
  // add an empty delivery under an unknown id.
  if (!entregas.contains(p[3])) return Ravex(false, nullptr, 404, "Entrega não encontrada: " + p[3] + ".");
  Json& notas = entregas[p[3]]["notas"];
  if (p.size() == 5 && p[4] == "notas") {
    const long long id = ++estado.sequencia;
    // Invoices are an object keyed by id because later paths name them. Items are a plain array,
    // since no path here goes below one.
    notas[std::to_string(id)] = {{"id", id}, {"dados", corpo}, {"itens", Json::array()}};
    estado.registros.Grava("ravex/viagens", viagemId, viagem);
    return Ravex(true, id);
  }
  if (p.size() == 7 && p[4] == "notas" && p[6] == "itens") {
    if (!notas.contains(p[5])) return Ravex(false, nullptr, 404, "Nota fiscal não encontrada: " + p[5] + ".");
    const long long id = ++estado.sequencia;
    notas[p[5]]["itens"].push_back({{"id", id}, {"dados", corpo}});
    estado.registros.Grava("ravex/viagens", viagemId, viagem);
    return Ravex(true, id);
  }
  // Reached by paths that stop halfway, such as entregas/<e> alone, and by those whose fixed words
  // don't match.
  return Ravex(false, nullptr, 404, "Recurso não encontrado.");
}

}  // namespace

// Saved routes and tokens are loaded before the handler is registered, so the first request
// already sees them. The handler keeps its own shared_ptr, so the state lives as long as the
// handler does. A route goes CONFIRMED, PENDING, DONE, and from either of the last two to
// REVERTED.
void RotasPathfind(LoopbackHttpServer& server, std::shared_ptr<Estado> estado) {
  for (auto& [id, rota] : estado->registros.Le("pathfind/rotas")) estado->rotas[rota.value("idRoute", id)] = rota;
  for (auto& [id, token] : estado->registros.Le("pathfind/tokens")) estado->tokensPathfind.insert(token.value("token", id));
  server.On("*", "/pathfind/*", [estado](const RecordedRequest& pedido) {
    // Held for the whole request: the checks, the change and the write to the records have to be
    // one step, and the helpers called below take no lock themselves.
    std::lock_guard lock(estado->mutex);
    // "/pathfind/" is 10 characters long, so "/pathfind/login" becomes "login".
    const std::string caminho = pedido.path.substr(10);
    if (caminho == "login") {
      const Json corpo = Corpo(pedido);
      if (corpo.value("operationCode", "") != MonitoramentoService::kOperadorDemonstracao ||
          corpo.value("userCode", "") != MonitoramentoService::kUsuarioDemonstracao ||
          corpo.value("uuid", "") != MonitoramentoService::kSenhaDemonstracao)
        return RespostaJson({{"message", "Invalid credentials."}}, 401);
      const std::string token = NovoToken(*estado, "pf");
      estado->tokensPathfind.insert(token);
      estado->registros.Grava("pathfind/tokens", token, {{"token", token}});
      return RespostaJson({{"token", token}});
    }
    // Placed after the login branch, which has to answer callers that have no token yet.
    if (!Portador(estado->tokensPathfind, pedido)) return RespostaJson({{"message", "Unauthorized."}}, 401);
    if (caminho == "cargas/confirmar" && pedido.method == "POST") {
      const Json corpo = Corpo(pedido);
      // The order of the tests matters: the array must be known to have an element before corpo[0]
      // is read, and "pois" must be known to exist before its value is. Only the first load of the
      // array is looked at.
      if (!corpo.is_array() || corpo.empty() || corpo[0].value("idRoute", "").empty() || !corpo[0].contains("pois") ||
          corpo[0]["pois"].empty())
        return RespostaJson({{"message", "idRoute and pois are required."}}, 400);
      // Confirming replaces what was held under that id, so a reverted or released route starts
      // again at CONFIRMED with the new pois.
      Json rota{{"idRoute", corpo[0]["idRoute"]}, {"pois", corpo[0]["pois"]}, {"status", "CONFIRMED"}};
      estado->rotas[rota["idRoute"].get<std::string>()] = rota;
      estado->registros.Grava("pathfind/rotas", rota["idRoute"].get<std::string>(), rota);
      return RespostaJson(Json::object());
    }
    const std::vector<std::string> p = Partes(caminho);
    if (p.size() != 3 || p[0] != "rotas") return RespostaJson({{"message", "Not found."}}, 404);
    const auto rota = estado->rotas.find(p[1]);
    if (rota == estado->rotas.end()) return RespostaJson({{"message", "Route " + p[1] + " not found."}}, 404);
    // A reference into the stored route, not a copy: assigning to status below changes the route
    // in the map, and the Grava at the end then saves it. It needs "status" to be a string, as
    // confirmation writes it.
    std::string& status = rota->second["status"].get_ref<std::string&>();
    Json resposta;
    int http = 200;
    if (p[2] == "liberar" && pedido.method == "POST") {
      if (status != "CONFIRMED") return RespostaJson({{"message", "Route " + p[1] + " is " + status + "."}}, 409);
      status = "PENDING";
      resposta = {{"status", status}};
      http = 202;
    } else if (p[2] == "liberacao" && pedido.method == "GET") {
      // The release asked for is granted by the time it is consulted.
      if (status == "PENDING") status = "DONE";
      resposta = {{"status", status}};
    } else if (p[2] == "reverter" && pedido.method == "POST") {
      // A route that was merely confirmed, or is already reverted, is refused, with its present
      // status in the answer.
      if (status != "PENDING" && status != "DONE") return RespostaJson({{"status", status}}, 400);
      status = "REVERTED";
      resposta = {{"status", status}};
    } else {
      return RespostaJson({{"message", "Not found."}}, 404);
    }
    // Reached only by the three accepted actions, the refusals having returned. The consultation
    // is saved too, since it may have moved the route from PENDING to DONE.
    estado->registros.Grava("pathfind/rotas", p[1], rota->second);
    return RespostaJson(resposta, http);
  });
}

void RotasRavex(LoopbackHttpServer& server, std::shared_ptr<Estado> estado) {
  for (auto& [id, viagem] : estado->registros.Le("ravex/viagens")) {
    estado->viagensRavex[viagem.value("id", 0LL)] = viagem;
    // Only the trips' own ids are read here, while deliveries, invoices and items draw from the
    // same counter, so it jumps 1000 past the highest trip. With trip 1005 saved, the counter
    // becomes 2005 and the next id is 2006.
    estado->sequencia = std::max(estado->sequencia, viagem.value("id", 0LL) + 1000);
  }
  for (auto& [id, token] : estado->registros.Le("ravex/tokens")) estado->tokensRavex.insert(token.value("token", id));
  server.On("*", "/ravex/*", [estado](const RecordedRequest& pedido) {
    std::lock_guard lock(estado->mutex);
    const std::string caminho = pedido.path.substr(7);
    if (caminho == "token") {
      if (Campo(pedido.body, "grant_type") != "password" ||
          Campo(pedido.body, "username") != MonitoramentoService::kUsuarioDemonstracao ||
          Campo(pedido.body, "password") != MonitoramentoService::kSenhaDemonstracao)
        return RespostaJson({{"error", "invalid_grant"}, {"error_description", "Usuário ou senha inválidos."}}, 400);
      const std::string token = NovoToken(*estado, "rvx");
      estado->tokensRavex.insert(token);
      estado->registros.Grava("ravex/tokens", token, {{"token", token}});
      return RespostaJson({{"access_token", token}, {"token_type", "bearer"}, {"expires_in", 7200}});
    }
    if (!Portador(estado->tokensRavex, pedido)) return Ravex(false, nullptr, 401, "Não autorizado.");
    const std::vector<std::string> p = Partes(caminho);
    if (p.empty() || p[0] != "viagens") return Ravex(false, nullptr, 404, "Recurso não encontrado.");
    // Has to be tested before the lookup by number, which would read "identificador" as a trip id.
    // Cancelled trips are passed over, and when several open trips carry the identifier the lowest
    // id answers, as the map runs in id order.
    if (p.size() == 3 && p[1] == "identificador") {
      for (const auto& [id, viagem] : estado->viagensRavex)
        if (viagem["dados"].value("identificador", "") == p[2] && !viagem.value("cancelada", false))
          return Ravex(true, viagem["dados"]);
      return Ravex(false, nullptr, 404, "Viagem " + p[2] + " não encontrada.");
    }
    if (p.size() == 1 && pedido.method == "POST") {
      const Json dados = Corpo(pedido);
      // A "0" counts as not filled in, like an empty text. The loop returns at the first such
      // field, so the message names one field at a time.
      for (const char* campo : {"identificador", "veiculoId", "transportadoraId"})
        if (dados.value(campo, "").empty() || dados.value(campo, "") == "0")
          return Ravex(false, nullptr, 400, std::string("Campo obrigatório não informado: ") + campo + ".");
      const long long id = ++estado->sequencia;
      Json viagem{{"id", id}, {"dados", dados}, {"entregas", Json::object()}};
      // The id is copied into the trip's own data because the search by identifier answers with
      // "dados" alone, and the client learns the id from there.
      viagem["dados"]["id"] = id;
      estado->viagensRavex[id] = viagem;
      estado->registros.Grava("ravex/viagens", std::to_string(id), viagem);
      return Ravex(true, id);
    }
    // Text that isn't a number becomes 0, and so does a missing piece; the ids given out here
    // start above 1000, so neither finds one of them.
    const auto viagem = estado->viagensRavex.find(std::atoll(p.size() > 1 ? p[1].c_str() : "0"));
    // A cancelled trip is treated as unknown by everything below, so cancelling it twice or adding
    // a delivery to it answers 404.
    if (viagem == estado->viagensRavex.end() || viagem->second.value("cancelada", false))
      return Ravex(false, nullptr, 404, "Viagem não encontrada.");
    if (p.size() == 3 && p[2] == "cancelar" && pedido.method == "PUT") {
      // The trip is marked and kept, not erased, so ViagensRavex still lists it after the
      // cancellation.
      viagem->second["cancelada"] = true;
      viagem->second["motivo"] = Corpo(pedido).value("motivoId", 0);
      estado->registros.Grava("ravex/viagens", p[1], viagem->second);
      return Ravex(true, viagem->first);
    }
    if (p.size() == 4 && p[2] == "pontos" && pedido.method == "GET") {
      // Answers the id of the first delivery whose data names that point, in the order they were
      // added, and not the delivery itself.
      for (const auto& [id, entrega] : viagem->second["entregas"].items())
        if (entrega["dados"].value("pontoReferenciaId", "") == p[3]) return Ravex(true, entrega["id"]);
      return Ravex(false, nullptr, 404, "Entrega não encontrada para o ponto " + p[3] + ".");
    }
    if (p.size() >= 3 && p[2] == "entregas" && pedido.method == "POST")
      return FilhoRavex(*estado, viagem->second, p, Corpo(pedido));
    return Ravex(false, nullptr, 404, "Recurso não encontrado.");
  });
}

}  // namespace korva::services::monitoramento
