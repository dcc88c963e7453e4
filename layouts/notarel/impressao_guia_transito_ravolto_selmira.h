#pragma once
// The Ravolto customer's Selmira transit guide.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void ImpressaoGuiaTransitoRavoltoSelmira(TF_CertificadoInspecao** form);

}  // namespace korva
