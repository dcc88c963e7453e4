/*
 * Declares one printing function per customer form, all with the same signature. The Calvoro, Dal
 * Moro and Ferunto implementations dereference the argument twice without a test, so it must be
 * the address of a variable that already holds a created form.
 */
#pragma once
// The sanitary certificates of manual invoices, one per customer form, each printed through the
// certificate form whose variable it is given (its report open, its print job open).
#include "invoicing/certificado/f_rel_nota_avulsa_certificado_inspecao.h"

namespace korva {

using invoicing::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// One answer about the product kind, taken before printing starts, picks the first line, item
// count and columns for the whole certificate.
void ImpressaoCertificadoAvulsoDalMoro(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void ImpressaoCertificadoAvulsoQuendara(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void Impressao_Certificado_Avulso_Lumarte(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void Impressao_Certificado_Avulso_Calvoro(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
// Leaves the page's weight and quantity out of the closing block.
void Impressao_Certificado_Avulso_CalvoroNorte(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void Impressao_Certificado_Avulso_Brivanti(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void Impressao_Certificado_Avulso_Grelano(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void Impressao_Certificado_Avulso_Jorvesta(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void Impressao_Certificado_Avulso_Ferunto(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void Impressao_Certificado_Avulso_Ferunto_Dravena(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void Impressao_Certificado_Avulso_Ferunto_Eslorio(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
// Prints both product kinds on one page design, unlike Impressao_Certificado_Avulso_Ferunto.
void ImpressaoCertificadoAvulsoFeruntoHelvaro(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void Impressao_Certificado_Avulso_Kelbano(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void ImpressaoCertificadoAvulsoIstrano(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void ImpressaoCertificadoAvulsoJolvena(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void ImpressaoCertificadoAvulsoKastrelo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);

}  // namespace korva
