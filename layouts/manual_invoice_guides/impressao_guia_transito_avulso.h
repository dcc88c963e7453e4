#pragma once
// The transit guides of manual invoices, one per customer form, each printed through the
// certificate form whose variable it is given (its report open, its page set, its print job open).
#include "invoicing/certificado/f_rel_nota_avulsa_certificado_inspecao.h"

namespace korva {

using invoicing::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void ImpressaoGuiaTransitoAvulsoDalMoro(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void Impressao_Guia_Transito_Avulso_Calvoro(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void Impressao_Guia_Transito_Avulso_Tovarelo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void Impressao_Guia_Transito_Avulso_Ismerto(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void impressaoGuiaTransitoAvulsoRavolto(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void impressaoGuiaTransitoAvulsoRavoltoSelmira(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void ImpressaoGuiaTransitoAvulsoQuendara(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void ImpressaoGuiaTransitoAvulsoIstrano(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void ImpressaoGuiaTransitoAvulsoJolvena(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void ImpressaoGuiaTransitoAvulsoKastrelo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void Impressao_Guia_Transito_Avulso_Ferunto(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void Impressao_Guia_Transito_Avulso_Ferunto_Dravena(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void ImpressaoGuiaTransitoAvulsoFeruntoHelvaro(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);
void Impressao_Guia_Transito_Avulso_Helvaro(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form);

}  // namespace korva
