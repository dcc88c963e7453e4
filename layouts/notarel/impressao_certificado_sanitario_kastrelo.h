#pragma once
// The Kastrelo customer's sanitary certificate.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void ImpressaoCertificadoSanitarioKastrelo(TF_CertificadoInspecao** form);

}  // namespace korva
