// The Quendara and Lumarte certificates: the frame's small forms closed by the certificate form's
// own blocks.
#include "frame/korva_lookups.h"
#include "layouts/certificates/certificado_avulso_frame.h"
#include "layouts/certificates/impressao_certificado_avulso.h"

namespace korva {

using layouts::CertificadoAvulso;
using layouts::CertificadoAvulsoForm;

void ImpressaoCertificadoAvulsoQuendara(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  CertificadoAvulso(**form, {
                                .firstLine = 15,
                                .itemsPerPage = 22,
                                .description = 7,
                                .weight = 93,
                                .quantity = 113,
                                .packing = 130,
                                .continuaColumn = 120,
                                .remarks = CertificadoAvulsoForm::Remarks::Joined,
                                .remarksWidth = 150,
                                .remarksBreak = CertificadoAvulsoForm::RemarksBreak::Nothing,
                                .closingBlock =
                                    [](CertificadoAvulso& c) {
                                      c.Form().ImprimeTotaisCertificadoSanitarioQuendara();
                                    },
                            })
      .Print();
}

void Impressao_Certificado_Avulso_Lumarte(TF_Rel_Nota_Avulsa_Certificado_Inspecao** form) {
  const Variant metodo = ValorConfig("calculo_faturamento");
  const bool metodoC = !VarIsNull(metodo) && metodo.AsString() == "METODO_C";
  const int o = metodoC ? -10 : 0;
  CertificadoAvulso(**form, {
                                .firstLine = metodoC ? 13 : 12,
                                .itemsPerPage = 10,
                                .description = 15 + o,
                                .weight = 76 + o,
                                .quantity = 97 + o,
                                .packing = 113 + o,
                                .continuaColumn = 125 + o,
                                .remarks = CertificadoAvulsoForm::Remarks::ThreePieces,
                                .remarksWidth = 126,
                                .separatorWidth = 70,
                                .closingBlock =
                                    [](CertificadoAvulso& c) { c.Form().ImprimeTotaisCertificadoSanitario(); },
                            })
      .Print();
}

}  // namespace korva
