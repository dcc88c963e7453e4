#pragma once
// The transit guide of the Ferunto customer's Dravena branch.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void Impressao_Guia_Transito_Ferunto_Dravena(TF_CertificadoInspecao** form);

}  // namespace korva
