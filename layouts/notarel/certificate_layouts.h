#pragma once
// Notarel's certificate and transit-guide layouts by export name, with the print component each
// prints through: the host opens that component's job before it calls the layout and closes it
// afterwards. Every name here has its export, of the same name, in
// exports/notarel/layout_exports.cpp.
#include <string>
#include <vector>

#include "layouts/notarel/certificado_inspecao.h"

namespace korva::layouts {

using TProcImpressaoCertificadoInspecao = void (*)(TF_CertificadoInspecao** form);

struct CertificateLayout {
  const char* exportName;
  TProcImpressaoCertificadoInspecao procedure;
  print::TRDprint TF_CertificadoInspecao::*printer;
};

// The layout exported under the name, or nullptr.
const CertificateLayout* FindCertificateLayout(const std::string& exportName);

std::vector<std::string> CertificateLayoutNames();

}  // namespace korva::layouts
