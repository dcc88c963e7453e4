// The registrations of Notarel's units, made as the library loads.
#include "notes/entry/registros_notarel.h"

namespace {

const bool kUnidadesRegistradas = [] {
  korva::notes::RegistraUnidadesNotarel();
  return true;
}();

}  // namespace
