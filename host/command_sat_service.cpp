// korva-host sat-service --port N [--delimitador D]: serves the stand-in of a point of sale's SAT
// service (services/edoc/sat_service.h) on 127.0.0.1 until it is stopped (SIGTERM or SIGINT).
// The demo's SAT point of sale expects it at port 18460; port 0 takes a free one. The first line
// it prints names the address ("sat-service: http://127.0.0.1:PORT"). A port in use is refused
// with exit code 1.
#include <cstdio>
#include <optional>
#include <string>

#include "host/commands.h"
#include "host/serving.h"
#include "services/edoc/sat_service.h"

namespace korva::host {
namespace {

constexpr const char* kUsage = "--port PORTA [--delimitador D]";

struct SatOptions {
  int port = -1;
  std::string delimiter = "|";
};

std::optional<SatOptions> ReadOptions(const std::vector<std::string>& args) {
  SatOptions options;
  if (args.size() % 2 != 0) return std::nullopt;
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    const std::string& value = args[i + 1];
    if (args[i] == "--port") {
      const std::optional<int> port = ReadPort(value);
      if (!port) return std::nullopt;
      options.port = *port;
    } else if (args[i] == "--delimitador") {
      options.delimiter = value;
    } else {
      return std::nullopt;
    }
  }
  if (options.port < 0 || options.delimiter.empty()) return std::nullopt;
  return options;
}

int SatServiceCommand(const std::vector<std::string>& args) {
  std::optional<SatOptions> options = ReadOptions(args);
  if (!options) {
    std::fprintf(stderr, "uso: korva-host sat-service %s\n", kUsage);
    return 2;
  }
  StopSignals stop;

  std::optional<services::SatService> service;
  try {
    service.emplace(options->delimiter, options->port);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "korva-host sat-service: %s\n", error.what());
    return 1;
  }
  std::printf("sat-service: http://127.0.0.1:%d\n", service->Port());
  std::fflush(stdout);
  stop.Wait();
  const size_t cupons = service->Cupons().size();
  service->Stop();
  std::printf("sat-service: encerrado (%zu cupom(ns) emitido(s))\n", cupons);
  return 0;
}

const HostCommand command("sat-service", kUsage, SatServiceCommand);

}  // namespace
}  // namespace korva::host
