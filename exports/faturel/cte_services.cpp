// The CT-e and trip pages of the electronic-document manager, attached to every manager as the
// library loads.
#include "edoc/cte/gerenciador_cte.h"

namespace {

const bool kPaginasCTeInstaladas = [] {
  korva::edoc::TGerenciadorCTe::RegistraGerenciadorCTe();
  return true;
}();

}  // namespace
