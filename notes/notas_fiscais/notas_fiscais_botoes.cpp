// The issued-notes list's buttons: the note detail, the change history, the correction letter,
// the NF-e events and the electronic-document manager.
#include "edoc/manager/edoc_form.h"
#include "frame/errors/mensagem_erro.h"
#include "frame/forms/toolbar_strip.h"
#include "notes/notas_fiscais/f_historico_alteracao_nf_saida.h"
#include "notes/notas_fiscais/f_notas_fiscais.h"
#include "platform/ui/dialogs.h"

namespace korva::notes {

namespace {

[[noreturn]] void TelaAusente(const std::string& tela) { throw Exception(tela + " não disponível."); }

}  // namespace

void TF_NotasFiscais::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  if (Detalhe == nullptr) TelaAusente("Detalhe da nota fiscal");
  Detalhe->AlteraRegistro(MainTable);
  MainTableAfterScroll(MainTable);
}

void TF_NotasFiscais::DBGrid1DblClick(TObject* /*Sender*/) {
  // Only a note can be opened: an empty list leaves "&Altera" disabled.
  if (B_Altera->Enabled) ClickHandler(B_Altera);
}

void TF_NotasFiscais::btnHistoricoClick(TObject* /*Sender*/) {
  Owned<TF_HistoricoAlteracaoNFSaida> historico = CreateForm<TF_HistoricoAlteracaoNFSaida>();
  historico->SetSequencialNota(MainTable.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
  historico->ShowModal();
}

void TF_NotasFiscais::btnCartaCorrecaoClick(TObject* /*Sender*/) {
  if (!servicos.gerenciarCCE) TelaAusente("Carta de correção eletrônica");
  const int16_t quantidade = servicos.gerenciarCCE(MainTable.FieldByName("ID_NOTA_FISCAL").AsInteger());
  // The count is refreshed in the cache only; the row keeps its old count when that fails.
  try {
    MainTable.Edit();
    MainTable.FieldByName("CCE").SetAsInteger(quantidade);
    MainTable.Post();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& erro) {
    if (MainTable.State() == data::dsEdit) MainTable.Cancel();
    MessageBox(std::string("Problemas ao atualizar a quantidade de CCe´s!") + "\n" + MensagemDoErro(erro), "Atenção",
               MB_OK | MB_ICONWARNING);
  }
}

void TF_NotasFiscais::btnEventosClick(TObject* /*Sender*/) {
  if (!servicos.consultaEventosNFe) TelaAusente("Consulta de eventos da NF-e");
  servicos.consultaEventosNFe(MainTable.FieldByName("ID_NOTA_FISCAL").AsFloat());
}

void TF_NotasFiscais::Btn_EdocClick(TObject* /*Sender*/) {
  if (MainTable.IsEmpty() || MainTable.FieldByName("ID_NOTA_FISCAL").IsNull()) {
    MessageDlg("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!", mtInformation, {mbOK});
    return;
  }
  {
    Owned<edoc::TF_eDoc> edoc = CreateForm<edoc::TF_eDoc>();
    edoc->gerenciarNFe(MainTable.FieldByName("ID_NOTA_FISCAL").AsInteger());
  }
  MainTable.Close();
  MainTable.Open();
}

}  // namespace korva::notes
