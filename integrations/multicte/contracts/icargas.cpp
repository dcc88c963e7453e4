#include "integrations/multicte/contracts/icargas.h"

namespace korva::integrations::contratos {

const InterfaceContrato& InterfaceICargas() {
  static const InterfaceContrato contrato("ICargas", "Cargas", "BasicHttpBinding_ICargas", kOperacoesICargas);
  return contrato;
}

std::unique_ptr<ObjetoContrato> ICargas::AdicionarCarga(const ObjetoContrato& cargaIntegracao) {
  return Chama("AdicionarCarga", {Argumento::Objeto(cargaIntegracao)});
}

std::unique_ptr<ObjetoContrato> ICargas::BuscarSituacaoCarga(const ObjetoContrato& protocolo) {
  return Chama("BuscarSituacaoCarga", {Argumento::Objeto(protocolo)});
}

std::unique_ptr<ObjetoContrato> ICargas::SolicitarCancelamentoDaCarga(int protocoloIntegracaoCarga,
                                                                      const std::string& motivoDoCancelamento,
                                                                      const std::string& usuarioERPSolicitouCancelamento) {
  return Chama("SolicitarCancelamentoDaCarga",
               {Argumento::Inteiro(protocoloIntegracaoCarga), Argumento::Texto(motivoDoCancelamento),
                Argumento::Texto(usuarioERPSolicitouCancelamento)});
}

std::unique_ptr<ObjetoContrato> ICargas::ConsultarDetalhesCancelamentoDaCarga(int protocoloIntegracaoCarga) {
  return Chama("ConsultarDetalhesCancelamentoDaCarga", {Argumento::Inteiro(protocoloIntegracaoCarga)});
}

std::unique_ptr<ICargas> GetICargas(bool UseWSDL, const std::string& Addr, std::unique_ptr<CanalSoap> HTTPRIO) {
  return std::make_unique<ICargas>(PreparaCanal(InterfaceICargas(), UseWSDL, Addr, std::move(HTTPRIO)));
}

}  // namespace korva::integrations::contratos
