// The manager's certificates button: the selected notes, authorised or issued in contingency
// only, each handed in turn to the certificate and transit-guide form.
#include "edoc/manager/edoc_form.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

std::function<void(TF_eDoc&)>& TF_eDoc::AbreCertificado() {
  static std::function<void(TF_eDoc&)> abre;
  return abre;
}

void TF_eDoc::verificaSelecaoAutorizada(data::Query& selecao) {
  if (selecao.IsEmpty()) {
    MessageDlg("Atenção! Selecione uma nota para prosseguir! ", mtWarning, {mbOK});
    Abort();
  }
  std::string recusadas;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const std::string situacao = selecao.FieldByName("SITUACAO").AsString();
    const bool contingencia = selecao.FieldByName("FORMA_EMISSAO").AsInteger() != 1;
    if (situacao == "A" || ((situacao == "D" || situacao == "P") && contingencia)) continue;
    if (!recusadas.empty()) recusadas += ",";
    recusadas += selecao.FieldByName("NUMERO_DOCUMENTO").AsString();
  }
  if (recusadas.empty()) return;
  MessageDlg("Não é permitido a impressão dos Documentos da(s) nota(s) " + recusadas +
                 " pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em "
                 "Contingência! ",
             mtWarning, {mbOK});
  Abort();
}

void TF_eDoc::BtnCertificadosClick(TObject* /*Sender*/) {
  if (!AbreCertificado()) throw Exception("Impressão de certificados e guias de trânsito não disponível.");
  data::Query& selecao = selecionarNFe();
  verificaSelecaoAutorizada(selecao);
  // The form reads the selection's current note while it is up.
  for (selecao.First(); !selecao.Eof(); selecao.Next()) AbreCertificado()(*this);
}

}  // namespace korva::edoc
