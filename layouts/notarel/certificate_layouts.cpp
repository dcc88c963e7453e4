#include "layouts/notarel/certificate_layouts.h"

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
#include "layouts/notarel/impressao_guia_transito_calvoro_norte.h"
#include "layouts/notarel/impressao_guia_transito_dalmoro.h"
#include "layouts/notarel/impressao_guia_transito_ferunto.h"
#include "layouts/notarel/impressao_guia_transito_ferunto_dravena.h"
#include "layouts/notarel/impressao_guia_transito_ferunto_helvaro.h"
#include "layouts/notarel/impressao_guia_transito_grelano.h"
#include "layouts/notarel/impressao_guia_transito_helvaro.h"
#include "layouts/notarel/impressao_guia_transito_ismerto.h"
#include "layouts/notarel/impressao_guia_transito_jolvena.h"
#include "layouts/notarel/impressao_guia_transito_kastrelo.h"
#include "layouts/notarel/impressao_guia_transito_lumarte.h"
#include "layouts/notarel/impressao_guia_transito_morvaldi.h"
#include "layouts/notarel/impressao_guia_transito_quendara.h"
#include "layouts/notarel/impressao_guia_transito_ravolto.h"
#include "layouts/notarel/impressao_guia_transito_ravolto_selmira.h"
#include "layouts/notarel/impressao_guia_transito_tovarelo.h"

