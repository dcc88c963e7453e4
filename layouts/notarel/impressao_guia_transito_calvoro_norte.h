#pragma once
// The Calvoro customer's northern-plant animal-products transit guide.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void Impressao_Guia_Transito_CalvoroNorte(TF_CertificadoInspecao** form);

}  // namespace korva
