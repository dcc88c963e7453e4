#pragma once
// The Jolvena customer's animal-products transit guide.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void ImpressaoGuiaTransitoJolvena(TF_CertificadoInspecao** form);

}  // namespace korva
