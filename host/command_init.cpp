// korva-host init DB [--sem-demo | --grande]: creates a database file from the server's schema
// files and (unless told otherwise) its demo rows; --grande adds three years of a plant's work
// behind the demo company (server/history/plant_history.h).
#include <cstdio>

#include "host/commands.h"
#include "server/database_setup.h"
#include "server/history/plant_history.h"

namespace korva::host {
namespace {

int Init(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "--sem-demo" && args[1] != "--grande")) {
    std::fprintf(stderr, "uso: korva-host init BANCO [--sem-demo | --grande]\n");
    return 2;
  }
  const bool demo = args.size() == 1 || args[1] != "--sem-demo";
  server::CreateDatabase(args[0], demo);
  if (args.size() == 2 && args[1] == "--grande") server::AddPlantHistory(*server::OpenDatabase(args[0]));
  std::printf("%s: banco criado\n", args[0].c_str());
  return 0;
}

const HostCommand command("init", "BANCO [--sem-demo | --grande]", Init);

}  // namespace
}  // namespace korva::host
