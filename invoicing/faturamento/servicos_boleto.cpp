/*
 * Fills the acabouFaixaNN slot of the boleto services with the invoicing form's check,
 * AcabouFaixaNN.
 */
#include "invoicing/faturamento/servicos_boleto.h"

#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "invoicing/faturamento/f_faturamento.h"

namespace korva::invoicing {

void RegistraServicosBoleto() { edoc::ServicosBoleto().acabouFaixaNN = &TF_Faturamento::AcabouFaixaNN; }

}  // namespace korva::invoicing
