#pragma once
// What the order-based certificates share over the page frame: the frame over the host's
// certificate form (its report and one of its print components), the remarks with the form's
// line-break filter, and the rules by which the form's boxes replace report values.
#include <string>

#include "layouts/certificates/certificado_paginas.h"
#include "layouts/notarel/certificado_inspecao.h"

namespace korva::layouts {

CertificadoPaginas PaginasPedidos(TF_CertificadoInspecao& form, print::TRDprint& printer,
                                  CertificadoPaginasForm layout);

// The text (untrimmed) with the form's line-break filter; the separator as the layout has it.
CertificadoObservacao ObservacaoPedidos(TF_CertificadoInspecao& form, const std::string& text, bool separator,
                                        bool pieces = true);

// The box's text when its trimmed text is not empty, else the value.
std::string Digitado(const TCertEdit& edit, const std::string& value);

// The transfer-split box while "Com Desdobramento de Transferência" is ticked, else the value.
std::string Transferencia(const TF_CertificadoInspecao& form, const TCertEdit& edit, const std::string& value);

// "DIVERSOS" while the form decided so, else the value.
std::string DiversosOu(const TF_CertificadoInspecao& form, const std::string& value);

// The seal time as text, "" when not given.
std::string HoraLacre(const TF_CertificadoInspecao& form);

}  // namespace korva::layouts
