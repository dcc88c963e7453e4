// CT-e issued for trips and load lists: the undo of their invoicing, the remarks of a CT-e in
// typing, and the trip CT-e shown beside the load list under the cursor.
#include "edoc/cte/cte_queries.h"
#include "edoc/cte/gerenciador_cte.h"
#include "edoc/dialogs/f_edoc_observacao.h"
#include "edoc/manager/edoc_form.h"
#include "frame/korva_audit.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

// Selection, check and question come before any change, and Abort ends the handler with nothing
// touched. Each ticked row then goes to desfazerFaturamentoCTe, which commits by itself, so if the
// third of five CT-e fails, the first two stay undone. That is why the failure path also reads the
// list again through remarcarSelecaoCTe before the error goes on.
void TGerenciadorCTe::btnDesfazerFaturamentoCTeClick(TObject* /*Sender*/) {
  VerificaPermissaoCTe();
  data::Query& selecao = selecionarCTe();
  form.verificaSelecaoFaturamento(selecao);
  if (MessageDlg("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?", mtConfirmation, mbYesNo) != mrYes)
    Abort();
  form.habilitaBotoesEdoc(false, false);
  // The rows of the CT-e page's own list (also when a load list is on screen beside the trip).
  data::Query& lista = listaCTe();
  try {
    for (lista.First(); !lista.Eof(); lista.Next()) {
      if (lista.FieldByName("SEL").AsInteger() != 1) continue;
      // FindField gives null where the list has no ID_CTE_VIAGEM column, and the trip is then
      // passed as 0; FieldByName would raise instead.
      const data::Field* viagem = lista.FindField("ID_CTE_VIAGEM");
      desfazerFaturamentoCTe(viagem == nullptr ? 0 : viagem->AsInteger(), lista.FieldByName("ID_CTE").AsInteger());
    }
  } catch (...) {
    form.habilitaBotoesEdoc(true, false);
    remarcarSelecaoCTe(selecao);
    throw;
  }
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  remarcarSelecaoCTe(selecao);
  form.habilitaBotoesEdoc(true, false);
}

// An open Q_VerificaFat_NFe_CTe with rows, as vincularViagemRomaneio leaves it, selects the load
// list procedure, and viagem is then ignored in favour of a literal 0. Otherwise the trip
// procedure runs, and its block is the one holding :id_cte_viagem, hence the binding inside that
// branch.
void TGerenciadorCTe::desfazerFaturamentoCTe(int viagem, int idCte) {
  data::Query bloco;
  if (Q_VerificaFat_NFe_CTe.Active() && !Q_VerificaFat_NFe_CTe.IsEmpty()) {
    bloco.SQL.SetText("BEGIN\n  korva_fis.pkg_cte.DESFATURAR_CTE_ROMANEIO(0, :id_cte);\n  COMMIT;\nEND;");
  } else {
    bloco.SQL.SetText("BEGIN\n  korva_fis.pkg_cte.DESFATURAR_CTE(:id_cte_viagem, :id_cte);\n  COMMIT;\nEND;");
    bloco.ParamByName("id_cte_viagem").SetAsInteger(viagem);
  }
  bloco.ParamByName("id_cte").SetAsInteger(idCte);
  bloco.ExecSQL();
}

void TGerenciadorCTe::verificaSelecaoObservacoesCTe(data::Query& selecao) {
  if (selecao.IsEmpty()) {
    MessageDlg("Selecione um conhecimento para prosseguir!", mtWarning, {mbOK});
    Abort();
  }
  // One row in a situation other than "D" rejects the whole selection. A walk that passes leaves
  // the cursor at the end.
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    if (selecao.FieldByName("SITUACAO").AsString() == "D") continue;
    MessageDlg("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!", mtWarning, {mbOK});
    Abort();
  }
}

void TGerenciadorCTe::btnObservacoesViagemClick(TObject* /*Sender*/) {
  data::Query& selecao = selecionarCTe();
  verificaSelecaoObservacoesCTe(selecao);
  // Brings the cursor back to a row after the check's walk; with several CT-e ticked, the dialog
  // opens for the last one.
  selecao.Last();
  form.Q_Observacoes.Close();
  form.Q_Observacoes.ParamByName("id_nota_fiscal").SetValue(Variant::Null());
  form.Q_Observacoes.ParamByName("id_cte").SetValue(selecao.FieldByName("ID_CTE").Value());
  form.Q_Observacoes.ParamByName("id_mdfe").SetValue(Variant::Null());
  form.Q_Observacoes.Open();
  Owned<TF_eDocObservacao> dialogo(CreateOwned<TF_eDocObservacao>(form));
  dialogo->ShowModal();
}

// Replaces the SQL of the trip list itself, so the trip grid shows the load list's CT-e until
// gerenciarViagem puts its own SQL back.
void TGerenciadorCTe::habilitaEdoc_Nfe_Cte(int sequencial_romaneio) {
  form.Q_Viagem.Close();
  form.Q_Viagem.SQL.SetText(sql_cte::kSqlViagemCteNfe);
  form.Q_Viagem.ParamByName("sequencial_romaneio").SetAsInteger(sequencial_romaneio);
  form.Q_Viagem.Open();
  if (!form.Q_Viagem.IsEmpty()) form.TabSheetViagem->TabVisible = true;
}

void TGerenciadorCTe::vincularViagemRomaneio(int sequencial_romaneio) {
  Q_VerificaFat_NFe_CTe.Close();
  Q_VerificaFat_NFe_CTe.ParamByName("sequencial_romaneio").SetAsInteger(sequencial_romaneio);
  Q_VerificaFat_NFe_CTe.Open();
  if (Q_VerificaFat_NFe_CTe.IsEmpty()) return;
  v_id_viagem_romaneio = Q_VerificaFat_NFe_CTe.FieldByName("ID_CTE_VIAGEM").AsInteger();
  v_sequencial_romaneio_viagem = sequencial_romaneio;
  habilitaEdoc_Nfe_Cte(sequencial_romaneio);
}

void TGerenciadorCTe::Q_RomaneioAfterScroll(data::DataSet& DataSet) {
  const int romaneio = DataSet.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger();
  // Scroll events that stay on the same load list stop here, which spares reopening the queries.
  if (romaneio == form.v_sequencial_romaneio_selecionado) return;
  form.v_sequencial_romaneio_selecionado = romaneio;
  vincularViagemRomaneio(romaneio);
  // The manifests of the load list moved to, where the MDF-e page is attached.
  if (form.fluxosMDFe.selecionar) form.verificaMDFeViagem(romaneio, 0);
}

}  // namespace korva::edoc
