// korva-host init DB [--sem-demo]: creates a database file from the server's schema files and
// (unless told otherwise) its demo rows.
#include <cstdio>

#include "host/commands.h"
#include "server/database_setup.h"

namespace korva::host {
namespace {

int Init(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "--sem-demo")) {
    std::fprintf(stderr, "uso: korva-host init BANCO [--sem-demo]\n");
    return 2;
  }
  server::CreateDatabase(args[0], args.size() == 1);
  std::printf("%s: banco criado\n", args[0].c_str());
  return 0;
}

const HostCommand command("init", "BANCO [--sem-demo]", Init);

}  // namespace
}  // namespace korva::host
