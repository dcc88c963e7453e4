#pragma once
// The Quendara customer's sanitary certificate.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void ImpressaoCertificadoSanitarioQuendara(TF_CertificadoInspecao** form);

}  // namespace korva
