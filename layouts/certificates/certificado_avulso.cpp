/*
 * Adapts the manual-invoice certificate form to the page printers CertificadoPaginas and
 * CertificadoRodape and builds texts for its closing blocks. The form is the shared state: report
 * rows, memo and edits are read from it, and the first row's names and the page totals are written
 * back to it. That write-back belongs after an item, when the page object has already added the
 * item to its totals.
 */
#include "layouts/certificates/certificado_avulso.h"

#include <utility>

#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::layouts {

// The returned object keeps references to the form's query and print component, so the form must
// outlive it.
CertificadoPaginas PaginasAvulsas(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, CertificadoPaginasForm layout) {
  return CertificadoPaginas(form.Q_Relatorio, form.RDprint1, std::move(layout));
}

CertificadoObservacao ObservacaoAvulsa(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form) {
  // The separator follows the line count and not the text, so a memo holding one blank line still
  // asks for it.
  return {.text = form.Memo1->Text(),
          .separator = form.Memo1->Lines.Count() >= 1,
          .pieces = true,
          .removeChar = &TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar};
}

std::string PrimeiroConsignatario(CertificadoPaginas& c, int maximo) {
  return maximo > 0 ? Copy(c.FirstConsignee(), 1, maximo) : c.FirstConsignee();
}

void GuardaReferenciasAvulsas(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, CertificadoPaginas& c,
                              int consignatarioMaximo) {
  form.Consignatario_Ini = PrimeiroConsignatario(c, consignatarioMaximo);
  form.Destino_Ini = c.FirstDestination();
  form.Total_Quantidade = c.PageQuantity();
  form.Total_Peso = c.PageWeight();
  // Runs last, when the four fields already hold the values of the item just printed.
  form.VerificaDiversos();
}

std::string HoraLacre(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form) {
  return TimeToStr(form.AdrockDateTimeEdit3->Time());
}

bool ImprimeDadosCertificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form) {
  return form.Q_Verifica_Imprime_Dados.FieldByName("IMPRIME_DADOS_CERTIFICADO").AsInteger() == 1;
}

std::string TransporteAvulso(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, bool imprimeDados) {
  const std::string meio = form.edMeioTransporte->Text();
  const std::string placa = form.edPlaca->Text();
  // With no means and plate "ABC1234" both branches give "RODOVIARIO - ABC1234"; with neither
  // typed, this one gives "RODOVIARIO" and the other an empty text.
  if (imprimeDados) {
    std::string texto = "RODOVIARIO";
    if (!Trim(meio).empty()) texto += " - " + meio;
    if (!Trim(placa).empty()) texto += " - " + placa;
    return texto;
  }
  std::string texto = Trim(meio).empty() ? "" : meio;
  if (!Trim(placa).empty()) texto = (texto.empty() ? std::string("RODOVIARIO") : texto) + " - " + placa;
  return texto;
}

std::string OrigemAvulsa(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, bool imprimeDados) {
  data::Query& r = form.Q_Relatorio;
  if (imprimeDados) return r.FieldByName("MARCA").AsString() + " - S.I.F " + r.FieldByName("SIF").AsString();
  return r.FieldByName("ESTABELECIMENTO_ORIGEM").AsString() + "- S.I.F " + form.EdtSif->Text();
}

double FlagComestivelAvulsa(const std::string& sql) {
  if (invoicing::F_Rel_Nota_Avulsa_Certificado_Inspecao == nullptr)
    throw Exception("O formulário de certificados não está aberto.");
  data::Query comestivel("Data_Base");
  comestivel.SQL.SetText(sql);
  ReabreCom(comestivel, {{"NOTA_SAIDA", Variant(invoicing::F_Rel_Nota_Avulsa_Certificado_Inspecao->DadoDaNota("NOTA_SAIDA").AsDouble())}});
  // Abort leaves by exception, so the flag below is read only when the statement returned a row.
  if (comestivel.IsEmpty()) {
    MessageDlg("Não há produtos para imprimir!", mtError, {mbOK});
    Abort();
  }
  return comestivel.FieldByName("COMESTIVEL").AsFloat();
}

void ImprimeRodapeAvulso(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, CertificadoRodapeForm page,
                         BlocoRodapeAvulso bloco) {
  data::Query& r = form.Q_Relatorio;
  r.First();
  // Copied while the report stands on its first row, so the closing block gets the same two names
  // on every page, whichever row the report has reached by then.
  const std::string consignatario = r.FieldByName("CONSIGNATARIO").AsString();
  const std::string embarcador = r.FieldByName("EMBARCADOR").AsString();
  const auto observacao = [&form] { return Trim(form.Memo1->Text()); };
  page.closingBlock = [bloco = std::move(bloco), consignatario, embarcador](CertificadoRodape& c,
                                                                            FechamentoRodape fechamento) {
    bloco(c, fechamento, consignatario, embarcador);
  };
  page.afterItem = [&form] { form.VerificaDiversos(); };
  page.finalRemarks = observacao;
  page.removeChar = &TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar;
  CertificadoRodape(r, form.RDprint1, std::move(page)).Print(observacao());
}

}  // namespace korva::layouts
