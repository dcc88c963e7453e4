#pragma once
// What the two supervisor dialogs share: their labels, user and password boxes, the query that
// makes sure the main database is connected, the second connection, and the login check that
// proves the typed user and password by opening that second connection with them.
#include <string>

#include "frame/dialogs/filter.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/ui/edits.h"

namespace korva {

// The controls both dialogs build alike, in their order of creation.
struct SupervisorLoginParts {
  TLabel* Label1 = nullptr;  // "Digite o nome do usuário e a senha"
  TLabel* Label2 = nullptr;  // "Usuário"
  TLabel* Label3 = nullptr;  // "Senha"
  TImage* Image1 = nullptr;
  TEdit* Usuario = nullptr;  // upper case
  TEdit* Senha = nullptr;    // lower case, shown as "*"
};
SupervisorLoginParts BuildSupervisorLoginParts(TFilter& form, data::Query& query1);

// The login check. Makes sure the main database (Query1's) is connected, then connects
// Database_Login to the same database with the main database's parameters, the typed user and
// the password; true when it is connected. Any failure (wrong password, unknown or locked user,
// unreachable server) gives false and leaves Database_Login disconnected. The password is not
// kept in Database_Login's parameters once the connection was tried.
bool ConectaSupervisor(data::Query& Query1, data::Database& Database_Login, const std::string& usuario,
                       const std::string& senha);

// A refused login: "Senha e usuário não combinam !", the password box focused, and the dialog
// active again once the message box is gone.
void RecusaLogin(TFilter& form, TEdit* senha);

// True exactly when `coluna` of korva_rh.FUNCIONARIO for the user is 1 (`selecao` is the SELECT
// line naming the column; `origem` the FROM line as the caller writes it).
bool DireitoFuncionario(const std::string& selecao, const std::string& origem, const std::string& usuario);

}  // namespace korva
