#include "platform/os/station.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/base/text.h"

namespace korva::os {

std::string ComputerName() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return "";
  // Only the host part: a Windows computer name has no domain.
  std::string host(name);
  host = host.substr(0, host.find('.'));
  return UpperCase(LeftStr(host, 15));
}

std::string UserName() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) return found->pw_name;
  const char* user = std::getenv("USER");
  return user ? user : "";
}

std::string StationName() {
  const char* variable = std::getenv("ClientName");
  const std::string clientName = variable ? variable : "";
  const std::string trimmed = Trim(clientName);
  const bool useComputer = trimmed.empty() || trimmed == "Console" || trimmed == "MS Sans Serif" ||
                           Length(trimmed) < 4 || clientName.find('?') != std::string::npos ||
                           clientName.find("ÿ") != std::string::npos;
  return useComputer ? ComputerName() : UpperCase(clientName);
}

}  // namespace korva::os
