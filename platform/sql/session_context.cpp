#include "platform/sql/session_context.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace korva::sql {

std::string ClientHostName() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return "";
  return name;
}

std::string ClientOsUser() {
  if (const char* user = std::getenv("USER")) return user;
  const passwd* account = getpwuid(geteuid());
  return account ? account->pw_name : "";
}

}  // namespace korva::sql
