// The registrations of Faturel's units, made as the library loads.
#include "integrations/registros_integracoes.h"

namespace {

const bool kUnidadesRegistradas = [] {
  korva::integrations::RegistraContratosSoap();
  korva::integrations::LigaServicosNotaEntrada();
  return true;
}();

}  // namespace
