// The certificate and transit-guide form of manual invoices, attached to the electronic-document
// manager's certificates button as the library loads, with the layouts that form prints through:
// the manager opened from the issued-notes screen on a manual invoice's authorised note prints its
// sanitary certificate or transit guide as the invoicing library does.
#include "edoc/manager/edoc_form.h"
#include "frame/print_entry/layout_entry.h"
#include "invoicing/certificado/f_rel_nota_avulsa_certificado_inspecao.h"
#include "invoicing/layouts_configurados.h"

namespace {

const bool kCertificadosInstalados = [] {
  korva::edoc::TF_eDoc::AbreCertificado() = &korva::invoicing::AbreCertificadoNotaAvulsa;
  korva::LayoutsConfigurados().certificado = &korva::ResolveLayoutCertificado;
  return true;
}();

}  // namespace
