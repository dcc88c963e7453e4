// The inbound-invoice detail: the tab "Histórico do Bem" — notes on the assets that received the
// invoice's purchases, each written on its own by the dialog, only for assets to which the
// invoice's items distributed cost.
#include <string>

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_historico_equipamento_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::purchasing {

namespace {

constexpr const char* kSqlInsereHistorico = R"(INSERT INTO korva_mat.HISTORICO_NOTA_EQUIPAMENTO
  (ID_HISTORICO_NOTA_EQUIPAMENTO, ID_BEM, SEQUENCIAL_NOTA_ENTRADA, OBSERVACOES)
VALUES (:ID_HISTORICO_NOTA_EQUIPAMENTO, :ID_BEM, :SEQUENCIAL_NOTA_ENTRADA, :OBSERVACOES))";

constexpr const char* kSqlModificaHistorico = R"(UPDATE korva_mat.HISTORICO_NOTA_EQUIPAMENTO
   SET ID_BEM = :ID_BEM,
       OBSERVACOES = :OBSERVACOES
 WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO)";

constexpr const char* kSqlExcluiHistorico = R"(DELETE FROM korva_mat.HISTORICO_NOTA_EQUIPAMENTO
 WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO)";

constexpr const char* kSqlBemComCusto = R"(SELECT COUNT(*)
  FROM korva_mat.OBJETO_CUSTO_ITEM_ENTRADA O
 WHERE O.ID_BEM = :ID_BEM
   AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

TSpeedButton* Botao(TF_Nota_Entrada_Detalhe_Novo& form, const char* nome, const char* dica) {
  TSpeedButton* botao = form.Add<TSpeedButton>(nome, form.TabSheetEquipamento);
  botao->Hint = dica;
  return botao;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::construirHistoricoEquip() {
  Upd_HistoricoEquip.Name = "Upd_HistoricoEquip";
  Upd_HistoricoEquip.InsertSQL.SetText(kSqlInsereHistorico);
  Upd_HistoricoEquip.ModifySQL.SetText(kSqlModificaHistorico);
  Upd_HistoricoEquip.DeleteSQL.SetText(kSqlExcluiHistorico);
  Q_HistoricoEquip.SetUpdateObject(&Upd_HistoricoEquip);
  Q_HistoricoEquip.AfterInsert = [this](data::DataSet& d) { Q_HistoricoEquipAfterInsert(d); };
  Q_HistoricoEquip.BeforePost = [this](data::DataSet& d) { Q_HistoricoEquipBeforePost(d); };
  b_AdicionaHistorico = Botao(*this, "b_AdicionaHistorico", "Adiciona registro ");
  b_ModificaHist = Botao(*this, "b_ModificaHist", "Modifica registro ");
  b_ExcluiHistorico = Botao(*this, "b_ExcluiHistorico", "Exclui registro ");
  b_AdicionaHistorico->OnClick = [this](TObject* s) { b_AdicionaHistoricoClick(s); };
  b_ModificaHist->OnClick = [this](TObject* s) { b_ModificaHistClick(s); };
  b_ExcluiHistorico->OnClick = [this](TObject* s) { b_ExcluiHistoricoClick(s); };
  PopupMenu9 = Add<TPopupMenu>("PopupMenu9");
  MenuItem6 = AddMenuItem(*this, "MenuItem6", PopupMenu9, "Adiciona");
  MenuItem7 = AddMenuItem(*this, "MenuItem7", PopupMenu9, "Modifica");
  MenuItem8 = AddMenuItem(*this, "MenuItem8", PopupMenu9, "Exclui");
  MenuItem6->ShortCut = TextToShortCut("Ins");
  MenuItem7->ShortCut = TextToShortCut("Enter");
  MenuItem8->ShortCut = TextToShortCut("Ctrl+Del");
  MenuItem6->OnClick = [this](TObject*) { b_AdicionaHistorico->Click(); };
  MenuItem7->OnClick = [this](TObject*) { b_ModificaHist->Click(); };
  MenuItem8->OnClick = [this](TObject*) { b_ExcluiHistorico->Click(); };
  view_HistoricoEquip->PopupMenu = PopupMenu9;
  view_HistoricoEquip->OnDblClick = [this](TObject*) { b_ModificaHist->Click(); };
  historicoEquipForm_ = CreateOwned<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo>(*this, *this);
}

void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaHistoricoClick(TObject* /*Sender*/) {
  if (!b_AdicionaHistorico->Enabled) return;
  GravaCabecalho();
  AbreLista(Q_HistoricoEquip);
  historicoEquipForm_->NovoRegistro(Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe_Novo::b_ModificaHistClick(TObject* /*Sender*/) {
  if (!b_ModificaHist->Enabled || !Q_HistoricoEquip.Active() || Q_HistoricoEquip.IsEmpty()) return;
  historicoEquipForm_->AlteraRegistro(Q_HistoricoEquip);
  AbreLista(Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiHistoricoClick(TObject* /*Sender*/) {
  if (!b_ExcluiHistorico->Enabled || !Q_HistoricoEquip.Active() || Q_HistoricoEquip.IsEmpty()) return;
  historicoEquipForm_->ExcluiRegistro(Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipAfterInsert(data::DataSet& historico) {
  historico.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota());
  historico.FieldByName("ID_HISTORICO_NOTA_EQUIPAMENTO")
      .SetAsFloat(ProximoValorSequencia("korva_mat.sq_historico_nota_equipamento"));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipBeforePost(data::DataSet& historico) {
  const Variant bem = historico.FieldByName("ID_BEM").Value();
  if (bem.IsNullOrEmpty() ||
      ValorSQL(kSqlBemComCusto, {{"ID_BEM", bem}, {"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota())}}).AsInteger() == 0) {
    MessageDlg("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !", mtInformation, {mbOK});
    if (historicoEquipForm_->DBEdit4->CanFocus()) historicoEquipForm_->DBEdit4->SetFocus();
    Abort();
  }
  historico.FieldByName("OBSERVACAO").SetAsString(Copy(historico.FieldByName("OBSERVACOES").AsString(), 1, 40));
}

}  // namespace korva::purchasing
