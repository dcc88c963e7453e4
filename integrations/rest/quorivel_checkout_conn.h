#pragma once
// TQuorivelCheckoutConn: JSON client of the outside-API registry for APIs addressed by their
// registry id, authenticated with HTTP basic or an OAuth 2.0 bearer token kept in the registry.
// It works on the session the host handed over (the library's shared database), as every screen
// does: outside a transaction each of its statements commits by itself; a log row of a call made
// while the caller's transaction is open is written once that transaction ends, committed by
// itself, so that the caller's rollback never takes it along. RequestJson never raises: it
// answers "OK" or the registry's error JSON.
#include <nlohmann/json.hpp>

#include <string>

#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/net/rest_client.h"

namespace korva::integrations {

enum class TAutenticacao { BASIC, OAUTH2 };

class TQuorivelCheckoutConn {
 public:
  // `principal`: the library's shared database.
  explicit TQuorivelCheckoutConn(data::Database& principal);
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

  // The session the module's statements run on; raises "Não foi possível conectar ao banco de
  // dados." when the host has not handed it over (or it was closed).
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

  data::Database& sessao_;
  net::RestClient RESTClient;
};

// The answer given for a payment check of a link the API no longer knows once the authorisation
// has expired: the shape of the link-payments answer with the status "EXPIRED".
std::string RespostaPagamentoExpirado();

}  // namespace korva::integrations
