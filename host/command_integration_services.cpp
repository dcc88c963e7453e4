// The stand-ins of the outside services the integrations drive, each served by korva-host as
// edoc-service serves the document service's: "korva-host NAME --port N --dir DIR" serves it on
// 127.0.0.1 until it is stopped (SIGTERM or SIGINT), keeping what it was sent in DIR (and reading
// it back when started again on DIR). Port 0 takes a free port; the first line printed names the
// address ("NAME: http://127.0.0.1:PORT"), so a script that started it can read the port; a port
// in use is refused with exit code 1.
#include <cstdio>
#include <string>

#include "host/commands.h"
#include "host/serving.h"
#include "services/averbacao/averbacao_service.h"
#include "services/checkout/checkout_service.h"
#include "services/izor/cep_service.h"
#include "services/izor/xml_store_service.h"
#include "services/monitoramento/monitoramento_service.h"
#include "services/multicte/multicte_service.h"
#include "services/safetrace/safetrace_service.h"
#include "services/webhooks/webhooks_service.h"

namespace korva::host {
namespace {

constexpr const char* kUsage = "--port PORTA --dir PASTA";

template <class Service>
int Serve(const char* name, const std::vector<std::string>& args) {
  auto options = ReadServingOptions(args, {"port", "dir"});
  if (!options || (*options)["dir"].empty()) {
    std::fprintf(stderr, "uso: korva-host %s %s\n", name, kUsage);
    return 2;
  }
  const int port = *ReadPort((*options)["port"]);
  const std::string folder = (*options)["dir"];
  return ServeUntilStopped<Service>(
      name, [&](std::optional<Service>& service) { service.emplace(port, folder); }, {"arquivos em " + folder},
      [](const Service& service) { return std::to_string(service.Requests().size()) + " requisição(ões)"; });
}

const HostCommand averbacao("averbacao-service", kUsage, [](const std::vector<std::string>& args) {
  return Serve<services::AverbacaoService>("averbacao-service", args);
});
const HostCommand checkout("checkout-service", kUsage,
                           [](const std::vector<std::string>& args) { return Serve<services::CheckoutService>("checkout-service", args); });
const HostCommand cep("cep-service", kUsage,
                      [](const std::vector<std::string>& args) { return Serve<services::CepService>("cep-service", args); });
const HostCommand mde("mde-service", kUsage,
                      [](const std::vector<std::string>& args) { return Serve<services::XmlStoreService>("mde-service", args); });
const HostCommand monitoramento("monitoramento-service", kUsage, [](const std::vector<std::string>& args) {
  return Serve<services::MonitoramentoService>("monitoramento-service", args);
});
const HostCommand multicte("multicte-service", kUsage, [](const std::vector<std::string>& args) {
  return Serve<services::MultiCTeService>("multicte-service", args);
});
const HostCommand safetrace("safetrace-service", kUsage, [](const std::vector<std::string>& args) {
  return Serve<services::SafeTraceService>("safetrace-service", args);
});
const HostCommand webhooks("webhooks-service", kUsage,
                           [](const std::vector<std::string>& args) { return Serve<services::WebhooksService>("webhooks-service", args); });

}  // namespace
}  // namespace korva::host
