/*
 * Lets the user correct the expedited quantity and weight of an order's items in a grid, without
 * touching boxes. Showing the form, leaving the order field and picking from the search all end in
 * EditPedidoExit, which reopens Q_Item_Pedido for that order. A posted row goes from the grid
 * through the query's cache and Upd_Item to item_pedido. PostaEdicao has to run before the query
 * is closed or the form goes, or a row still being edited would be lost.
 */
#include "sales/expedited_transfer/f_devolucao_exportacao_produtos_manual.h"

#include "frame/search/pesquisa_global2.h"
#include "platform/ui/form_classes.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::sales {

namespace {

// The orders of IN-list set 0, the first one first.
constexpr const char* kPrimeiroPedido =
    "SELECT SEQUENCIAL_PEDIDO FROM korva_ven.PEDIDO\n"
    " WHERE SEQUENCIAL_PEDIDO IN (SELECT numero FROM korva.clausula_in WHERE chave = 0)\n"
    " ORDER BY SEQUENCIAL_PEDIDO";

constexpr const char* kPesquisaPedido =
    "SELECT p.sequencial_pedido \"Pedido\", p.data_emissao \"Data Emissão\", c.razao_social \"Cliente\"\n"
    "  FROM korva_ven.pedido p, korva_fin.cliente c\n"
    " WHERE c.codigo_cliente = p.codigo_cliente\n"
    "   AND p.sequencial_pedido IN (SELECT numero FROM korva.clausula_in WHERE chave = 0)";

constexpr const char* kClientePedido =
    "SELECT c.razao_social FROM korva_ven.pedido p, korva_fin.cliente c\n"
    " WHERE c.codigo_cliente = p.codigo_cliente AND p.sequencial_pedido = :sequencial_pedido";

}  // namespace

KORVA_REGISTER_FORM(TF_DevolucaoExportacaoProdutosManual);

TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual(TComponent* owner)
    : TF_Single_Form(owner) {
  SetName("F_DevolucaoExportacaoProdutosManual");
  Caption = "Exportação dos Produtos Expedidos - Manual";

  TLabel* rotulo = Add<TLabel>("Label1");
  rotulo->Caption = "Pedido";
  EditPedido = Add<TCurrencyEdit>("EditPedido");
  EditPedido->DisplayFormat = "0";
  b_pedido = Add<TSpeedButton>("b_pedido");
  Label4 = Add<TLabel>("Label4");
  Label4->Caption = "-";

  Q_Item_Pedido.Name = "Q_Item_Pedido";
  // SEQUENCIAL_ITEM_PEDIDO has no grid column but must stay in the select: Upd_Item finds the row
  // to write by its old value.
  Q_Item_Pedido.SQL.SetText(
      "SELECT pr.codigo_produto, pr.descricao, ip.sequencial_item_pedido, ip.quantidade_expedido,\n"
      "       ip.quantidade_peso, ip.quantidade_faturar\n"
      "  FROM korva_ven.item_pedido ip, korva_ven.produto pr\n"
      " WHERE pr.sequencial_produto = ip.sequencial_produto\n"
      "   AND ip.sequencial_pedido = :sequencial_pedido\n"
      " ORDER BY pr.codigo_produto");
  // Typing 12.5 as the quantity writes 12.5 to both QUANTIDADE_EXPEDIDO and QUANTIDADE_FATURAR,
  // because the same parameter is bound twice; the weight comes from its own field.
  Upd_Item.Name = "Upd_Item";
  // The quantity to invoice follows the expedited quantity typed.
  Upd_Item.ModifySQL.SetText(
      "UPDATE korva_ven.item_pedido\n"
      "   SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,\n"
      "       QUANTIDADE_PESO = :QUANTIDADE_PESO,\n"
      "       QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO\n"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");
  Q_Item_Pedido.SetUpdateObject(&Upd_Item);
  // The query joins two tables, so edits are held in the cache and reach item_pedido only through
  // the statement of Upd_Item.
  Q_Item_Pedido.SetCachedUpdates(true);
  Q_Item_Pedido.AfterOpen = [](data::DataSet& itens) {
    for (const char* campo : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"}) itens.FieldByName(campo).DisplayFormat = ",0.00";
  };
  // Only the order's own items are typed: a row the grid appends goes at once.
  Q_Item_Pedido.AfterInsert = [](data::DataSet& itens) { itens.Cancel(); };
  // Each row is written as soon as it is posted.
  Q_Item_Pedido.AfterPost = [this](data::DataSet&) {
    // CommitUpdates empties the cache after a successful write, so the next post doesn't send this
    // row again. If ApplyUpdates raises, the commit is skipped and the change stays cached.
    Q_Item_Pedido.ApplyUpdates();
    Q_Item_Pedido.CommitUpdates();
  };
  DS_Item_Pedido.SetDataSet(&Q_Item_Pedido);

  cxGrid1DBTableView1 = Add<TGridView>("cxGrid1DBTableView1");
  cxGrid1DBTableView1->SetDataSource(&DS_Item_Pedido);
  cxGrid1DBTableView1->ShowGroupByBox = false;
  auto coluna = [this](const char* campo, const char* titulo, bool editavel) {
    auto* c = Add<TGridColumn>(std::string("cxGrid1DBTableView1") + campo, cxGrid1DBTableView1);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Editing = editavel;
    return c;
  };
  coluna("CODIGO_PRODUTO", "Código", false);
  coluna("DESCRICAO", "Produto", false);
  coluna("QUANTIDADE_EXPEDIDO", "Quantidade", true);
  coluna("QUANTIDADE_PESO", "Peso", true);

  EditPedido->OnExit = [this](TObject* s) { EditPedidoExit(s); };
  EditPedido->OnKeyDown = [this](TObject*, uint16_t& Key, TShiftState) {
    if (Key == VK_F3) b_pedido->Click();
  };
  b_pedido->OnClick = [this](TObject* s) { b_pedidoClick(s); };
  OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
}

// Posting fires AfterPost, which does the writing. Only dsEdit needs handling, since AfterInsert
// cancels appended rows; the Active test comes first because the query stays closed until an order
// is found.
void TF_DevolucaoExportacaoProdutosManual::PostaEdicao() {
  if (Q_Item_Pedido.Active() && Q_Item_Pedido.State() == data::dsEdit) Q_Item_Pedido.Post();
}

void TF_DevolucaoExportacaoProdutosManual::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  auto pedido = AbreConsulta(kPrimeiroPedido, {});
  // With IN-list set 0 empty the field gets 0, and EditPedidoExit then returns without opening the
  // items.
  EditPedido->SetValue(pedido->IsEmpty() ? 0.0 : pedido->FieldByName("SEQUENCIAL_PEDIDO").AsFloat());
  EditPedidoExit(EditPedido);
}

void TF_DevolucaoExportacaoProdutosManual::EditPedidoExit(TObject* /*Sender*/) {
  // The pending row belongs to the order still open, so it is posted before the query is closed
  // and bound to the new number.
  PostaEdicao();
  const double pedido = EditPedido->Value();
  if (pedido == 0) return;
  auto cliente = AbreConsulta(kClientePedido, {{"sequencial_pedido", Variant(pedido)}});
  if (cliente->IsEmpty()) return;
  Label4->Caption = cliente->FieldByName("RAZAO_SOCIAL").AsString();
  Q_Item_Pedido.Close();
  Q_Item_Pedido.ParamByName("sequencial_pedido").SetAsFloat(pedido);
  Q_Item_Pedido.Open();
}

void TF_DevolucaoExportacaoProdutosManual::b_pedidoClick(TObject* /*Sender*/) {
  if (Visible) EditPedido->SetFocus();
  auto pesquisa = CreateForm<TF_PesquisaGlobal2>();
  const Variant escolhido = pesquisa->Open(kPesquisaPedido, 1, 1, 4, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  EditPedido->SetValue(escolhido.AsDouble());
  // The value was set by code and not typed, so the exit step is run explicitly to load the order.
  EditPedidoExit(EditPedido);
}

// Closing the window straight from a cell would otherwise drop the row being edited.
void TF_DevolucaoExportacaoProdutosManual::FormClose(TObject* /*Sender*/) { PostaEdicao(); }

void ExibeDevolucaoExportacaoProdutosManual() {
  auto tela = CreateForm<TF_DevolucaoExportacaoProdutosManual>();
  tela->ShowModal();
}

}  // namespace korva::sales
