// The "Tipos de Códigos de Barra" page of the bank editor: the bank's barcode types, one of them
// its default, each with its field layout, added, changed, deleted (its fields first) and copied.
#include "finance/banks/f_banco.h"
#include "finance/banks/f_banco_detalhe.h"
#include "finance/banks/f_copia_config_boleto.h"
#include "finance/banks/f_tipo_codbar.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/sorting/title_sort.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

const char* const kSqlTipoCodBar =
    "SELECT /*PRG#3467*/ ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO FROM korva_fin.tipo_codbar\n"
    "WHERE CODIGO_BANCO = :CODIGO_BANCO ORDER BY ID_TIPO_CODBAR";



bool Usavel(const TSpeedButton* botao) { return botao->Enabled && botao->Visible; }

}  // namespace

void TF_Banco_Detalhe::CriaPaginaTiposCodBar() {
  TabTiposCodBar = Add<TTabSheet>("TabTiposCodBar", PageControl1);
  TabTiposCodBar->Caption = "Tipos de Códigos de Barra";
  TTabSheet* aba = TabTiposCodBar;
  Q_TipoCodBar.Name = "Q_TipoCodBar";
  Q_TipoCodBar.SQL.SetText(kSqlTipoCodBar);
  UpdQ_TipoCodBar.Name = "UpdQ_TipoCodBar";
  UpdQ_TipoCodBar.InsertSQL.SetText(
      "INSERT INTO korva_fin.tipo_codbar (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) "
      "VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)");
  UpdQ_TipoCodBar.ModifySQL.SetText(
      "UPDATE korva_fin.tipo_codbar SET DESCRICAO = :DESCRICAO, CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO "
      "WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR");
  UpdQ_TipoCodBar.DeleteSQL.SetText("DELETE FROM korva_fin.tipo_codbar WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR");
  Q_TipoCodBar.SetUpdateObject(&UpdQ_TipoCodBar);
  Q_TipoCodBar.SetCachedUpdates(true);
  Q_TipoCodBar.OnNewRecord = [this](data::DataSet& d) { Q_TipoCodBarNewRecord(d); };
  Q_TipoCodBar.BeforePost = [this](data::DataSet& d) { Q_TipoCodBarBeforePost(d); };
  DS_TipoCodBar.SetDataSet(&Q_TipoCodBar);

  DBGridTipoCodBar = Add<TDBGrid>("DBGridTipoCodBar", aba);
  DBGridTipoCodBar->SetDataSource(&DS_TipoCodBar);
  DBGridTipoCodBar->ReadOnly = true;
  DBGridTipoCodBar->AddColumn("ID_TIPO_CODBAR", "Código", 60);
  DBGridTipoCodBar->AddColumn("DESCRICAO", "Descrição", 300);
  // The bank's default type is drawn in blue (white on the selected row).
  DBGridTipoCodBar->OnDrawColumnCell = [this](TObject*, const TRect&, int, TColumn*, TGridDrawState State) {
    if (!Q_TipoCodBar.Active() || Q_TipoCodBar.IsEmpty()) return;
    if (Q_TipoCodBar.FieldByName("CODIGO_BARRA_PADRAO").AsInteger() != 1) return;
    DBGridTipoCodBar->Canvas.Font.Color = State.Contains(gdSelected) ? clWhite : clBlue;
  };
  DBGridTipoCodBar->OnDblClick = [this](TObject* s) { B_ModificaTipoClick(s); };
  DBGridTipoCodBar->OnTitleClick = [this](TColumn* column) { OrdenaPorColuna(DBGridTipoCodBar, column); };
  LabelPadrao = Add<TLabel>("LabelPadrao", aba);
  LabelPadrao->Caption = "Código de Barra Padrão";
  LabelPadrao->Font.Color = clBlue;
  auto botao = [&](const std::string& nome, const char* caption, void (TF_Banco_Detalhe::*clique)(TObject*)) {
    TSpeedButton* b = Add<TSpeedButton>(nome, aba);
    b->Caption = caption;
    b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    return b;
  };
  B_AdicionaTipo = botao("B_AdicionaTipo", "Adiciona", &TF_Banco_Detalhe::B_AdicionaTipoClick);
  B_ModificaTipo = botao("B_ModificaTipo", "Modifica", &TF_Banco_Detalhe::B_ModificaTipoClick);
  B_ExcluiTipo = botao("B_ExcluiTipo", "Exclui", &TF_Banco_Detalhe::B_ExcluiTipoClick);
  B_CopiaTipo = botao("B_CopiaTipo", "&Copia", &TF_Banco_Detalhe::B_CopiaTipoClick);
  PopupTipoCodBar = Add<TPopupMenu>("PopupTipoCodBar");
  AddMenuItem(*this, "AdicionaTipo1", PopupTipoCodBar, "Adiciona", "Ins")->OnClick = B_AdicionaTipo->OnClick;
  AddMenuItem(*this, "ModificaTipo1", PopupTipoCodBar, "Modifica", "Alt+Enter")->OnClick = B_ModificaTipo->OnClick;
  AddMenuItem(*this, "ExcluiTipo1", PopupTipoCodBar, "Exclui", "Ctrl+Del")->OnClick = B_ExcluiTipo->OnClick;
  AddMenuItem(*this, "CopiaTipo1", PopupTipoCodBar, "Cópia", "")->OnClick = B_CopiaTipo->OnClick;
  DBGridTipoCodBar->PopupMenu = PopupTipoCodBar;
}

