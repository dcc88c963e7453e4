// The Quendara and Lumarte certificates: the frame's small forms closed by the certificate form's
// own blocks.
#include "frame/korva_lookups.h"
#include "layouts/certificates/certificado_avulso.h"
#include "layouts/certificates/impressao_certificado_avulso.h"

namespace korva {

using layouts::CertificadoPaginas;
using layouts::CertificadoPaginasForm;
using layouts::Fechamento;

void ImpressaoCertificadoAvulsoQuendara(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  TF_Rel_Nota_Avulsa_Certificado_Inspecao& f = **form;
  layouts::PaginasAvulsas(
      f, {
             .firstLine = 15,
             .itemsPerPage = 22,
             .description = 7,
             .weight = 93,
             .quantity = 113,
             .packing = 130,
             .continuaColumn = 120,
             .remarks = CertificadoPaginasForm::Remarks::Joined,
             .remarksColumn = 7,
             .remarksWidth = 150,
             .closingBlock = [&f](CertificadoPaginas&, Fechamento) { f.ImprimeTotaisCertificadoSanitarioQuendara(); },
             .afterItem = [&f](CertificadoPaginas& c) { layouts::GuardaReferenciasAvulsas(f, c); },
         })
      .Print(layouts::ObservacaoAvulsa(f));
}

void Impressao_Certificado_Avulso_Lumarte(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  TF_Rel_Nota_Avulsa_Certificado_Inspecao& f = **form;
  const Variant metodo = ValorConfig("calculo_faturamento");
  const bool metodoC = !VarIsNull(metodo) && metodo.AsString() == "METODO_C";
  const int o = metodoC ? -10 : 0;
  layouts::PaginasAvulsas(
      f, {
             .firstLine = metodoC ? 13 : 12,
             .itemsPerPage = 10,
             .description = 15 + o,
             .weight = 76 + o,
             .quantity = 97 + o,
             .packing = 113 + o,
             .continuaColumn = 125 + o,
             .remarks = CertificadoPaginasForm::Remarks::ThreePieces,
             .remarksColumn = 15 + o,
             .remarksWidth = 126,
             .separatorWidth = 70,
             .separatorColumn = 15 + o,
             .closingBlock = [&f](CertificadoPaginas&, Fechamento) { f.ImprimeTotaisCertificadoSanitario(); },
             .afterItem = [&f](CertificadoPaginas& c) { layouts::GuardaReferenciasAvulsas(f, c); },
         })
      .Print(layouts::ObservacaoAvulsa(f));
}

}  // namespace korva
