// The remarks of the selected note, from the "Observações" buttons of the load-list and
// purchase-order pages: notes in typing, or a selection holding a cancelled note (shown
// read-only), open the remarks dialog.
#include "edoc/dialogs/f_edoc_observacao.h"
#include "edoc/manager/edoc_form.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

void TF_eDoc::verificaSelecaoObservacoes(data::Query& selecao) {
  if (selecao.IsEmpty()) {
    MessageDlg("Selecione uma nota para prosseguir!", mtWarning, {mbOK});
    Abort();
  }
  bool foraDigitacao = false;
  bool cancelada = false;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const std::string situacao = selecao.FieldByName("SITUACAO").AsString();
    if (situacao != "D") foraDigitacao = true;
    if (situacao == "C") cancelada = true;
  }
  if (foraDigitacao && !cancelada) {
    MessageDlg("Somente é permitido alterar observações de notas fiscais em digitaçao!", mtWarning, {mbOK});
    Abort();
  }
}

void TF_eDoc::gerenciaObservacoes(data::Query& /*selecao*/) {}

void TF_eDoc::observacoes() {
  data::Query& selecao = selecionarNFe();
  verificaSelecaoObservacoes(selecao);
  selecao.First();
  Q_Observacoes.Close();
  Q_Observacoes.ParamByName("id_nota_fiscal").SetValue(selecao.FieldByName("ID_NOTA_FISCAL").Value());
  Q_Observacoes.ParamByName("id_cte").SetValue(Variant::Null());
  Q_Observacoes.ParamByName("id_mdfe").SetValue(Variant::Null());
  Q_Observacoes.Open();
  Owned<TF_eDocObservacao> dialogo(CreateOwned<TF_eDocObservacao>(*this));
  dialogo->ShowModal();
}

void TF_eDoc::btnObservacoesRomaneioClick(TObject* /*Sender*/) { observacoes(); }

void TF_eDoc::btnObservacoesCompraGadoClick(TObject* /*Sender*/) { observacoes(); }

}  // namespace korva::edoc
