#pragma once
// Settings of the module that are not code: the password of the application's database role and
// the connection values the data module uses when it connects by itself (development use, before
// any hand-over from the host). They come from the environment of the host process:
//
//   KORVA_ROLE_PASSWORD   password of the role KORVA_USER
//   KORVA_SERVER_NAME     database the data module opens by itself
//   KORVA_USER_NAME       user of that connection
//   KORVA_PASSWORD        password of that connection
//
// None has a built-in value. Passwords are never written to a log or put in an error text.
#include <string>

namespace korva {

struct DevelopmentConnection {
  std::string ServerName;
  std::string UserName;
  std::string Password;
};

// The role password; raises Exception when it is not configured.
std::string RolePassword();
// The development connection values ("" for each one not configured).
DevelopmentConnection DevelopmentConnectionSettings();

}  // namespace korva
