#include "invoicing/nota_faturada/f_receituarios.h"

#include "frame/korva_clausula_in.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "invoicing/nota_faturada/receituario_queries.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva {

TF_Receituarios* F_Receituarios = nullptr;

KORVA_REGISTER_FORM(TF_Receituarios);

TF_Receituarios::TF_Receituarios(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Receituarios";
  btSelecionaTodos = AddToolbarButton(*this, ToolBar1, "btSelecionaTodos", "&Selecionar Todos");
  b_imprimir = AddToolbarButton(*this, ToolBar1, "b_imprimir", "&Imprimir");
  PopupMenu1 = Add<TPopupMenu>("PopupMenu1");
  Imprimir1 = AddMenuItem(*this, "Imprimir1", PopupMenu1, "&Imprimir");

  Q_ReceituarioB.Name = "Q_ReceituarioB";
  Q_ReceituarioB.SQL.SetText(nota_faturada::SqlReceituario(1, "N.SEQUENCIAL_NOTA_SAIDA"));
  DS_ReceituarioB.SetDataSet(&Q_ReceituarioB);
  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->Align = alClient;
  DBGrid1->SetDataSource(&DS_ReceituarioB);
  DBGrid1->Options += dgMultiSelect;
  DBGrid1->ReadOnly = true;
  DBGrid1->PopupMenu = PopupMenu1;
  DBGrid1->AddColumn("NUMERO_RECEITA", "Receita", 60);
  DBGrid1->AddColumn("NOTA", "Nota", 120);
  DBGrid1->AddColumn("PRODUTO", "Produto", 200);
  DBGrid1->AddColumn("CLIENTE", "Cliente", 180);
  DBGrid1->AddColumn("PROPRIEDADE", "Propriedade", 180);
  DBGrid1->AddColumn("CULTURA", "Cultura", 100);
  DBGrid1->AddColumn("DIAGNOSTICO", "Diagnóstico", 120);

  btSelecionaTodos->OnClick = [this](TObject* sender) { btSelecionaTodosClick(sender); };
  b_imprimir->OnClick = [this](TObject* sender) { b_imprimirClick(sender); };
  Imprimir1->OnClick = [this](TObject* sender) { b_imprimirClick(sender); };
}

void TF_Receituarios::btSelecionaTodosClick(TObject* /*Sender*/) {
  Q_ReceituarioB.DisableControls();
  try {
    for (Q_ReceituarioB.First(); !Q_ReceituarioB.Eof(); Q_ReceituarioB.Next())
      DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    Q_ReceituarioB.First();
  } catch (...) {
    Q_ReceituarioB.EnableControls();
    throw;
  }
  Q_ReceituarioB.EnableControls();
}

void TF_Receituarios::b_imprimirClick(TObject* /*Sender*/) {
  if (DBGrid1->SelectedRows().Count() == 0 || !DBGrid1->SelectedRows().CurrentRowSelected()) {
    MessageDlg("ATENÇÃO: É necessário selecionar o(s) receituario(s) !", mtInformation, {mbOK});
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    Abort();
  }
  LimpaClausulaIn(0);
  const data::Bookmark atual = Q_ReceituarioB.GetBookmark();
  for (data::Bookmark marcada : DBGrid1->SelectedRows().ItemList()) {
    Q_ReceituarioB.GotoBookmark(marcada);
    InsereClausulaIn(0, Q_ReceituarioB.FieldByName("ID_EMISSAO_RECEITUARIO").Value());
  }
  Q_ReceituarioB.GotoBookmark(atual);
  F_Nota_Faturada->Imprime_Receituario();
}

}  // namespace korva
