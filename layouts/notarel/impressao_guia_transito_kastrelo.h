#pragma once
// The Kastrelo customer's animal-products transit guide.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void ImpressaoGuiaTransitoKastrelo(TF_CertificadoInspecao** form);

}  // namespace korva
