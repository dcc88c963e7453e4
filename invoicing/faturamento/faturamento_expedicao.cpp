// The invoicing screen's shipping tab (" Expedição "): the clerk types an order's number, sees its
// header and the items shipped by hand with the sold quantity and weight beside the shipped ones,
// records what was shipped item by item (each posted row is written at once), may open the order
// itself, and concludes the order's shipping ("&Concluir Expedição" or F5).
#include "frame/korva_lookups.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_controles.h"
#include "invoicing/faturamento/faturamento_expedicao_queries.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "sales/order_detail/edicao_pedido_faturamento.h"

namespace korva::invoicing {

namespace {

// The odd-line grey is compared with a cell's incoming colour to tell odd lines from even ones, so
// it must equal the grid's own odd-line colour. Rgb puts blue highest: (255, 255, 179) gives
// 0x00B3FFFF.
constexpr TColor kCinzaLinhaImpar = Rgb(244, 244, 244);
constexpr TColor kAmareloLinhaImpar = Rgb(255, 255, 179);
constexpr TColor kAmareloLinhaPar = Rgb(255, 255, 213);

// Binds the text to DS_Pedido, so it follows whichever order Q_Pedido has open and needs no code
// to refresh it.
TDBText* Texto(TF_Faturamento& form, const std::string& name, TWinControl* parent, const std::string& field) {
  TDBText* text = form.Add<TDBText>(name, parent);
  text->SetDataSource(&form.DS_Pedido);
  text->SetDataField(field);
  return text;
}

// `banda` is the position of a band in the order of the AddBand calls: 0 the untitled one, 1
// "Vendido", 2 "Expedido". Columns are locked unless `editavel` is passed.
TGridColumn* Coluna(TF_Faturamento& form, const std::string& name, const std::string& field, const std::string& caption,
                    int banda, bool editavel = false) {
  TGridColumn* column = ColunaGrade(form, form.viewPedidoExpedicao, name, field, caption);
  column->BandIndex = banda;
  column->Editing = editavel;
  return column;
}

// SetFocus raises an error in the VCL when the control can't take the focus, for instance on a
// hidden tab, hence the test.
void Foca(TWinControl* control) {
  if (control->CanFocus()) control->SetFocus();
}

}  // namespace

// Wires the data sets first and builds the controls after them, since the texts and the grid bind
// to DS_Pedido and DS_Item_Pedido. No order is opened here: the tab starts closed and waits for a
// number.
void TF_Faturamento::construirExpedicao() {
  Q_Pedido.Name = "Q_Pedido";
  Q_Pedido.SQL.SetText(kSqlPedidoExpedicao);
  Q_Pedido.AfterScroll = [this](data::DataSet& dataSet) { Q_PedidoAfterScroll(dataSet); };
  DS_Pedido.SetDataSet(&Q_Pedido);
  // Typing can't put the order's header into edit mode; only item rows are changed on this tab.
  DS_Pedido.AutoEdit = false;

  Q_Item_Pedido.Name = "Q_Item_Pedido";
  Q_Item_Pedido.SQL.SetText(kSqlItemPedidoExpedicao);
  Upd_Item_Pedido.Name = "Upd_Item_Pedido";
  Upd_Item_Pedido.ModifySQL.SetText(kSqlUpdItemPedidoExpedicao);
  Q_Item_Pedido.SetUpdateObject(&Upd_Item_Pedido);
  // With cached updates a post stays in memory until ApplyUpdates sends it through
  // Upd_Item_Pedido's ModifySQL. The item query joins several tables, so that statement names the
  // one table to write.
  Q_Item_Pedido.SetCachedUpdates(true);
  Q_Item_Pedido.AfterOpen = [this](data::DataSet& dataSet) { Q_Item_PedidoAfterOpen(dataSet); };
  Q_Item_Pedido.BeforePost = [this](data::DataSet& dataSet) { Q_Item_PedidoBeforePost(dataSet); };
  Q_Item_Pedido.AfterPost = [this](data::DataSet& dataSet) { Q_Item_PedidoAfterPost(dataSet); };
  DS_Item_Pedido.SetDataSet(&Q_Item_Pedido);

  pnlExpedicao = Add<TPanel>("pnlExpedicao", tbsExpedicao);
  Add<TLabel>("lblPedidoExpedicao", pnlExpedicao)->Caption = "Pedido";
  edtPedidoExpedicao = Add<TEdit>("edtPedidoExpedicao", pnlExpedicao);
  edtPedidoExpedicao->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) {
    edtPedidoExpedicaoKeyDown(sender, key, shift);
  };
  btnLocalizaPedidos = Add<TSpeedButton>("btnLocalizaPedidos", pnlExpedicao);
  btnLocalizaPedidos->Hint = "Localizar Pedido";
  btnLocalizaPedidos->OnClick = [this](TObject* sender) { btnLocalizaPedidosClick(sender); };
  Add<TLabel>("lblDataEmissaoExpedicao", pnlExpedicao)->Caption = "Emissão";
  dbtDataEmissaoExpedicao = Texto(*this, "dbtDataEmissaoExpedicao", pnlExpedicao, "DATA_EMISSAO");
  Add<TLabel>("lblCategoriaExpedicao", pnlExpedicao)->Caption = "Categoria";
  dbtCategoriaExpedicao = Texto(*this, "dbtCategoriaExpedicao", pnlExpedicao, "SEQUENCIAL_CATEGORIA_PEDIDO");
  dbtDescricaoCategoriaExpedicao = Texto(*this, "dbtDescricaoCategoriaExpedicao", pnlExpedicao, "DESCRICAO_CATEGORIA");
  Add<TLabel>("lblClienteExpedicao", pnlExpedicao)->Caption = "Cliente";
  dbtClienteExpedicao = Texto(*this, "dbtClienteExpedicao", pnlExpedicao, "CODIGO_CLIENTE");
  dbtNomeClienteExpedicao = Texto(*this, "dbtNomeClienteExpedicao", pnlExpedicao, "NOME_CLIENTE");
  Add<TLabel>("lblRepresentanteExpedicao", pnlExpedicao)->Caption = "Agente Vendas";
  dbtRepresentanteExpedicao = Texto(*this, "dbtRepresentanteExpedicao", pnlExpedicao, "CODIGO_REPRESENTANTE");
  dbtNomeRepresentanteExpedicao =
      Texto(*this, "dbtNomeRepresentanteExpedicao", pnlExpedicao, "RAZAO_SOCIAL_REPRESENTANTE");
  btnEditarPedido = Add<TButton>("btnEditarPedido", pnlExpedicao);
  btnEditarPedido->Caption = "&Editar Pedido";
  btnEditarPedido->OnClick = [this](TObject* sender) { btnEditarPedidoClick(sender); };
  btnConcluirExpedicao = Add<TButton>("btnConcluirExpedicao", pnlExpedicao);
  btnConcluirExpedicao->Caption = "&Concluir Expedição";
  btnConcluirExpedicao->Hint = "Concluir Expedição (F5)";
  btnConcluirExpedicao->OnClick = [this](TObject* sender) { btnConcluirExpedicaoClick(sender); };

