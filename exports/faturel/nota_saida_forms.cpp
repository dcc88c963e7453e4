// The outbound-note editor of the invoiced-notes screen, attached as the library loads.
#include "invoicing/nota_faturada/f_faturamento_nota_saida.h"
#include "invoicing/nota_faturada/nota_faturada_formularios.h"

namespace {

const bool kEdicaoNotaSaidaInstalada = [] {
  korva::RegistraEdicaoNotaSaida();
  return true;
}();

}  // namespace
