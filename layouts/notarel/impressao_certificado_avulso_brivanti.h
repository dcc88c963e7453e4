#pragma once
// The Brivanti customer's free-standing documents, printed from the rows and texts typed on the
// host's TF_CertificadoInspecaoAvulsa: the animal-products transit guide and the sanitary
// certificate.
#include "layouts/notarel/certificado_inspecao_avulsa.h"

namespace korva {

void Impressao_Guia_Transito_Avulso_Brivanti(TF_CertificadoInspecaoAvulsa** form);
void Impressao_Certificado_Sanitario_Avulso_Brivanti(TF_CertificadoInspecaoAvulsa** form);

}  // namespace korva
