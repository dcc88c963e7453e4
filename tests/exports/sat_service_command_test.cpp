// korva-host sat-service refuses what it cannot serve: a port in use, a wrong command line.
// (The stand-in it serves answers the point-of-sale tests: tests/edoc/pdv/cfe_sat_test.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "services/http/loopback_http_server.h"
#include "support/process.h"
#include "support/test_paths.h"

namespace korva {
namespace {

TEST(SatServiceCommand, APortInUseAndAWrongCommandLineAreRefused) {
  services::LoopbackHttpServer occupied;
  const std::string port = std::to_string(occupied.Port());
  auto inUse = test::RunProcess({test::HostProgram(), "sat-service", "--port", port});
  EXPECT_EQ(inUse.exitCode, 1) << inUse.output;
  EXPECT_NE(inUse.output.find("127.0.0.1:" + port + " (port in use?)"), std::string::npos) << inUse.output;

  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--port", "abc"}, {"--port"}, {}, {"--port", "70000"}, {"--port", "0", "--delimitador", ""},
           {"--port", "0", "--dir", "x"}}) {
    std::vector<std::string> argv = {test::HostProgram(), "sat-service"};
    argv.insert(argv.end(), args.begin(), args.end());
    auto run = test::RunProcess(argv);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("uso: korva-host sat-service"), std::string::npos) << run.output;
  }
}

}  // namespace
}  // namespace korva
