#pragma once
// korva-host's subcommands. Each command file registers itself with a static HostCommand.
#include <string>
#include <vector>

namespace korva::host {

struct HostCommand {
  using Run = int (*)(const std::vector<std::string>& args);
  HostCommand(std::string name, std::string usage, Run run);
  std::string name;
  std::string usage;
  Run run;
};

const std::vector<const HostCommand*>& AllCommands();

}  // namespace korva::host
