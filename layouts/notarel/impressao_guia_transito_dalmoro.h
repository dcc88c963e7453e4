#pragma once
// The Dalmoro customer's animal-products transit guide.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void ImpressaoGuiaTransitoDalMoro(TF_CertificadoInspecao** form);

}  // namespace korva
