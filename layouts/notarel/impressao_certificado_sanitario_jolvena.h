#pragma once
// The Jolvena customer's sanitary certificate.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void ImpressaoCertificadoSanitarioJolvena(TF_CertificadoInspecao** form);

}  // namespace korva
