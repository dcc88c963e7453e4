#include "frame/module_settings.h"

#include <cstdlib>

#include "platform/base/exceptions.h"

namespace korva {
namespace {

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

std::string RolePassword() {
  std::string password = Setting("KORVA_ROLE_PASSWORD");
  if (password.empty())
    throw Exception("A senha do papel KORVA_USER não está configurada (KORVA_ROLE_PASSWORD).");
  return password;
}

DevelopmentConnection DevelopmentConnectionSettings() {
  return {Setting("KORVA_SERVER_NAME"), Setting("KORVA_USER_NAME"), Setting("KORVA_PASSWORD")};
}

}  // namespace korva
