// The certificate and transit-guide form of manual invoices, attached to the electronic-document
// manager's certificates button as the library loads.
#include "edoc/manager/edoc_form.h"
#include "invoicing/certificado/f_rel_nota_avulsa_certificado_inspecao.h"

namespace {

const bool kCertificadosInstalados = [] {
  korva::edoc::TF_eDoc::AbreCertificado() = &korva::invoicing::AbreCertificadoNotaAvulsa;
  return true;
}();

}  // namespace
