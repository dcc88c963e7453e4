// korva-host sat-service --port N [--delimitador D]: serves the stand-in of a point of sale's SAT
// service (services/edoc/sat_service.h) on 127.0.0.1 until it is stopped (SIGTERM or SIGINT).
// The demo's SAT point of sale expects it at port 18460; port 0 takes a free one. The first line
// it prints names the address ("sat-service: http://127.0.0.1:PORT"). A port in use is refused
// with exit code 1.
#include <signal.h>

#include <cstdio>
#include <optional>
#include <string>

#include "host/commands.h"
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
      if (value.empty() || value.size() > 5 || value.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
      options.port = std::stoi(value);
    } else if (args[i] == "--delimitador") {
      options.delimiter = value;
    } else {
      return std::nullopt;
    }
  }
  if (options.port < 0 || options.port > 65535 || options.delimiter.empty()) return std::nullopt;
  return options;
}

int SatServiceCommand(const std::vector<std::string>& args) {
  std::optional<SatOptions> options = ReadOptions(args);
  if (!options) {
    std::fprintf(stderr, "uso: korva-host sat-service %s\n", kUsage);
    return 2;
  }
  // The stop signals are taken by sigwait below, not by their default action.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  std::optional<services::SatService> service;
  try {
    service.emplace(options->delimiter, options->port);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "korva-host sat-service: %s\n", error.what());
    return 1;
  }
  std::printf("sat-service: http://127.0.0.1:%d\n", service->Port());
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stop, &signal);
  const size_t cupons = service->Cupons().size();
  service->Stop();
  std::printf("sat-service: encerrado (%zu cupom(ns) emitido(s))\n", cupons);
  return 0;
}

const HostCommand command("sat-service", kUsage, SatServiceCommand);

}  // namespace
}  // namespace korva::host
