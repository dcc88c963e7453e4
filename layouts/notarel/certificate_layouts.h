#pragma once
// Notarel's certificate and transit-guide layouts by export name, with the print component each
// prints through: the host opens that component's job before it calls the layout and closes it
// afterwards. Every name here has its export, of the same name, in
// exports/notarel/layout_exports.cpp.
#include <string>
#include <vector>

#include "layouts/notarel/certificado_inspecao.h"
#include "layouts/notarel/certificado_inspecao_avulsa.h"

namespace korva::layouts {

using TProcImpressaoCertificadoInspecao = void (*)(TF_CertificadoInspecao** form);

struct CertificateLayout {
  const char* exportName;
  TProcImpressaoCertificadoInspecao procedure;
  print::TRDprint TF_CertificadoInspecao::*printer;
};

// The layout exported under the name, or nullptr.
const CertificateLayout* FindCertificateLayout(const std::string& exportName);

// The free-standing documents, printed from the host's TF_CertificadoInspecaoAvulsa through its
// RDprint1.
using TProcImpressaoCertificadoAvulso = void (*)(TF_CertificadoInspecaoAvulsa** form);

struct CertificateAvulsoLayout {
  const char* exportName;
  TProcImpressaoCertificadoAvulso procedure;
};

const CertificateAvulsoLayout* FindCertificateAvulsoLayout(const std::string& exportName);

std::vector<std::string> CertificateLayoutNames();

}  // namespace korva::layouts
