#pragma once
// The Quendara customer's animal-products transit guide.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void ImpressaoGuiaTransitoQuendara(TF_CertificadoInspecao** form);

}  // namespace korva
