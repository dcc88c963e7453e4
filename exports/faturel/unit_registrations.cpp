// The registrations of Faturel's units, made as the library loads.
#include "edoc/averbacao/ws_averbacao_atm.h"
#include "integrations/multicte/contracts/registro_contratos.h"
#include "integrations/registros_integracoes.h"

namespace {

const bool kUnidadesRegistradas = [] {
  korva::integrations::RegistraContratosSoap();
  korva::edoc::RegistraATMWebSvr();
  korva::integrations::contratos::RegistraContratosMultiCTe();
  korva::integrations::LigaServicosNotaEntrada();
  return true;
}();

}  // namespace
