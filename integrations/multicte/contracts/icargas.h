#pragma once
// ICargas, the interface of the load service ("Cargas"): its operation table, the four
// operations the Multi CTe screen calls, and its factory GetICargas.
#include <memory>
#include <string>

#include "integrations/multicte/contracts/servico_contrato.h"

namespace korva::integrations::contratos {

extern const char* const kOperacoesICargas;
const InterfaceContrato& InterfaceICargas();

class ICargas : public ServicoContrato {
 public:
  explicit ICargas(std::unique_ptr<CanalSoap> canal) : ServicoContrato(InterfaceICargas(), std::move(canal)) {}

  // Each returns the answer envelope (nullptr when the answer has none); the caller owns it.
  std::unique_ptr<ObjetoContrato> AdicionarCarga(const ObjetoContrato& cargaIntegracao);
  std::unique_ptr<ObjetoContrato> BuscarSituacaoCarga(const ObjetoContrato& protocolo);
  std::unique_ptr<ObjetoContrato> SolicitarCancelamentoDaCarga(int protocoloIntegracaoCarga,
                                                               const std::string& motivoDoCancelamento,
                                                               const std::string& usuarioERPSolicitouCancelamento);
  std::unique_ptr<ObjetoContrato> ConsultarDetalhesCancelamentoDaCarga(int protocoloIntegracaoCarga);
};

// Binds ICargas to the channel (a new one when none is given) at Addr.
std::unique_ptr<ICargas> GetICargas(bool UseWSDL, const std::string& Addr, std::unique_ptr<CanalSoap> HTTPRIO);

}  // namespace korva::integrations::contratos
