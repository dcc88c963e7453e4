// The registrations of Notarel's units, made as the library loads.
#include "integrations/registros_integracoes.h"
#include "notes/entry/registros_notarel.h"

namespace {

const bool kUnidadesRegistradas = [] {
  korva::notes::RegistraUnidadesNotarel();
  korva::integrations::RegistraContratosSoap();
  return true;
}();

}  // namespace
