/*
 * Keeps the default products in one grid, with a button to add and one to delete. Each change is a
 * separate statement run against korva_ven.LIBERACAO_PRECO_PRODUTO, after which Reabre rereads the
 * list, so the grid shows what the table holds rather than a local edit. The list is first read
 * when the form is shown; the constructor only sets up the query and the controls.
 */
#include "sales/price_release/f_liberacao_preco_produto_padrao.h"

#include "frame/forms/toolbar_strip.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

KORVA_REGISTER_FORM(TF_LiberacaoPrecoProdutoPadrao);

TF_LiberacaoPrecoProdutoPadrao::TF_LiberacaoPrecoProdutoPadrao(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Produtos Padrão";
  SetName("F_LiberacaoPrecoProdutoPadrao");
  B_Adiciona = AddToolbarButton(*this, ToolBar1, "B_Adiciona", "&Incluir", "Incluir");
  B_Exclui = AddToolbarButton(*this, ToolBar1, "B_Exclui", "&Excluir", "Excluir");
  B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
  Q_ProdutoPadrao.Name = "Q_ProdutoPadrao";
  // Sorted by the number in the code, not by its text: as text, code 10 would come before code 2.
  // SUBSTR hands at most 50 characters to TO_NUMBER.
  Q_ProdutoPadrao.SQL.SetText(
      "SELECT /*PRG# 6575*/ LP.ID_LIBERACAO_PRECO_PRODUTO, LP.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO\n"
      "  FROM korva_ven.LIBERACAO_PRECO_PRODUTO LP, korva_ven.PRODUTO P\n"
      " WHERE P.SEQUENCIAL_PRODUTO = LP.SEQUENCIAL_PRODUTO\n"
      " ORDER BY TO_NUMBER(SUBSTR(korva.so_numero(P.CODIGO_PRODUTO), 1, 50))");
  DS_ProdutoPadrao.SetDataSet(&Q_ProdutoPadrao);
  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->SetDataSource(&DS_ProdutoPadrao);
  DBGrid1->Options.Exclude(dgEditing);
  DBGrid1->AddColumn("CODIGO_PRODUTO", "Produto");
  DBGrid1->AddColumn("DESCRICAO", "Descrição", 300);
}

void TF_LiberacaoPrecoProdutoPadrao::Reabre() {
  Q_ProdutoPadrao.Close();
  Q_ProdutoPadrao.Open();
}

void TF_LiberacaoPrecoProdutoPadrao::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Reabre();
}

void TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick(TObject* /*Sender*/) {
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa não disponível.");
  // Products already in the list are left out of the search, so they are not offered a second
  // time. An empty answer ends the click without a change.
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 6575*/ P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\"\n"
      "  FROM korva_ven.PRODUTO P\n"
      " WHERE NOT EXISTS (SELECT 1 FROM korva_ven.LIBERACAO_PRECO_PRODUTO LP WHERE LP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)",
      1, 2, 3, pgWordSearch);
  if (codigo.IsNullOrEmpty()) return;
  data::Query inclui("Data_Base");
  // The search gives a product code while the table stores SEQUENCIAL_PRODUTO, so the SELECT
  // translates one into the other; a code matching no product inserts nothing.
  inclui.SQL.SetText(
      "INSERT /*PRG# 6575*/ INTO korva_ven.LIBERACAO_PRECO_PRODUTO (ID_LIBERACAO_PRECO_PRODUTO, SEQUENCIAL_PRODUTO)\n"
      "SELECT korva_ven.SQ_LIBERACAO_PRECO_PRODUTO.NEXTVAL, P.SEQUENCIAL_PRODUTO FROM korva_ven.PRODUTO P\n"
      " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO");
  inclui.ParamByName("CODIGO_PRODUTO").SetValue(Variant(codigo.AsString()));
  inclui.ExecSQL();
  Reabre();
}

void TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick(TObject* /*Sender*/) {
  if (Q_ProdutoPadrao.IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo}) != mrYes) return;
  data::Query exclui("Data_Base");
  exclui.SQL.SetText(
      "DELETE /*PRG# 6575*/ FROM korva_ven.LIBERACAO_PRECO_PRODUTO WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO");
  // Deletes by product rather than by row id, so every row of that product goes.
  exclui.ParamByName("SEQUENCIAL_PRODUTO").SetValue(Q_ProdutoPadrao.FieldByName("SEQUENCIAL_PRODUTO").AsVariant());
  exclui.ExecSQL();
  Reabre();
}

}  // namespace korva
