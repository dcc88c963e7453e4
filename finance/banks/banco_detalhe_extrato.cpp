// The "Extrato Bancário" page of the bank editor: the bank's statement history map, each entry
// edited in its own editor.
#include "finance/banks/f_banco.h"
#include "finance/banks/f_banco_detalhe.h"
#include "finance/banks/f_banco_detalhe_extrato_bancario.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/sorting/title_sort.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

const char* const kSqlHistConcBanco =
    "SELECT /*PRG#3467*/ X.ID_HISTOR_CONCILIACAO_EXTRATO, X.CODIGO_BANCO, X.HISTORICO_CORRESPONDENTE,\n"
    "  X.CODIGO_HISTORICO_BANCARIO, HC.DESCRICAO DESC_HIST_CRE, X.CODIGO_HISTORICO_BANCARIO_DEB,\n"
    "  HD.DESCRICAO DESC_HIST_DEB, X.ATUALIZA_EXTRATO, X.FORMA_BUSCA_HIST_BANCARIO\n"
    "FROM korva_fin.historico_conciliacao_extrato X, korva_fin.historico_bancario HC, korva_fin.historico_bancario HD\n"
    "WHERE HC.CODIGO_HISTORICO_BANCARIO (+) = X.CODIGO_HISTORICO_BANCARIO\n"
    "  AND HD.CODIGO_HISTORICO_BANCARIO (+) = X.CODIGO_HISTORICO_BANCARIO_DEB\n"
    "  AND X.CODIGO_BANCO = :CODIGO_BANCO\n"
    "ORDER BY X.HISTORICO_CORRESPONDENTE";

}  // namespace

void TF_Banco_Detalhe::CriaPaginaExtrato() {
  TabExtratoBancario = Add<TTabSheet>("TabExtratoBancario", PageControl1);
  TabExtratoBancario->Caption = "Extrato Bancário";
  TTabSheet* aba = TabExtratoBancario;
  Q_HistConcBanco.Name = "Q_HistConcBanco";
  Q_HistConcBanco.SQL.SetText(kSqlHistConcBanco);
  UpdQ_HistConcBanco.Name = "UpdQ_HistConcBanco";
  UpdQ_HistConcBanco.InsertSQL.SetText(
      "INSERT INTO korva_fin.historico_conciliacao_extrato (ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO, "
      "HISTORICO_CORRESPONDENTE, CODIGO_HISTORICO_BANCARIO, CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO, "
      "FORMA_BUSCA_HIST_BANCARIO) VALUES (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE, "
      ":CODIGO_HISTORICO_BANCARIO, :CODIGO_HISTORICO_BANCARIO_DEB, :ATUALIZA_EXTRATO, :FORMA_BUSCA_HIST_BANCARIO)");
  UpdQ_HistConcBanco.ModifySQL.SetText(
      "UPDATE korva_fin.historico_conciliacao_extrato SET HISTORICO_CORRESPONDENTE = :HISTORICO_CORRESPONDENTE, "
      "CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO, "
      "CODIGO_HISTORICO_BANCARIO_DEB = :CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO = :ATUALIZA_EXTRATO, "
      "FORMA_BUSCA_HIST_BANCARIO = :FORMA_BUSCA_HIST_BANCARIO "
      "WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO");
  UpdQ_HistConcBanco.DeleteSQL.SetText(
      "DELETE FROM korva_fin.historico_conciliacao_extrato "
      "WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO");
  Q_HistConcBanco.SetUpdateObject(&UpdQ_HistConcBanco);
  Q_HistConcBanco.SetCachedUpdates(true);
  Q_HistConcBanco.OnNewRecord = [this](data::DataSet& d) { Q_HistConcBancoNewRecord(d); };
  Q_HistConcBanco.BeforePost = [this](data::DataSet& d) { Q_HistConcBancoBeforePost(d); };
  DS_HistConcBanco.SetDataSet(&Q_HistConcBanco);

  DBGridExtrato = Add<TDBGrid>("DBGridExtrato", aba);
  DBGridExtrato->SetDataSource(&DS_HistConcBanco);
  DBGridExtrato->ReadOnly = true;
  DBGridExtrato->AddColumn("HISTORICO_CORRESPONDENTE", "Descrição Extrato", 200);
  DBGridExtrato->AddColumn("CODIGO_HISTORICO_BANCARIO", "Histórico Crédito", 80);
  DBGridExtrato->AddColumn("DESC_HIST_CRE", "Descrição", 150);
  DBGridExtrato->AddColumn("CODIGO_HISTORICO_BANCARIO_DEB", "Histórico Débito", 80);
  DBGridExtrato->AddColumn("DESC_HIST_DEB", "Descrição", 150);
  DBGridExtrato->OnDblClick = [this](TObject* s) { B_ModificaExtratoClick(s); };
  DBGridExtrato->OnTitleClick = [this](TColumn* column) { OrdenaPorColuna(DBGridExtrato, column); };
  auto botao = [&](const std::string& nome, const char* caption, void (TF_Banco_Detalhe::*clique)(TObject*)) {
    TSpeedButton* b = Add<TSpeedButton>(nome, aba);
    b->Caption = caption;
    b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    return b;
  };
  B_AdicionaExtrato = botao("B_AdicionaExtrato", "&Adiciona", &TF_Banco_Detalhe::B_AdicionaExtratoClick);
  B_ModificaExtrato = botao("B_ModificaExtrato", "&Modifica", &TF_Banco_Detalhe::B_ModificaExtratoClick);
  B_ExcluiExtrato = botao("B_ExcluiExtrato", "&Exclui", &TF_Banco_Detalhe::B_ExcluiExtratoClick);
  PopupExtrato = Add<TPopupMenu>("PopupExtrato");
  AddMenuItem(*this, "AdicionaExtrato1", PopupExtrato, "Adiciona", "Ins")->OnClick = B_AdicionaExtrato->OnClick;
  AddMenuItem(*this, "ModificaExtrato1", PopupExtrato, "Modifica", "Alt+Enter")->OnClick = B_ModificaExtrato->OnClick;
  AddMenuItem(*this, "ExcluiExtrato1", PopupExtrato, "Exclui", "Ctrl+Del")->OnClick = B_ExcluiExtrato->OnClick;
  DBGridExtrato->PopupMenu = PopupExtrato;
}

