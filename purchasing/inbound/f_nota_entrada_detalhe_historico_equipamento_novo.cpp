/*
 * Lets the user name an asset by typing its code or picking it from a search, and writes its code,
 * ID and description into the detail's current history row. Both ways end in DBEdit4Exit, which
 * accepts an asset only if the invoice has a cost line for it. The invoice number ties both
 * statements to the same invoice: the search takes it from the detail's main table, the check from
 * the history row.
 */
#include "purchasing/inbound/f_nota_entrada_detalhe_historico_equipamento_novo.h"

#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::purchasing {

namespace {

// Virtual key code of F3, which opens the asset search from the edit.
constexpr Word kF3 = 114;

// The assets with cost lines on the invoice, once per line.
constexpr const char* kSqlPesquisaBem = R"(SELECT B.CODIGO_BEM "Código", B.DESCRICAO "Descrição",
       B.ID_BEM "Código Identificador"
  FROM korva_fis.BEM B
       INNER JOIN korva_mat.OBJETO_CUSTO_ITEM_ENTRADA O ON O.ID_BEM = B.ID_BEM
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND UPPER(B.DESCRICAO) LIKE :WORDSEARCH ESCAPE '\'
 ORDER BY B.DESCRICAO)";

// EXISTS keeps an asset with several cost lines on the invoice down to one row, where the join of
// the search repeats it.
constexpr const char* kSqlBemDaNota = R"(SELECT B.CODIGO_BEM, B.ID_BEM, B.DESCRICAO
  FROM korva_fis.BEM B
 WHERE B.CODIGO_BEM = :CODIGO_BEM
   AND EXISTS (SELECT 1 FROM korva_mat.OBJETO_CUSTO_ITEM_ENTRADA O
                WHERE O.ID_BEM = B.ID_BEM AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA))";

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo, TF_Nota_Entrada_Detalhe_Novo);

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(
    TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
  Caption = "Detalhes Histórico do Equipamento";
  data::DataSource* fonte = &detalhe_.DS_HistoricoEquip;
  Add<TLabel>("Label1")->Caption = "Bem";
  DBEdit4 = Add<TDBEdit>("DBEdit4");
  DBEdit4->SetDataSource(fonte);
  DBEdit4->SetDataField("CODIGO_BEM");
  DBEdit4->TabStop = true;
  b_equipamento = Add<TSpeedButton>("b_equipamento");
  DBText5 = Add<TDBText>("DBText5");
  DBText5->SetDataSource(fonte);
  DBText5->SetDataField("DESCRICAO");
  Add<TLabel>("Label2")->Caption = "Observações";
  DBMemo1 = Add<TDBMemo>("DBMemo1");
  DBMemo1->SetDataSource(fonte);
  DBMemo1->SetDataField("OBSERVACOES");
  // Stops typing at 512 characters; with WantTabs the Tab key writes into the memo instead of
  // leaving it.
  DBMemo1->MaxLength = 512;
  DBMemo1->WantTabs = true;
  DBMemo1->TabStop = true;
  FirstTabField = DBEdit4;
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  DBEdit4->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == kF3) b_equipamento->Click();
  };
  b_equipamento->OnClick = [this](TObject* s) { b_equipamentoClick(s); };
}

// Searches the invoice's assets and passes the chosen code through the same check as a typed one.
void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::b_equipamentoClick(TObject* /*Sender*/) {
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
  // The search form's query is closed before its text is replaced, and the parameter can be set
  // only once the new text names it.
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaBem);
  F_PesquisaGlobal->Query.ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetValue(detalhe_.MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  const Variant escolhido = F_PesquisaGlobal->Open();
  if (escolhido.IsNullOrEmpty()) return;
  data::DataSet& historico = detalhe_.Q_HistoricoEquip;
  // A field can be written only in edit or insert state, so a row merely being shown is switched
  // to edit; a row being inserted stays as it is.
  if (historico.State() == data::dsBrowse) historico.Edit();
  historico.FieldByName("CODIGO_BEM").SetValue(escolhido);
  // Setting the field fires no exit event, so the check is called directly to fill ID_BEM and
  // DESCRICAO.
  DBEdit4Exit(DBEdit4);
}

// Looks up the code in the row and copies the asset's data beside it. It runs each time the field
// is left, changed or not.
void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit4Exit(TObject* /*Sender*/) {
  data::DataSet& historico = detalhe_.Q_HistoricoEquip;
  // An empty asset is looked up as 0.
  const Variant codigo = historico.FieldByName("CODIGO_BEM").IsNull() ? Variant(std::string("0"))
                                                                      : historico.FieldByName("CODIGO_BEM").Value();
  const auto bem = ConsultaSQL(kSqlBemDaNota, {{"CODIGO_BEM", codigo},
                                               {"SEQUENCIAL_NOTA_ENTRADA", historico.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
  // Abort ends the handler here, so the fields below are not taken from an empty result. The row
  // keeps the refused code, and the focus returns to it for correction.
  if (bem->IsEmpty()) {
    MessageDlg("Bem Inválido! Não existe lançamento para o mesmo nesta nota !", mtInformation, {mbOK});
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    Abort();
  }
  // Needed here as well, because the field can be left without typing while the row is still in
  // browse state.
  if (historico.State() == data::dsBrowse) historico.Edit();
  historico.FieldByName("CODIGO_BEM").SetValue(bem->FieldByName("CODIGO_BEM").Value());
  historico.FieldByName("ID_BEM").SetValue(bem->FieldByName("ID_BEM").Value());
  historico.FieldByName("DESCRICAO").SetValue(bem->FieldByName("DESCRICAO").Value());
}

}  // namespace korva::purchasing
