// korva-host edoc-service --port N --dir DIR [--delimitador D]: serves the stand-in of the
// electronic-document service (services/edoc/document_service.h) on 127.0.0.1 until it is
// stopped (SIGTERM or SIGINT). Port 0 takes a free port. The first line it prints names the
// address ("edoc-service: http://127.0.0.1:PORT"), so a script that started it can read the
// port. A port in use is refused with exit code 1.
#include <cstdio>
#include <optional>
#include <string>

#include "host/commands.h"
#include "host/serving.h"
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
      const std::optional<int> port = ReadPort(value);
      if (!port) return std::nullopt;
      options.port = *port;
    } else if (args[i] == "--dir") {
      options.folder = value;
    } else if (args[i] == "--delimitador") {
      options.delimiter = value;
    } else {
      return std::nullopt;
    }
  }
  if (args.size() % 2 != 0 || options.port < 0 || options.folder.empty() ||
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
  StopSignals stop;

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
  stop.Wait();
  service->Stop();
  std::printf("edoc-service: encerrado (%zu requisição(ões))\n", service->Requests().size());
  return 0;
}

const HostCommand command("edoc-service", kUsage, EdocService);

}  // namespace
}  // namespace korva::host
