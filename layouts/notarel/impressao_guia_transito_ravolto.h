#pragma once
// The Ravolto customer's animal-products transit guide.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void ImpressaoGuiaTransitoRavolto(TF_CertificadoInspecao** form);

}  // namespace korva
