#pragma once
// TConexao: the JSON client of the ERP's own webhooks API. It finds its API in the outside-API
// registry by name, sends a document with HTTP basic authentication, requires the answer to
// carry "status" and "message", and writes one integration-log row per call of a registered
// resource, superseding the earlier pending rows of the same resource, identifier and key. One
// instance serves one call of its user.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "platform/data/database.h"
#include "platform/net/http_client.h"

namespace korva::integrations {

class TConexao {
 public:
  // `principal`: the library's shared database, the session the host handed over, on which the
  // client reads the registry and writes its log (each row committed by itself: at once outside
  // a transaction, else once the caller's transaction ends). Raises when it is not connected.
  explicit TConexao(data::Database& principal);
  TConexao(const TConexao&) = delete;
  TConexao& operator=(const TConexao&) = delete;

  // True when a resource of that name (case ignored) belongs to an API whose name contains
  // ANomeApi (case ignored) and that has an address.
  bool RecursoHabilitado(const std::string& ANomeApi, const std::string& ANomeRecurso);
  // The service path of the first enabled resource of that name; the name itself when none.
  std::string RetornaNomeServico(const std::string& ANomeApi, const std::string& ANomeRecurso);
  // "delete" for "D…", "insert" for "I…", "update" otherwise.
  static std::string RetornaOperacao(const std::string& AOperacao);
  // {"documento": …, "operacao": …, "id_integracao": <number>}: the head of every webhook document.
  static nlohmann::ordered_json RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                                                const std::string& Aid_integracao);

  // Sends AJson to the API named ANomeApi (case ignored, whole name) at AServico with the verb of
  // AOperacao ("I" POST, "U" PUT, "D" DELETE), logs the call under the key Aid_integracao and the
  // log letter AMetodoLog, and sets AStatusCode. With AJsonRetorno "N" the answer's "status" must
  // be "OK" (then "OK" is returned); otherwise the answer itself is returned. An HTTP error status
  // comes back as data; a malformed answer, a refused "status", a connection or a database
  // failure raise after being logged. Without an API address the error JSON "URL API não
  // informado." is returned and nothing is sent or logged.
  std::string RequestJson(const std::string& ANomeApi, const std::string& AOperacao, const std::string& AServico,
                          const std::string& Aid_integracao, const nlohmann::ordered_json& AJson, int& AStatusCode,
                          const std::string& AMetodoLog, const std::string& AJsonRetorno);

  // Time-outs of the calls to the API (tests shorten them).
  net::HttpClient& Http() { return idHTTP; }

 private:
  void RegistraLog(const std::string& AServico, const std::string& AMetodoLog, int AStatusCode,
                   const std::string& AChave, const std::string& AEnvio, const std::string& ARetorno,
                   const std::string& ANomeApi, const std::optional<std::string>& AFalha);
  std::string RetornaNomeRecurso(const std::string& ANomeApi, const std::string& AServico);

  data::Database& principal_;
  net::HttpClient idHTTP;
};

}  // namespace korva::integrations
