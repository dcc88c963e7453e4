#pragma once
// The sanitary certificates of the sales orders selected on the host's certificate form, one per
// customer form, each printed through the form whose variable it is given (its report open, the
// print job of its component open).
#include "layouts/notarel/certificado_inspecao.h"

namespace korva {

void ImpressaoCertificadoSanitarioDalMoro(TF_CertificadoInspecao** form);
void Impressao_Certificado_Sanitario_Calvoro(TF_CertificadoInspecao** form);
void Impressao_Certificado_Sanitario_CalvoroNorte(TF_CertificadoInspecao** form);
void Impressao_Certificado_Sanitario_Brivanti(TF_CertificadoInspecao** form);
void Impressao_Certificado_Sanitario_Ferunto(TF_CertificadoInspecao** form);
void Impressao_Certificado_Sanitario_Ferunto_Dravena(TF_CertificadoInspecao** form);
void Impressao_Certificado_Sanitario_Ferunto_Eslorio(TF_CertificadoInspecao** form);
void ImpressaoCertificadoSanitarioFeruntoHelvaro(TF_CertificadoInspecao** form);
void Impressao_Certificado_Sanitario_Grelano(TF_CertificadoInspecao** form);
void Impressao_Certificado_Sanitario_Grelano_Vintara(TF_CertificadoInspecao** form);
void Impressao_Certificado_Sanitario_Jorvesta(TF_CertificadoInspecao** form);

}  // namespace korva
