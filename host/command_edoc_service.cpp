// korva-host edoc-service --port N --dir DIR [--delimitador D] [--repositorio PASTA]
// [--grupo G --usuario U --senha S]: serves the stand-in of the electronic-document service
// (services/edoc/document_service.h) on 127.0.0.1 until it is stopped (SIGTERM or SIGINT). Port
// 0 takes a free port. The first line it prints names the address ("edoc-service:
// http://127.0.0.1:PORT"), so a script that started it can read the port. A port in use is
// refused with exit code 1.
// It checks every login against one group, user and password: those given, else the
// demonstration's (the demo's korva_nfe.parametros), so a login the demo does not hold is refused
// as the real service refuses it. --repositorio names the XML store's folder (korva-host
// mde-service --dir), to which the synchronisation of the documents addressed to the companies
// hands them.
#include <cstdio>
#include <string>

#include "host/commands.h"
#include "host/serving.h"
#include "services/edoc/document_service.h"

namespace korva::host {
namespace {

constexpr const char* kUsage =
    "--port PORTA --dir PASTA [--delimitador D] [--repositorio PASTA] [--grupo G --usuario U --senha S]";

int EdocService(const std::vector<std::string>& args) {
  using Service = services::DocumentService;
  auto options = ReadServingOptions(args, {"port", "dir", "delimitador", "repositorio", "grupo", "usuario", "senha"});
  const auto option = [&options](const char* name, const std::string& otherwise) {
    return options->count(name) ? (*options)[name] : otherwise;
  };
  if (!options || (*options)["dir"].empty() || option("delimitador", "|").empty() ||
      option("grupo", Service::kGrupoDemonstracao).empty() || option("usuario", Service::kUsuarioDemonstracao).empty() ||
      option("senha", Service::kSenhaDemonstracao).empty()) {
    std::fprintf(stderr, "uso: korva-host edoc-service %s\n", kUsage);
    return 2;
  }
  const int port = *ReadPort((*options)["port"]);
  const std::string folder = (*options)["dir"];
  const std::string repositorio = option("repositorio", "");
  std::vector<std::string> notes = {"arquivos em " + folder};
  if (!repositorio.empty()) notes.push_back("documentos destinados entregues em " + repositorio);
  return ServeUntilStopped<Service>(
      "edoc-service",
      [&](std::optional<Service>& service) {
        service.emplace(option("delimitador", "|"), port, folder);
        service->SetCredenciais(option("grupo", Service::kGrupoDemonstracao),
                                option("usuario", Service::kUsuarioDemonstracao),
                                option("senha", Service::kSenhaDemonstracao));
        if (!repositorio.empty()) service->SetRepositorioXml(repositorio);
      },
      notes, [](const Service& service) { return std::to_string(service.Requests().size()) + " requisição(ões)"; });
}

const HostCommand command("edoc-service", kUsage, EdocService);

}  // namespace
}  // namespace korva::host