  viewPedidoExpedicao = Add<TGridView>("viewPedidoExpedicao", tbsExpedicao);
  viewPedidoExpedicao->SetDataSource(&DS_Item_Pedido);
  viewPedidoExpedicao->KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  // The bands must be added in this order and before the columns, which refer to them by index.
  viewPedidoExpedicao->AddBand("");
  viewPedidoExpedicao->AddBand("Vendido");
  viewPedidoExpedicao->AddBand("Expedido");
  Coluna(*this, "viewPedidoExpedicaoCODIGO_PRODUTO", "CODIGO_PRODUTO", "Produto", 0);
  Coluna(*this, "viewPedidoExpedicaoDESCRICAO", "DESCRICAO", "Descrição", 0);
  Coluna(*this, "viewPedidoExpedicaoQUANTIDADE_UND_PEDIDO", "QUANTIDADE_UND_PEDIDO", "Quantidade", 1);
  Coluna(*this, "viewPedidoExpedicaoQUANTIDADE_PESO_PEDIDO", "QUANTIDADE_PESO_PEDIDO", "Peso", 1);
  viewPedidoExpedicaoQUANTIDADE_EXPEDIDO =
      Coluna(*this, "viewPedidoExpedicaoQUANTIDADE_EXPEDIDO", "QUANTIDADE_EXPEDIDO", "Quantidade", 2, true);
  viewPedidoExpedicaoQUANTIDADE_PESO =
      Coluna(*this, "viewPedidoExpedicaoQUANTIDADE_PESO", "QUANTIDADE_PESO", "Peso", 2, true);
  viewPedidoExpedicao->OnCustomDrawCell = [this](TGridView* sender, const TGridCell& cell, TCellStyle& style) {
    viewPedidoExpedicaoCustomDrawCell(sender, cell, style);
  };
  // Comes last because it disables the two buttons, which must exist by then.
  FechaPedidoExpedicao();
}

