// korva-host init DB [--sem-demo | --grande] [--edoc PASTA]: creates a database file from the
// server's schema files and (unless told otherwise) its demo rows; --grande adds three years of a
// plant's work behind the demo company (server/history/plant_history.h). With the demo, the
// documents the demo company holds as authorised before its day get the XML the document service
// authorised of them (documentos_autorizados_demo.h), before any plant history is added; --edoc
// names the document service's folder (korva-host edoc-service --dir) that holds them, as the
// real service holds what it authorised.
#include <cstdio>
#include <optional>
#include <string>

#include "host/commands.h"
#include "host/documentos_autorizados_demo.h"
#include "server/database_setup.h"
#include "server/history/plant_history.h"

namespace korva::host {
namespace {

constexpr const char* kUsage = "BANCO [--sem-demo | --grande] [--edoc PASTA]";

int Init(const std::vector<std::string>& args) {
  std::optional<std::string> modo, pastaEdoc;
  bool valido = !args.empty() && !args[0].empty() && args[0][0] != '-';
  for (size_t i = 1; valido && i < args.size(); ++i) {
    if ((args[i] == "--sem-demo" || args[i] == "--grande") && !modo) {
      modo = args[i];
    } else if (args[i] == "--edoc" && i + 1 < args.size() && !args[i + 1].empty() && !pastaEdoc) {
      pastaEdoc = args[++i];
    } else {
      valido = false;
    }
  }
  const bool demo = modo != "--sem-demo";
  if (!valido || (pastaEdoc && !demo)) {
    std::fprintf(stderr, "uso: korva-host init %s\n", kUsage);
    return 2;
  }
  server::CreateDatabase(args[0], demo);
  // The demo company's own documents; the plant's three years behind it keep the notes its history
  // writes.
  const int autorizados = demo ? AutorizaDocumentosDemo(args[0], pastaEdoc.value_or("")) : 0;
  if (modo == "--grande") server::AddPlantHistory(*server::OpenDatabase(args[0]));
  std::printf("%s: banco criado\n", args[0].c_str());
  if (demo)
    std::printf("%d documento(s) autorizado(s) antes do dia da demonstração%s\n", autorizados,
                pastaEdoc ? (", guardados pelo serviço de documentos em " + *pastaEdoc).c_str() : "");
  return 0;
}

const HostCommand command("init", kUsage, Init);

}  // namespace
}  // namespace korva::host
