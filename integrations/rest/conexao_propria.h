#pragma once
// The second database connection an outside-API client opens for itself: the database, user and
// password of the library's shared database (its hand-over parameters "SERVER NAME", "USER
// NAME" and "PASSWORD"), the application role enabled after every connect and, when asked, the
// session's national settings. Its statements commit by themselves, so what it writes does not
// wait for a transaction of the shared connection to end.
#include <memory>
#include <string>

#include "platform/data/database.h"

namespace korva::integrations {

struct ParametrosConexao {
  std::string serverName;
  std::string userName;
  std::string password;
};

// The hand-over parameters of a database.
ParametrosConexao ParametrosDe(const data::Database& database);

// Opens the connection under `nome` (a name of its own, so that queries of the shared database
// never find it). Raises "Não foi possível conectar ao banco de dados." when no database is
// named, and the database's error (the role password masked) when the connect fails.
std::unique_ptr<data::Database> AbreConexaoPropria(const std::string& nome, const ParametrosConexao& parametros,
                                                   bool ajustaNls);

}  // namespace korva::integrations
