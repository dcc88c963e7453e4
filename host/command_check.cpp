// korva-host check LIB [EXPORT ...]: loads a module library and confirms that it exports DBSync,
// LibExit and every export named, reporting each missing one by name.
#include <cstdio>

#include "host/commands.h"
#include "platform/os/dynamic_library.h"

namespace korva::host {
namespace {

int Check(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::fprintf(stderr, "uso: korva-host check BIBLIOTECA [EXPORT ...]\n");
    return 2;
  }
  DynamicLibrary library(args[0]);
  std::vector<std::string> wanted = {"DBSync", "LibExit"};
  wanted.insert(wanted.end(), args.begin() + 1, args.end());
  int missing = 0;
  for (const auto& symbol : wanted) {
    if (library.Find(symbol)) {
      std::printf("%s: ok\n", symbol.c_str());
    } else {
      std::printf("%s: ausente\n", symbol.c_str());
      ++missing;
    }
  }
  if (missing) {
    std::fprintf(stderr, "%s: %d export(s) ausente(s)\n", args[0].c_str(), missing);
    return 1;
  }
  return 0;
}

const HostCommand command("check", "BIBLIOTECA [EXPORT ...]", Check);

}  // namespace
}  // namespace korva::host
