#pragma once
// The Morvaldi customer's animal-products transit guide.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void Impressao_Guia_Transito_Morvaldi(TF_CertificadoInspecao** form);

}  // namespace korva
