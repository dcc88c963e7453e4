#pragma once
// The Grelano customer's animal-products transit guides: the main plant's and the Vintara
// establishment's.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void Impressao_Guia_Transito_Grelano(TF_CertificadoInspecao** form);
void Impressao_Guia_Transito_Grelano_Vintara(TF_CertificadoInspecao** form);

}  // namespace korva
