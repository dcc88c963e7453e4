// Notarel's certificate and transit-guide layouts towards the host: one forwarder per layout,
// under the export guard. The host passes the address of its certificate form variable (of its
// free-standing certificate form for the avulso documents).
#include "exports/export_guard.h"
#include "exports/module_entry.h"
#include "layouts/certificates/impressao_certificado_sanitario.h"
#include "layouts/notarel/impressao_certificado_avulso_brivanti.h"
#include "layouts/notarel/impressao_certificado_sanitario_jolvena.h"
#include "layouts/notarel/impressao_certificado_sanitario_kastrelo.h"
#include "layouts/notarel/impressao_certificado_sanitario_kelbano.h"
#include "layouts/notarel/impressao_certificado_sanitario_pertuna.h"
#include "layouts/notarel/impressao_certificado_sanitario_lumarte.h"
#include "layouts/notarel/impressao_certificado_sanitario_quendara.h"
#include "layouts/notarel/impressao_guia_transito_brivanti.h"
#include "layouts/notarel/impressao_guia_transito_calvoro.h"
#include "layouts/notarel/impressao_guia_transito_ismerto.h"
#include "layouts/notarel/impressao_guia_transito_morvaldi.h"
#include "layouts/notarel/impressao_guia_transito_calvoro_norte.h"
#include "layouts/notarel/impressao_guia_transito_dalmoro.h"
#include "layouts/notarel/impressao_guia_transito_ferunto.h"
#include "layouts/notarel/impressao_guia_transito_ferunto_dravena.h"
#include "layouts/notarel/impressao_guia_transito_ferunto_helvaro.h"
#include "layouts/notarel/impressao_guia_transito_grelano.h"
#include "layouts/notarel/impressao_guia_transito_helvaro.h"
#include "layouts/notarel/impressao_guia_transito_jolvena.h"
#include "layouts/notarel/impressao_guia_transito_kastrelo.h"
#include "layouts/notarel/impressao_guia_transito_lumarte.h"
#include "layouts/notarel/impressao_guia_transito_quendara.h"
#include "layouts/notarel/impressao_guia_transito_ravolto.h"
#include "layouts/notarel/impressao_guia_transito_ravolto_selmira.h"
#include "layouts/notarel/impressao_guia_transito_tovarelo.h"

KORVA_EXPORT void ex_impressao_guia_transito_Ferunto(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Ferunto(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Ferunto_Dravena(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Ferunto_Dravena(form); });
}

KORVA_EXPORT void ex_ImpressaoGuiaTransitoFeruntoHelvaro(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoGuiaTransitoFeruntoHelvaro(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Tovarelo(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Tovarelo(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Brivantibis(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Brivanti(form); });
}

// The same guide under the name another installation configures.
KORVA_EXPORT void ex_impressao_guia_transito_Zorovederidi(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Brivanti(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Morvaldi(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Morvaldi(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Ismerto(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Ismerto(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Calvoro(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Calvoro(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_CalvoroNorte(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_CalvoroNorte(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Grelano(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Grelano(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_grelano_vintara(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Grelano_Vintara(form); });
}

KORVA_EXPORT void ex_ImpressaoGuiaTransitoDalMoro(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoGuiaTransitoDalMoro(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Quendara(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoGuiaTransitoQuendara(form); });
}

KORVA_EXPORT void ex_ImpressaoGuiaTransitoRavolto(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoGuiaTransitoRavolto(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Lumarte(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Lumarte(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Helvaro(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Helvaro(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Jolvena(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoCertificadoSanitarioJolvena(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Jolvena(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoGuiaTransitoJolvena(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_kastrelo(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoCertificadoSanitarioKastrelo(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_kastrelo(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoGuiaTransitoKastrelo(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_Ravolto_Selmira(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoGuiaTransitoRavoltoSelmira(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Dalmoro(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoCertificadoSanitarioDalMoro(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Calvoro(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Sanitario_Calvoro(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_CalvoroNorte(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Sanitario_CalvoroNorte(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Brivanti(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Sanitario_Brivanti(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Ferunto(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Sanitario_Ferunto(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Ferunto_Dravena(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Sanitario_Ferunto_Dravena(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Ferunto_Eslorio(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Sanitario_Ferunto_Eslorio(form); });
}

KORVA_EXPORT void ex_ImpressaoCertificadoSanitarioFeruntoHelvaro(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoCertificadoSanitarioFeruntoHelvaro(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Grelano(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Sanitario_Grelano(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_grelano_vintara(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Sanitario_Grelano_Vintara(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Jorvesta(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Sanitario_Jorvesta(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Kelbano(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Sanitario_Kelbano(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Pertuna(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Sanitario_Pertuna(form); });
}

KORVA_EXPORT void ex_impressao_guia_transito_avulso_Brivanti(korva::TF_CertificadoInspecaoAvulsa** form) {
  korva::GuardExport([&] { korva::Impressao_Guia_Transito_Avulso_Brivanti(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_avulso_Brivanti(korva::TF_CertificadoInspecaoAvulsa** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Sanitario_Avulso_Brivanti(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Quendara(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::ImpressaoCertificadoSanitarioQuendara(form); });
}

KORVA_EXPORT void ex_impressao_certificado_sanitario_Lumarte(korva::TF_CertificadoInspecao** form) {
  korva::GuardExport([&] { korva::Impressao_Certificado_Sanitario_Lumarte(form); });
}
