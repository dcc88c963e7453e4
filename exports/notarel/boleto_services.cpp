// The boleto generation's services (the nosso-número range check, the homologation key of the
// receivables screens), attached as the library loads.
#include "finance/receivables/validacao_homologacao_boleto.h"
#include "invoicing/faturamento/servicos_boleto.h"

namespace {

const bool kServicosBoletoInstalados = [] {
  korva::invoicing::RegistraServicosBoleto();
  korva::finance::RegistraValidacaoHomologacaoBoleto();
  return true;
}();

}  // namespace
