#pragma once
// The Brivanti customer's animal-products transit guide.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void Impressao_Guia_Transito_Brivanti(TF_CertificadoInspecao** form);

}  // namespace korva
