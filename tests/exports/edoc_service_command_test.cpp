// korva-host edoc-service refuses what it cannot serve: a port in use, a wrong command line.
// (scripts/demo starts and stops it for real; the demo test runs that.)
#include <gtest/gtest.h>

#include <string>

#include "services/http/loopback_http_server.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

TEST(EdocServiceCommand, APortInUseAndAWrongCommandLineAreRefused) {
  test::TempDir dir;
  services::LoopbackHttpServer occupied;
  const std::string port = std::to_string(occupied.Port());
  auto inUse = test::RunProcess({test::HostProgram(), "edoc-service", "--port", port, "--dir", dir.File("edoc")});
  EXPECT_EQ(inUse.exitCode, 1) << inUse.output;
  EXPECT_NE(inUse.output.find("127.0.0.1:" + port + " (port in use?)"), std::string::npos) << inUse.output;

  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--port", "abc", "--dir", "x"}, {"--port", "80"}, {"--dir", "x"}, {"--port", "70000", "--dir", "x"}}) {
    std::vector<std::string> argv = {test::HostProgram(), "edoc-service"};
    argv.insert(argv.end(), args.begin(), args.end());
    auto run = test::RunProcess(argv);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("uso: korva-host edoc-service"), std::string::npos) << run.output;
  }
}

}  // namespace
}  // namespace korva
