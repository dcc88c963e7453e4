#pragma once
// The Ismerto customer's animal-products transit guide.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void Impressao_Guia_Transito_Ismerto(TF_CertificadoInspecao** form);

}  // namespace korva