void TF_Banco_Detalhe::AbreTiposCodBar() { ReabreCom(Q_TipoCodBar, {{"CODIGO_BANCO", CodigoBanco()}}); }

void TF_Banco_Detalhe::B_AdicionaTipoClick(TObject* /*Sender*/) {
  GravaEmEdicao();
  if (Usavel(B_AdicionaTipo)) tipo_->NovoRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::B_ModificaTipoClick(TObject* /*Sender*/) {
  GravaEmEdicao();
  if (Usavel(B_ModificaTipo) && !Q_TipoCodBar.IsEmpty()) tipo_->AlteraRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::B_ExcluiTipoClick(TObject* /*Sender*/) {
  if (!Usavel(B_ExcluiTipo)) return;
  if (Q_TipoCodBar.IsEmpty()) {
    MessageBox("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!", ".:: Advertência ::.",
               MB_ICONWARNING | MB_OK);
    return;
  }
  const Variant id = Q_TipoCodBar.FieldByName("ID_TIPO_CODBAR").Value();
  const Variant campos = ValorSQL("SELECT COUNT(*) FROM korva_fin.config_boleto WHERE ID_TIPO_CODBAR = :id", {{"id", id}});
  if (!campos.IsNullOrEmpty() && campos.AsInteger() > 0) {
    if (MessageBox("Existem registros de campos para esse tipo de CodBar.\nDeseja excluir eles para poder continuar?",
                   ".:: Confirmação ::.", MB_ICONQUESTION | MB_YESNO) != IDYES)
      return;
    ExecutaSQL("DELETE FROM korva_fin.config_boleto WHERE ID_TIPO_CODBAR = :id", {{"id", id}});
  }
  tipo_->ExcluiRegistro(Q_TipoCodBar);
  data::Query& banco = lista_.Q_Banco;
  if (banco.State() == data::dsBrowse) banco.Edit();
}

void TF_Banco_Detalhe::B_CopiaTipoClick(TObject* /*Sender*/) {
  if (Q_TipoCodBar.IsEmpty()) {
    MessageBox("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!", ".:: Advertência ::.",
               MB_ICONWARNING | MB_OK);
    return;
  }
  data::Query& banco = lista_.Q_Banco;
  const Variant id = Q_TipoCodBar.FieldByName("ID_TIPO_CODBAR").Value();
  {
    Owned<TF_Copia_Config_Boleto> copia(CreateForm<TF_Copia_Config_Boleto>());
    copia->codigoBancoOrigem = banco.FieldByName("CODIGO_BANCO").AsFloat();
    copia->idTipoCodBarOrigem = id.AsDouble();
    copia->L_BancoOrigem->Caption =
        FormatFloat("0", copia->codigoBancoOrigem) + " - " + banco.FieldByName("NOME").AsString();
    copia->L_TipoCodBarOrigem->Caption =
        FormatFloat("0", copia->idTipoCodBarOrigem) + " - " + Q_TipoCodBar.FieldByName("DESCRICAO").AsString();
    copia->ShowModal();
  }
  AbreTiposCodBar();
  Q_TipoCodBar.Locate("ID_TIPO_CODBAR", id);
}

void TF_Banco_Detalhe::Q_TipoCodBarNewRecord(data::DataSet& DataSet) {
  DataSet.FieldByName("ID_TIPO_CODBAR").SetValue(Variant(ProximoValorSequencia("korva_fin.sq_tipo_codbar")));
  DataSet.FieldByName("CODIGO_BANCO").SetValue(CodigoBanco());
  DataSet.FieldByName("CODIGO_BARRA_PADRAO").SetValue(Variant(0));
}

void TF_Banco_Detalhe::Q_TipoCodBarBeforePost(data::DataSet& DataSet) {
  if (DataSet.FieldByName("CODIGO_BARRA_PADRAO").AsInteger() != 1) return;
  // One default type per bank.
  const Variant outros = ValorSQL(
      "SELECT COUNT(*) FROM korva_fin.tipo_codbar WHERE CODIGO_BANCO = :banco AND ID_TIPO_CODBAR <> :id "
      "AND CODIGO_BARRA_PADRAO = 1",
      {{"banco", DataSet.FieldByName("CODIGO_BANCO").Value()}, {"id", DataSet.FieldByName("ID_TIPO_CODBAR").Value()}});
  if (outros.AsInteger() > 0) {
    MessageBox("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.",
               ".:: Informação ::.", MB_ICONINFORMATION | MB_OK);
    Abort();
  }
  DataSet.FieldByName("CODIGO_BARRA_PADRAO").SetValue(Variant(1));
}

}  // namespace korva::finance
