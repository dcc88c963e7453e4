// korva-host edoc-service --port N --dir DIR [--delimitador D]: serves the stand-in of the
// electronic-document service (services/edoc/document_service.h) on 127.0.0.1 until it is
// stopped (SIGTERM or SIGINT). Port 0 takes a free port. The first line it prints names the
// address ("edoc-service: http://127.0.0.1:PORT"), so a script that started it can read the
// port. A port in use is refused with exit code 1.
#include <signal.h>

#include <cstdio>
#include <optional>
#include <string>

#include "host/commands.h"
#include "services/edoc/document_service.h"

namespace korva::host {
namespace {

constexpr const char* kUsage = "--port PORTA --dir PASTA [--delimitador D]";

struct ServiceOptions {
  int port = -1;
  std::string folder;
  std::string delimiter = "|";
};

std::optional<ServiceOptions> ReadOptions(const std::vector<std::string>& args) {
  ServiceOptions options;
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    const std::string& value = args[i + 1];
    if (args[i] == "--port") {
      if (value.empty() || value.size() > 5 || value.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
      options.port = std::stoi(value);
    } else if (args[i] == "--dir") {
      options.folder = value;
    } else if (args[i] == "--delimitador") {
      options.delimiter = value;
    } else {
      return std::nullopt;
    }
  }
  if (args.size() % 2 != 0 || options.port < 0 || options.port > 65535 || options.folder.empty() ||
      options.delimiter.empty())
    return std::nullopt;
  return options;
}

int EdocService(const std::vector<std::string>& args) {
  std::optional<ServiceOptions> options = ReadOptions(args);
  if (!options) {
    std::fprintf(stderr, "uso: korva-host edoc-service %s\n", kUsage);
    return 2;
  }
  // The stop signals are taken by sigwait below, not by their default action.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  std::optional<services::DocumentService> service;
  try {
    service.emplace(options->delimiter, options->port, options->folder);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "korva-host edoc-service: %s\n", error.what());
    return 1;
  }
  std::printf("edoc-service: http://127.0.0.1:%d\n", service->Port());
  std::printf("edoc-service: arquivos em %s\n", options->folder.c_str());
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stop, &signal);
  service->Stop();
  std::printf("edoc-service: encerrado (%zu requisição(ões))\n", service->Requests().size());
  return 0;
}

const HostCommand command("edoc-service", kUsage, EdocService);

}  // namespace
}  // namespace korva::host