// Returns the tab to "no order": the items close before the order they depend on, and both actions
// are disabled until a search succeeds. The typed number stays in the edit.
void TF_Faturamento::FechaPedidoExpedicao() {
  Q_Item_Pedido.Close();
  Q_Pedido.Close();
  btnEditarPedido->Enabled = false;
  btnConcluirExpedicao->Enabled = false;
}

void TF_Faturamento::edtPedidoExpedicaoKeyDown(TObject* Sender, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_RETURN) btnLocalizaPedidosClick(Sender);
}

// Opens the typed order if its state allows shipping. Every refusal leaves the tab closed and ends
// in Abort, so callers such as btnEditarPedidoClick don't go on either; the buttons are enabled
// only after all the checks pass.
void TF_Faturamento::btnLocalizaPedidosClick(TObject* /*Sender*/) {
  // Abort raises a silent exception, so a call to recusa never returns and the lines after it can
  // rely on the check having passed. An empty message refuses without a dialog, as when the clerk
  // answers no.
  const auto recusa = [this](const std::string& mensagem) {
    if (!mensagem.empty()) MessageDlg(mensagem, mtWarning, {mbOK});
    FechaPedidoExpedicao();
    Foca(edtPedidoExpedicao);
    Abort();
  };
  const std::string numero = Trim(edtPedidoExpedicao->Text());
  if (numero.empty()) recusa("Informe o número do pedido!");
  double pedido = 0;
  // Text that isn't a number gets the same answer as an unknown order, without running the query.
  if (!TryStrToFloat(numero, pedido)) recusa("Pedido não encontrado!");

  // Both queries are closed first so that the new parameters take effect on the next Open and no
  // items of the previous order stay on screen.
  Q_Item_Pedido.Close();
  Q_Pedido.Close();
  Q_Pedido.ParamByName("CODIGO_EMPRESA").SetAsFloat(NumeroOuZero(combo_empresas->KeyValue()));
  Q_Pedido.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
  // Opening also brings in the items: reaching the order's record fires Q_PedidoAfterScroll, which
  // opens Q_Item_Pedido.
  Q_Pedido.Open();
  if (Q_Pedido.IsEmpty()) recusa("Pedido não encontrado!");

  const std::string situacao = Q_Pedido.FieldByName("SITUACAO").AsString();
  // An order flagged as shipped can still be changed while its state is 'A', but 'F' gets its own
  // message. One not flagged only needs to be 'A'.
  if (Q_Pedido.FieldByName("EXPEDIDO").AsInteger() == 1) {
    if (situacao == "F") recusa("Pedido já faturado. Nenhuma alteração será permitida.");
    if (situacao != "A") recusa("Pedido deve estar com situação \"Aprovado\".");
    // The question comes up only when the whole order was shipped: 5 items with 5 shipped asks, 5
    // with 3 shipped opens straight away.
    if (Q_Pedido.FieldByName("QUANTIA_ITENS").AsInteger() == Q_Pedido.FieldByName("COUNT_EXPEDIDO").AsInteger() &&
        MessageDlg("Pedido já foi expedido. Deseja alterar os dados de expedição?", mtConfirmation, mbYesNo) != mrYes)
      recusa("");
  } else if (situacao != "A") {
    recusa("Pedido deve estar com situação \"Aprovado\".");
  }
  btnEditarPedido->Enabled = true;
  btnConcluirExpedicao->Enabled = true;
  Foca(viewPedidoExpedicao);
  viewPedidoExpedicao->SetFocusedColumn(viewPedidoExpedicaoQUANTIDADE_EXPEDIDO);
}

// Opens the order for editing and then searches again, since the edit may have changed its items
// or state. The search reads the number still in the edit box, and if it refuses the order the
// focus lines below are not reached.
void TF_Faturamento::btnEditarPedidoClick(TObject* Sender) {
  if (!Q_Pedido.Active() || Q_Pedido.IsEmpty()) return;
  // The order of the current item (the order itself when it has no item shipped by hand).
  const bool comItem = Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty();
  // The item query returns only 'B' items of an order in state 'A', so it can be empty while the
  // order is open; the company then comes from the combo.
  const double codigoEmpresa = comItem ? Q_Item_Pedido.FieldByName("CODIGO_EMPRESA").AsFloat()
                                       : NumeroOuZero(combo_empresas->KeyValue());
  const double pedido = comItem ? Q_Item_Pedido.FieldByName("SEQUENCIAL_PEDIDO").AsFloat()
                                : Q_Pedido.FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
  EditaPedidoFaturamento(this, codigoEmpresa, pedido);
  btnLocalizaPedidosClick(Sender);
  Foca(viewPedidoExpedicao);
  viewPedidoExpedicao->SetFocusedColumn(viewPedidoExpedicaoQUANTIDADE_EXPEDIDO);
}

