#pragma once
// What the manual-invoice certificates share over the page frame: the frame over the certificate
// form's report and print component, the remarks of its memo, the write-back of the small forms,
// the seal time and the manual invoice's edible flag.
#include <string>

#include "invoicing/certificado/f_rel_nota_avulsa_certificado_inspecao.h"
#include "layouts/certificates/certificado_paginas.h"

namespace korva::layouts {

using invoicing::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

CertificadoPaginas PaginasAvulsas(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, CertificadoPaginasForm layout);

// Memo1's text; the separator prints when the memo has a line.
CertificadoObservacao ObservacaoAvulsa(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form);

// The small forms store the first row's consignee and destination and the page totals into the
// form after every item, for its closing blocks; then the form's DIVERSOS check.
void GuardaReferenciasAvulsas(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, CertificadoPaginas& c);

// The seal time of the form as text (the platform's time-to-text, also for 0).
std::string HoraLacre(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form);

// The edible flag of the manual invoice's products by the given statement (its :NOTA_SAIDA the
// current note's number): "Não há produtos para imprimir!" and the silent abort when the note has
// none.
double FlagComestivelAvulsa(const std::string& sql);

}  // namespace korva::layouts
