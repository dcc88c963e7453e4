#pragma once
// What the manual-invoice certificates share over the page frame: the frame over the certificate
// form's report and print component, the remarks of its memo, the write-back of the small forms,
// the seal time and the manual invoice's edible flag, and the Ferunto family's foot-remarks page.
#include <functional>
#include <string>

#include "invoicing/certificado/f_rel_nota_avulsa_certificado_inspecao.h"
#include "layouts/certificates/certificado_paginas.h"
#include "layouts/certificates/certificado_rodape.h"

namespace korva::layouts {

using invoicing::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

CertificadoPaginas PaginasAvulsas(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, CertificadoPaginasForm layout);

// Memo1's text; the separator prints when the memo has a line.
CertificadoObservacao ObservacaoAvulsa(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form);

// The small forms store the first row's consignee and destination and the page totals into the
// form after every item, for its closing blocks; then the form's DIVERSOS check. A form whose
// consignee field is short keeps that many characters of it (0: the whole name).
void GuardaReferenciasAvulsas(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, CertificadoPaginas& c,
                              int consignatarioMaximo = 0);

// The first row's consignee as a form whose field holds `maximo` characters keeps it (0: whole).
std::string PrimeiroConsignatario(CertificadoPaginas& c, int maximo);

// The seal time of the form as text (the platform's time-to-text, also for 0).
std::string HoraLacre(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form);

// Whether the company prints its own data on the certificate (IMPRIME_DADOS_CERTIFICADO 1).
bool ImprimeDadosCertificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form);

// The transport text: with the company's data "RODOVIARIO", then " - " and the typed means and
// " - " and the plate where typed; without it the typed means, then " - " and the plate after it
// (or after "RODOVIARIO" when no means was typed). Typed texts are tested trimmed, taken as typed.
std::string TransporteAvulso(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, bool imprimeDados);

// The origin of the current report row: with the company's data the brand, " - S.I.F " and the
// company's S.I.F.; without it the origin establishment, "- S.I.F " and the S.I.F. typed on the form.
std::string OrigemAvulsa(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, bool imprimeDados);

// The edible flag of the manual invoice's products by the given statement (its :NOTA_SAIDA the
// current note's number): "Não há produtos para imprimir!" and the silent abort when the note has
// none.
double FlagComestivelAvulsa(const std::string& sql);

// The Ferunto family's foot-remarks page over the certificate form: the report from its first row,
// the memo's text (trimmed) as the remarks at the start and again at the end, the form's line-break
// filter on every piece and its DIVERSOS check after every item. `page` gives the block and the
// columns; its block, remarks and item hooks are set here. The closing block is given the first
// row's consignee and shipper, which every block of the family prints.
using BlocoRodapeAvulso = std::function<void(CertificadoRodape&, FechamentoRodape, const std::string& consignatario,
                                             const std::string& embarcador)>;
void ImprimeRodapeAvulso(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, CertificadoRodapeForm page,
                         BlocoRodapeAvulso bloco);

}  // namespace korva::layouts
