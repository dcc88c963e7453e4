// The boleto generation's services, attached as the library loads.
#include "invoicing/faturamento/servicos_boleto.h"

namespace {

const bool kServicosBoletoInstalados = [] {
  korva::invoicing::RegistraServicosBoleto();
  return true;
}();

}  // namespace