// The pending row has to be posted before the closing statement: posting sets the item's expedido
// to 0 and concluding sets it to 1, so the other order would reopen that item. If BeforePost
// refuses the row, its Abort ends this method before the question is asked.
void TF_Faturamento::btnConcluirExpedicaoClick(TObject* /*Sender*/) {
  if (!Q_Pedido.Active() || Q_Pedido.IsEmpty()) return;
  // A quantity still being typed is written (and checked) before the shipping is concluded.
  if (Q_Item_Pedido.Active()) Q_Item_Pedido.CheckBrowseMode();
  if (MessageDlg("Deseja concluir a expedição do pedido?", mtConfirmation, mbYesNo) != mrYes) return;
  // One statement, which the session commits at once (no transaction of another routine is
  // committed or rolled back here).
  data::Query conclui;
  conclui.SQL.SetText(kSqlConcluiExpedicao);
  // Read from the open order, not from the edit box, whose text may have changed since the search.
  conclui.ParamByName("SEQUENCIAL_PEDIDO").SetValue(Q_Pedido.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
  conclui.ExecSQL();
  AtualizaSituacaoDataFaturamento();
  AtualizaPainel();
  // The order is closed only after its key was used above; the tab is then ready for the next
  // number.
  FechaPedidoExpedicao();
  edtPedidoExpedicao->Clear();
  Foca(edtPedidoExpedicao);
}

// Paints the two editable columns yellow and keeps the line striping: an odd line arrives in grey
// 244 and gets the darker yellow, any other colour gets the lighter one.
void TF_Faturamento::viewPedidoExpedicaoCustomDrawCell(TGridView* /*Sender*/, const TGridCell& Cell, TCellStyle& Style) {
  Style.Font.Color = clWindowText;
  if (Cell.Column == viewPedidoExpedicaoQUANTIDADE_EXPEDIDO || Cell.Column == viewPedidoExpedicaoQUANTIDADE_PESO)
    Style.Color = Style.Color == kCinzaLinhaImpar ? kAmareloLinhaImpar : kAmareloLinhaPar;
}

// --- data sets ---

void TF_Faturamento::Q_PedidoAfterScroll(data::DataSet& DataSet) {
  // A parameter change needs a closed query, so the items are closed, pointed at the current order
  // and opened again.
  Q_Item_Pedido.Close();
  Q_Item_Pedido.ParamByName("SEQUENCIAL_PEDIDO").SetValue(DataSet.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
  Q_Item_Pedido.Open();
}

void TF_Faturamento::Q_Item_PedidoAfterOpen(data::DataSet& DataSet) {
  for (const char* campo : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_UND_PEDIDO"}) DataSet.FieldByName(campo).DisplayFormat = ",0.00";
  for (const char* campo : {"QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO",
                            "QUANTIDADE_PESO_PEDIDO"})
    DataSet.FieldByName(campo).DisplayFormat = ",0.000";
}

// Checks a row before it is posted. Abort cancels the post and leaves the row in edit, with the
// focus on the column to correct.
void TF_Faturamento::Q_Item_PedidoBeforePost(data::DataSet& DataSet) {
  const auto recusa = [this](const std::string& mensagem, TGridColumn* coluna) {
    MessageDlg(mensagem, mtWarning, {mbOK});
    Foca(viewPedidoExpedicao);
    viewPedidoExpedicao->SetFocusedColumn(coluna);
    Abort();
  };
  const data::Field& quantidade = DataSet.FieldByName("QUANTIDADE_EXPEDIDO");
  // An empty quantity is refused like a negative one, while 0 is accepted.
  if (quantidade.IsNull() || quantidade.AsFloat() < 0)
    recusa("A \"quantidade\" não pode ser menor que zero!", viewPedidoExpedicaoQUANTIDADE_EXPEDIDO);
  const data::Field& peso = DataSet.FieldByName("QUANTIDADE_PESO");
  // Unlike the quantity, the weight may be left empty.
  if (!peso.IsNull() && peso.AsFloat() < 0) recusa("O \"peso\" não pode ser menor zero!", viewPedidoExpedicaoQUANTIDADE_PESO);
}

void TF_Faturamento::Q_Item_PedidoAfterPost(data::DataSet& /*DataSet*/) {
  // ApplyUpdates writes the posted row and CommitUpdates then clears it from the cache. The order
  // matters: if the write fails, the exception skips the second call and the change stays pending.
  Q_Item_Pedido.ApplyUpdates();
  Q_Item_Pedido.CommitUpdates();
}

}  // namespace korva::invoicing
