// korva-host: the stand-in host application. It creates or opens a database, writes the session
// hand-over rows, loads a module library, calls its entry points, and runs SQL through the
// data layer.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "host/commands.h"
#include "platform/base/file_writes.h"

namespace korva::host {

static std::vector<const HostCommand*>& Registry() {
  static std::vector<const HostCommand*> commands;
  return commands;
}

HostCommand::HostCommand(std::string n, std::string u, Run r) : name(std::move(n)), usage(std::move(u)), run(r) {
  Registry().push_back(this);
}

const std::vector<const HostCommand*>& AllCommands() { return Registry(); }

}  // namespace korva::host

static int Usage() {
  std::fprintf(stderr, "uso: korva-host COMANDO ...\n");
  for (const auto* command : korva::host::AllCommands())
    std::fprintf(stderr, "  korva-host %s %s\n", command->name.c_str(), command->usage.c_str());
  return 2;
}

int main(int argc, char** argv) {
  // A write past the file-size limit fails and is told, as every write of the host and the
  // libraries it loads: the signal would end the program without a word.
  korva::HoldBackFileSizeSignal();
  if (argc < 2) return Usage();
  std::string name = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  for (const auto* command : korva::host::AllCommands()) {
    if (command->name != name) continue;
    try {
      return command->run(args);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "korva-host %s: %s\n", name.c_str(), e.what());
      return 1;
    }
  }
  std::fprintf(stderr, "korva-host: comando desconhecido: %s\n", name.c_str());
  return Usage();
}
