#pragma once
// korva-host's host of the free-standing certificate form: the form as the clerk leaves it before
// printing (see certificate_avulso_host.cpp), with the print job of RDprint1 open, and the close
// of that job once the layout has returned.

namespace korva::layouts {
struct CertificateAvulsoLayout;
}

namespace korva::exports {

// The address of the host's variable holding the prepared form.
void** PreparaCertificadoAvulso();
// Closes the print job and lets the form go; nothing when no form is up.
void EncerraCertificadoAvulso();

}  // namespace korva::exports