void TF_Banco_Detalhe::AbreHistoricos() { ReabreCom(Q_HistConcBanco, {{"CODIGO_BANCO", CodigoBanco()}}); }

void TF_Banco_Detalhe::B_AdicionaExtratoClick(TObject* /*Sender*/) {
  GravaEmEdicao();
  extrato_->NovoRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::B_ModificaExtratoClick(TObject* /*Sender*/) {
  GravaEmEdicao();
  if (!Q_HistConcBanco.IsEmpty()) extrato_->AlteraRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::B_ExcluiExtratoClick(TObject* /*Sender*/) {
  GravaEmEdicao();
  if (!Q_HistConcBanco.IsEmpty()) extrato_->ExcluiRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::Q_HistConcBancoNewRecord(data::DataSet& DataSet) {
  DataSet.FieldByName("ID_HISTOR_CONCILIACAO_EXTRATO")
      .SetValue(Variant(ProximoValorSequencia("korva_fin.sq_histor_conciliacao_extrato")));
  DataSet.FieldByName("CODIGO_BANCO").SetValue(CodigoBanco());
  DataSet.FieldByName("ATUALIZA_EXTRATO").SetValue(Variant(1));
  DataSet.FieldByName("FORMA_BUSCA_HIST_BANCARIO").SetValue(Variant(0));
}

void TF_Banco_Detalhe::Q_HistConcBancoBeforePost(data::DataSet& DataSet) {
  if (!Trim(DataSet.FieldByName("HISTORICO_CORRESPONDENTE").AsString()).empty()) return;
  MessageDlg("Campo descrição precisa ser preenchido.", mtInformation, {mbOK});
  Abort();
}

}  // namespace korva::finance
