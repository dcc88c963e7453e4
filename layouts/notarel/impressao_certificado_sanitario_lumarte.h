#pragma once
// The Lumarte customer's sanitary certificate.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void Impressao_Certificado_Sanitario_Lumarte(TF_CertificadoInspecao** form);

}  // namespace korva
