#pragma once
// What the manager's NF-e flows use of the logistics, traceability and payment integrations,
// which sit above the manager and attach themselves at library start-up (exports/…). A missing
// one stops its step with "… não disponível." in the progress log, never silently.
#include <functional>
#include <memory>
#include <string>

namespace korva::edoc {

// The card checkout client of the card-sale steps: each call answers "OK" or the failure's text,
// and never raises.
class TCheckoutCartao {
 public:
  virtual ~TCheckoutCartao() = default;
  virtual std::string ConsultarPagamentoCheckoutOrderNumber(const std::string& pedido, std::string& jsonRetorno) = 0;
  virtual std::string CapturarTransacao(const std::string& pedido, std::string& jsonRetorno) = 0;
};

struct TIntegracoesGerenciador {
  // A new checkout client, freed by the caller after its loop.
  std::function<std::unique_ptr<TCheckoutCartao>()> criarCheckoutCartao;

  // The route-monitoring service: the trip of a load list sent (answer id above 0 when the
  // service took it; with `atualizarRomaneio` the XML texts and the monitoring status are stored
  // on the load list) and a sent trip cancelled.
  std::function<void(std::string& xmlEnvio, std::string& xmlRetorno, int& idRetorno, std::string& mensagem,
                     bool atualizarRomaneio, double romaneio, int empresa)>
      EnviaViagemMonitoramento;
  std::function<void(int idViagem, const std::string& identificador, const std::string& cnpj, std::string& mensagem,
                     bool atualizarRomaneio, int& idRetorno, std::string& xmlRetorno, int empresa)>
      CancelaViagemMonitoramento;
  // The traceability remittance of a load list's pending orders; raises when it failed.
  std::function<void(std::string& xml, bool gravarRemessa, double romaneio, int empresa)> EnviaSafeTrace;
};

}  // namespace korva::edoc
