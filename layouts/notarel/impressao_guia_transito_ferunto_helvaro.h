#pragma once
// The transit guide of the Ferunto customer's Helvaro branch.
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void ImpressaoGuiaTransitoFeruntoHelvaro(TF_CertificadoInspecao** form);

}  // namespace korva
