#include "support/demo_database.h"

#include <stdexcept>
#include <vector>

#include "support/process.h"
#include "support/test_paths.h"

namespace korva::test {

void CreateDemoDatabase(const std::string& path, const std::string& pastaServico) {
  std::vector<std::string> command{HostProgram(), "init", path};
  if (!pastaServico.empty()) command.insert(command.end(), {"--edoc", pastaServico});
  const ProcessResult run = RunProcess(command);
  if (run.exitCode != 0) throw std::runtime_error("korva-host init " + path + ":\n" + run.output);
}

}  // namespace korva::test
