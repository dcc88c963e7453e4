// The registrations of Notarel's units, made as the library loads.
#include "edoc/averbacao/ws_averbacao_atm.h"
#include "integrations/registros_integracoes.h"
#include "notes/entry/registros_notarel.h"

namespace {

const bool kUnidadesRegistradas = [] {
  korva::notes::RegistraUnidadesNotarel();
  korva::integrations::RegistraContratosSoap();
  korva::edoc::RegistraATMWebSvr();
  return true;
}();

}  // namespace
