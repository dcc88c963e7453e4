#include "layouts/certificates/certificado_avulso.h"

#include <utility>

#include "frame/korva_queries.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva::layouts {

CertificadoPaginas PaginasAvulsas(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, CertificadoPaginasForm layout) {
  return CertificadoPaginas(form.Q_Relatorio, form.RDprint1, std::move(layout));
}

CertificadoObservacao ObservacaoAvulsa(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form) {
  return {.text = form.Memo1->Text(),
          .separator = form.Memo1->Lines.Count() >= 1,
          .pieces = true,
          .removeChar = &TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar};
}

void GuardaReferenciasAvulsas(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, CertificadoPaginas& c) {
  form.Consignatario_Ini = c.FirstConsignee();
  form.Destino_Ini = c.FirstDestination();
  form.Total_Quantidade = c.PageQuantity();
  form.Total_Peso = c.PageWeight();
  form.VerificaDiversos();
}

std::string HoraLacre(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form) {
  return TimeToStr(form.AdrockDateTimeEdit3->Time());
}

double FlagComestivelAvulsa(const std::string& sql) {
  if (invoicing::F_Nota_Avulsa == nullptr) throw Exception("A lista de notas avulsas não está aberta.");
  data::Query comestivel("Data_Base");
  comestivel.SQL.SetText(sql);
  ReabreCom(comestivel, {{"NOTA_SAIDA", Variant(invoicing::F_Nota_Avulsa->Q_Nota_Saida.FieldByName("NOTA_SAIDA").AsFloat())}});
  if (comestivel.IsEmpty()) {
    MessageDlg("Não há produtos para imprimir!", mtError, {mbOK});
    Abort();
  }
  return comestivel.FieldByName("COMESTIVEL").AsFloat();
}

}  // namespace korva::layouts