namespace korva::layouts {
namespace {

constexpr auto kRDprint1 = &TF_CertificadoInspecao::RDprint1;
constexpr auto kRDprint2 = &TF_CertificadoInspecao::RDprint2;

const CertificateLayout kLayouts[] = {
    {"ex_impressao_guia_transito_Ferunto", &Impressao_Guia_Transito_Ferunto, kRDprint1},
    {"ex_impressao_guia_transito_Ferunto_Dravena", &Impressao_Guia_Transito_Ferunto_Dravena, kRDprint1},
    {"ex_ImpressaoGuiaTransitoFeruntoHelvaro", &ImpressaoGuiaTransitoFeruntoHelvaro, kRDprint1},
    {"ex_impressao_guia_transito_Tovarelo", &Impressao_Guia_Transito_Tovarelo, kRDprint1},
    {"ex_impressao_guia_transito_Calvoro", &Impressao_Guia_Transito_Calvoro, kRDprint2},
    {"ex_impressao_guia_transito_CalvoroNorte", &Impressao_Guia_Transito_CalvoroNorte, kRDprint2},
    {"ex_impressao_guia_transito_Brivantibis", &Impressao_Guia_Transito_Brivanti, kRDprint2},
    {"ex_impressao_guia_transito_Zorovederidi", &Impressao_Guia_Transito_Brivanti, kRDprint2},
    {"ex_impressao_guia_transito_Morvaldi", &Impressao_Guia_Transito_Morvaldi, kRDprint2},
    {"ex_impressao_guia_transito_Ismerto", &Impressao_Guia_Transito_Ismerto, kRDprint2},
    {"ex_impressao_guia_transito_Grelano", &Impressao_Guia_Transito_Grelano, kRDprint2},
    {"ex_impressao_guia_transito_grelano_vintara", &Impressao_Guia_Transito_Grelano_Vintara, kRDprint2},
    {"ex_ImpressaoGuiaTransitoDalMoro", &ImpressaoGuiaTransitoDalMoro, kRDprint1},
    {"ex_impressao_guia_transito_Quendara", &ImpressaoGuiaTransitoQuendara, kRDprint1},
    {"ex_ImpressaoGuiaTransitoRavolto", &ImpressaoGuiaTransitoRavolto, kRDprint1},
    {"ex_impressao_guia_transito_Ravolto_Selmira", &ImpressaoGuiaTransitoRavoltoSelmira, kRDprint1},
    {"ex_impressao_guia_transito_Lumarte", &Impressao_Guia_Transito_Lumarte, kRDprint1},
    {"ex_impressao_guia_transito_Helvaro", &Impressao_Guia_Transito_Helvaro, kRDprint1},
    {"ex_impressao_certificado_sanitario_Jolvena", &ImpressaoCertificadoSanitarioJolvena, kRDprint1},
    {"ex_impressao_guia_transito_Jolvena", &ImpressaoGuiaTransitoJolvena, kRDprint1},
    {"ex_impressao_certificado_sanitario_kastrelo", &ImpressaoCertificadoSanitarioKastrelo, kRDprint1},
    {"ex_impressao_guia_transito_kastrelo", &ImpressaoGuiaTransitoKastrelo, kRDprint1},
    {"ex_impressao_certificado_sanitario_Dalmoro", &ImpressaoCertificadoSanitarioDalMoro, kRDprint1},
    {"ex_impressao_certificado_sanitario_Calvoro", &Impressao_Certificado_Sanitario_Calvoro, kRDprint2},
    {"ex_impressao_certificado_sanitario_CalvoroNorte", &Impressao_Certificado_Sanitario_CalvoroNorte, kRDprint2},
    {"ex_impressao_certificado_sanitario_Brivanti", &Impressao_Certificado_Sanitario_Brivanti, kRDprint2},
    {"ex_impressao_certificado_sanitario_Ferunto", &Impressao_Certificado_Sanitario_Ferunto, kRDprint1},
    {"ex_impressao_certificado_sanitario_Ferunto_Dravena", &Impressao_Certificado_Sanitario_Ferunto_Dravena, kRDprint1},
    {"ex_impressao_certificado_sanitario_Ferunto_Eslorio", &Impressao_Certificado_Sanitario_Ferunto_Eslorio, kRDprint1},
    {"ex_ImpressaoCertificadoSanitarioFeruntoHelvaro", &ImpressaoCertificadoSanitarioFeruntoHelvaro, kRDprint1},
    {"ex_impressao_certificado_sanitario_Grelano", &Impressao_Certificado_Sanitario_Grelano, kRDprint1},
    {"ex_impressao_certificado_sanitario_grelano_vintara", &Impressao_Certificado_Sanitario_Grelano_Vintara, kRDprint2},
    {"ex_impressao_certificado_sanitario_Jorvesta", &Impressao_Certificado_Sanitario_Jorvesta, kRDprint1},
    {"ex_impressao_certificado_sanitario_Kelbano", &Impressao_Certificado_Sanitario_Kelbano, kRDprint1},
    {"ex_impressao_certificado_sanitario_Pertuna", &Impressao_Certificado_Sanitario_Pertuna, kRDprint1},
    {"ex_impressao_certificado_sanitario_Quendara", &ImpressaoCertificadoSanitarioQuendara, kRDprint1},
    {"ex_impressao_certificado_sanitario_Lumarte", &Impressao_Certificado_Sanitario_Lumarte, kRDprint1},
};

const CertificateAvulsoLayout kAvulsoLayouts[] = {
    {"ex_impressao_guia_transito_avulso_Brivanti", &Impressao_Guia_Transito_Avulso_Brivanti},
    {"ex_impressao_certificado_sanitario_avulso_Brivanti", &Impressao_Certificado_Sanitario_Avulso_Brivanti},
};

}  // namespace

const CertificateAvulsoLayout* FindCertificateAvulsoLayout(const std::string& exportName) {
  for (const CertificateAvulsoLayout& layout : kAvulsoLayouts)
    if (exportName == layout.exportName) return &layout;
  return nullptr;
}

const CertificateLayout* FindCertificateLayout(const std::string& exportName) {
  for (const CertificateLayout& layout : kLayouts)
    if (exportName == layout.exportName) return &layout;
  return nullptr;
}

std::vector<std::string> CertificateLayoutNames() {
  std::vector<std::string> names;
  for (const CertificateLayout& layout : kLayouts) names.emplace_back(layout.exportName);
  for (const CertificateAvulsoLayout& layout : kAvulsoLayouts) names.emplace_back(layout.exportName);
  return names;
}

}  // namespace korva::layouts
