// Answers of the routing provider as the trip-monitoring screen reads them on "Processa Retorno":
// the routes of the period, each becoming a load of its vehicle with its return row, and the
// orders of each route, each put on its route's load. Whatever the answers hold, the screen ends
// outside a transaction and leaves nothing half-written: every load it made has its return row
// and at least one order, and every order is on a load that exists.
//
// Input: "routes NUL orders": the answer to the routes request, then the answer to every route's
// orders request (both with HTTP 200).
#include <memory>
#include <mutex>

#include "fuzz/support/fuzz_database.h"
#include "fuzz/support/fuzz_support.h"
#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"
#include "platform/ui/driver.h"
#include "platform/ui/form.h"
#include "services/http/loopback_http_server.h"

using namespace korva;
using integrations::TF_IntegracaoMonitoramentoViagens;

namespace {

// A user who answers every message with its default button.
class Unattended : public Driver {
 public:
  TModalResult Message(const MessageRequest& request) override {
    if (request.DefaultButton != mrNone) return request.DefaultButton;
    return request.Buttons.empty() ? mrOk : request.Buttons.front();
  }
  std::optional<std::string> Input(const InputRequest&) override { return std::nullopt; }
  FileDialogAnswer FileDialog(const FileDialogRequest&) override { return {}; }
  bool PrintDialog(PrintDialogRequest&) override { return false; }
  void RunModal(TForm& form) override { form.ModalResult = mrCancel; }
};

// The provider: its token, and the answers of the input being run.
struct Provedor {
  services::LoopbackHttpServer servidor;
  std::mutex mutex;
  std::string rotas, pedidos;

  Provedor() {
    servidor.On("POST", "/token", services::HttpReply::Json(R"({"access_token":"rvx"})"));
    servidor.On("GET", "/rotas", [this](const services::RecordedRequest&) {
      std::lock_guard lock(mutex);
      return services::HttpReply::Json(rotas);
    });
    servidor.On("GET", "/rotas/*", [this](const services::RecordedRequest&) {
      std::lock_guard lock(mutex);
      return services::HttpReply::Json(pedidos);
    });
  }
};

struct Cenario {
  Provedor provedor;
  Unattended usuario;
  DriverScope escopo{usuario};
  Owned<TF_IntegracaoMonitoramentoViagens> tela;

  Cenario() {
    data::Database& banco = fuzz::FuzzDatabase({"fuzz/data/roteirizacao.sql"});
    banco.Connection().Execute("UPDATE korva_mat.integracao_api SET url = :url WHERE id_integracao_api = 7",
                               {{"URL", Variant(provedor.servidor.BaseUrl())}});
    tela = CreateForm<TF_IntegracaoMonitoramentoViagens>();
    tela->vCodigoEmpresa = 1;
    tela->FormShow(nullptr);
  }
};

Cenario& Tela() {
  static Cenario cenario;
  return cenario;
}

// The rows of the fixture as they were before the input's run.
void Restaura(data::Database& banco) {
  for (const char* sql : {"DELETE FROM korva_ven.retorno_roteirizador_pedido",
                          "DELETE FROM korva_ven.retorno_roteirizador_inconsis",
                          "DELETE FROM korva_ven.retorno_roteirizador",
                          "DELETE FROM korva_ven.romaneio WHERE sequencial_romaneio <> 50",
                          "UPDATE korva_ven.pedido SET sequencial_romaneio = DECODE(sequencial_pedido, 103, 50, NULL), "
                          "usuario_inclusao_romaneio = NULL, data_inclusao_romaneio = NULL",
                          "DELETE FROM korva_mat.integracao_log",
                          "UPDATE korva_mat.integracao_recurso SET ponteiro_integracao = '17/12/2026 08:30:00' "
                          "WHERE nome_recurso = 'obterRotas'"})
    banco.Connection().Execute(sql);
}

bool Existe(data::Database& banco, const std::string& condicao) {
  const std::unique_ptr<sql::Statement> consulta = banco.Connection().Prepare("SELECT 1 FROM dual WHERE " + condicao);
  return consulta->Step();
}

}  // namespace

// The database, the provider and the screen are made before the first input, so that their time
// never counts as an input's.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Tela();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Cenario& cenario = Tela();
  data::Database& banco = fuzz::FuzzDatabase();
  const std::string input = fuzz::Text(data, size);
  const size_t nul = input.find('\0');
  {
    std::lock_guard lock(cenario.provedor.mutex);
    cenario.provedor.rotas = input.substr(0, nul);
    cenario.provedor.pedidos = nul == std::string::npos ? "" : input.substr(nul + 1);
  }
  Restaura(banco);
  cenario.provedor.servidor.ClearRequests();
  cenario.tela->memoRetorno->Clear();

  fuzz::Read([&] { cenario.tela->btnProcessaRetornoClick(nullptr); });

  if (banco.InTransaction()) {
    banco.Rollback();
    fuzz::Finding("the routing's fetch left its transaction open");
  }
  if (Existe(banco, "EXISTS (SELECT 1 FROM korva_ven.romaneio r WHERE r.sequencial_romaneio <> 50 AND NOT EXISTS "
                    "(SELECT 1 FROM korva_ven.pedido p WHERE p.sequencial_romaneio = r.sequencial_romaneio))"))
    fuzz::Finding("a load of a route was kept without any order");
  if (Existe(banco, "EXISTS (SELECT 1 FROM korva_ven.romaneio r WHERE r.sequencial_romaneio <> 50 AND NOT EXISTS "
                    "(SELECT 1 FROM korva_ven.retorno_roteirizador t "
                    "WHERE t.id_retorno_roteirizador = r.id_retorno_roteirizador))"))
    fuzz::Finding("a load of a route was kept without its return row");
  if (Existe(banco, "EXISTS (SELECT 1 FROM korva_ven.pedido p WHERE p.sequencial_romaneio IS NOT NULL AND NOT EXISTS "
                    "(SELECT 1 FROM korva_ven.romaneio r WHERE r.sequencial_romaneio = p.sequencial_romaneio))"))
    fuzz::Finding("an order points at a load that does not exist");
  return 0;
}
