#pragma once
// TQuorivelCheckoutConn: JSON client of the outside-API registry for APIs addressed by their
// registry id, authenticated with HTTP basic or an OAuth 2.0 bearer token kept in the registry.
// It works on a database connection of its own, opened on first use from the hand-over
// parameters of the library's shared database, whose statements commit by themselves, so its
// log rows are written whatever transaction the caller has open. RequestJson never raises: it
// answers "OK" or the registry's error JSON.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/net/rest_client.h"

namespace korva::integrations {

enum class TAutenticacao { BASIC, OAUTH2 };

class TQuorivelCheckoutConn {
 public:
  // `principal`: the library's shared database, whose "SERVER NAME", "USER NAME" and "PASSWORD"
  // the own connection takes.
  explicit TQuorivelCheckoutConn(const data::Database& principal);
  ~TQuorivelCheckoutConn();
  TQuorivelCheckoutConn(const TQuorivelCheckoutConn&) = delete;
  TQuorivelCheckoutConn& operator=(const TQuorivelCheckoutConn&) = delete;

  std::string RequestJson(const std::string& AIdAPI, const std::string& AOperacao, const std::string& AServico,
                          const std::string& ARecurso, const std::string& Aid_integracao, const nlohmann::ordered_json& AJson,
                          const std::string& AParametro, int& AStatusCode, std::string& AJsonRetorno,
                          const std::string& AMetodoLog, TAutenticacao AAutenticacao, bool AVerificaVigencia,
                          bool ADataVigente);
  bool RecursoHabilitado(const std::string& AIdAPI, const std::string& ANomeRecurso);
  std::string RetornaNomeServico(const std::string& AIdAPI, const std::string& ANomeRecurso);

  // The module's connection, opened on first use; raises "Não foi possível conectar ao banco
  // de dados." when the hand-over parameters name no database.
  data::Database& FDConnection();

  // Time-outs of the calls to the API (tests shorten them).
  net::HttpClient& Http() { return RESTClient.Http(); }

  data::Query TDadosAPI;
  data::Query TIntegracaoRecurso;

 private:
  void AbreDadosAPI(const std::string& AIdAPI);
  void RegistraLog(const std::string& AIdAPI, const std::string& ARecurso, const std::string& AMetodoLog,
                   int AStatusCode, const std::string& AChave, const std::string& AEnvio,
                   const std::string& ARetorno);

  std::string serverName_;
  std::string userName_;
  std::string password_;
  std::unique_ptr<data::Database> conexao_;
  net::RestClient RESTClient;
};

// The answer given for a payment check of a link the API no longer knows once the authorisation
// has expired: the shape of the link-payments answer with the status "EXPIRED".
std::string RespostaPagamentoExpirado();

}  // namespace korva::integrations
