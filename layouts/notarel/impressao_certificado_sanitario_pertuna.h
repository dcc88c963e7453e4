#pragma once
// The Pertuna customer's sanitary certificate of the selected orders.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void Impressao_Certificado_Sanitario_Pertuna(TF_CertificadoInspecao** form);

}  // namespace korva
