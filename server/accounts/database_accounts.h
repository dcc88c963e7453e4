#pragma once
// The stand-in server's login accounts (table korva.conta_banco): what a connection opened
// with a user name and a password is checked against. A password is kept only as a salted
// PBKDF2 digest and never appears in a message.
#include <string>

#include "platform/sql/connection.h"

namespace korva::server {

// Creates the account or gives it a new password (CREATE USER / ALTER USER … IDENTIFIED BY);
// the account is unlocked. User names are kept in upper case.
void SetAccountPassword(sql::Connection& connection, const std::string& user, const std::string& password);
// ALTER USER … ACCOUNT LOCK / UNLOCK. Raises ORA-01918 for an unknown user.
void SetAccountLocked(sql::Connection& connection, const std::string& user, bool locked);

// The login of a new connection: when the account exists, is not locked and the password
// matches, `user` becomes the connection's session user. Otherwise raises ORA-01017 (unknown
// user or wrong password, told apart by nothing) or ORA-28000 (locked, right password).
void Logon(sql::Connection& connection, const std::string& user, const std::string& password);

}  // namespace korva::server
