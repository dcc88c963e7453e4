// Save, new order, leave and close of the order detail: each save checks the minimum order value
// and the client's purchase-order number and offers to close the order; leaving asks the same
// checks, and a re-invoice order left with an item without price is deleted on the user's word.
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

void TF_DigitacaoPedidoDetalhe::ConstroiGravacao() {
  B_FecharPedido->OnClick = [](TObject*) { throw Exception("Fechamento do pedido não disponível."); };
  // CanClose is passed by reference, so what FormCloseQuery writes into it is the answer to the
  // closing.
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
}

// The purchase-order number is required only when vExigeInfPedidoCompraXML is 1 and the order has
// items. False means there is nothing to object to, and a number that passes also sets
// permiteFechar, which FormCloseQuery reads.
bool TF_DigitacaoPedidoDetalhe::validaPedidoCliente() {
  if (vExigeInfPedidoCompraXML != 1 || Q_Item_Pedido.IsEmpty()) return false;
  const std::string pedidoCliente = Campo("PEDIDO_CLIENTE").IsNull() ? std::string() : Campo("PEDIDO_CLIENTE").AsString();
  // "S/N" counts as no number, just like an empty text: "4512" passes, "S/N" is refused.
  if (!pedidoCliente.empty() && pedidoCliente != "S/N") {
    sair = true;
    permiteFechar = true;
    return false;
  }
  // The flags are reset before the refusal is shown, so the order no longer counts as being saved
  // and permiteFechar does not keep a true from an earlier check.
  GravandoPedido = false;
  sair = false;
  permiteFechar = false;
  sales::Recusa("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!", mtError);
}

// Starts the closing without asking when the order has a SEQUENCIAL_ROMANEIO above 0. FECHADO and
// that number are queried from the database instead of being taken from the form's record.
void TF_DigitacaoPedidoDetalhe::ValidaFecharAutomatico() {
  if (gbAdicionaItensBO->Visible) return;
  auto pedido = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ FECHADO, SEQUENCIAL_ROMANEIO FROM korva_ven.pedido WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
      {{"SEQUENCIAL_PEDIDO", Campo("SEQUENCIAL_PEDIDO").AsVariant()}});
  // The button's caption serves as the open state: configuraEdicaoPedido writes "&Fechar" for an
  // open order and "&Reabrir" for a closed one. Changing the text in one place only would stop
  // this test from matching.
  if (pedido->IsEmpty() || B_FecharPedido->Caption != "&Fechar") return;
  if (pedido->FieldByName("SEQUENCIAL_ROMANEIO").AsFloat() <= 0) return;
  // The closing starts with the record in edit state, as fields cannot be written in browse state.
  if (MainTable->State() == data::dsBrowse) MainTable->Edit();
  B_FecharPedido->Click();
}

void TF_DigitacaoPedidoDetalhe::FechaPedido() {
  // Gives a readable message instead of calling an empty callback.
  if (!FechaPedidoConfirmado) throw Exception("Fechamento do pedido não disponível.");
  FechaPedidoConfirmado();
}

// Asks only for orders without a SEQUENCIAL_ROMANEIO; those with one are left to
// ValidaFecharAutomatico, which the callers run just before. A column absent from the record
// counts as no number.
void TF_DigitacaoPedidoDetalhe::OfereceFechamento() {
  data::Field* romaneio = MainTable->FindField("SEQUENCIAL_ROMANEIO");
  if (romaneio != nullptr && !romaneio->IsNull()) return;
  if (MessageDlg("Fechar o pedido?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo}) != mrYes) return;
  // The card payment link and the closing of the order belong to the order's closing.
  FechaPedido();
}

// The inherited save comes last, so an exception from a check or from the closing leaves before
// it. GravandoPedido is true while these steps run.
void TF_DigitacaoPedidoDetalhe::B_GravaClick(TObject* Sender) {
  PostaDistribuicaoRede();
  GravandoPedido = true;
  VerificaPedidoMinimo();
  validaPedidoCliente();
  ValidaFecharAutomatico();
  OfereceFechamento();
  TF_DetailGrid5::B_GravaClick(Sender);
  GravandoPedido = false;
}

void TF_DigitacaoPedidoDetalhe::B_NovoClick(TObject* Sender) {
  // ReaplicaTravasAbertura locks agent and client while an existing order is edited; a new order
  // needs both again.
  for (TWinControl* c : {static_cast<TWinControl*>(DBEdit1), static_cast<TWinControl*>(DBEdit4)}) Habilita(c, true);
  b_representante->Enabled = true;
  B_Cliente->Enabled = true;
  GravandoPedido = true;
  VerificaPedidoMinimo();
  validaPedidoCliente();
  Lista.altera = false;
  sales::TentaFocar(vFiltro_digitacao_pedido != "R" ? static_cast<TWinControl*>(dbEquipeVenda) : DBEdit1);
  // False for an order that already has items, and only while the inherited step creates the new
  // record; it returns to true right after.
  realiza_consulta = Q_Item_Pedido.IsEmpty();
  ValidaFecharAutomatico();
  OfereceFechamento();
  TF_DetailGrid5::B_NovoClick(Sender);
  realiza_consulta = true;
  GravandoPedido = false;
  Lista.novo = true;
  Lista.altera = false;
  // The flag belongs to the previous order, so the new one starts without it.
  vExecutouAtualizacaoLimiteCredCliente = false;
}

void TF_DigitacaoPedidoDetalhe::B_SairClick(TObject* Sender) {
  GravandoPedido = false;
  sair = true;
  TF_DetailGrid5::B_SairClick(Sender);
}

// Decides whether the form may close. A closed order depends on permiteFechar alone; an open one
// goes through the minimum value and purchase-order checks, and then the price check for origin
// "BO".
void TF_DigitacaoPedidoDetalhe::FormCloseQuery(TObject* /*Sender*/, bool& CanClose) {
  PostaDistribuicaoRede();
  sair = true;
  GravandoPedido = true;
  data::Field* fechado = MainTable != nullptr ? MainTable->FindField("FECHADO") : nullptr;
  if (fechado != nullptr && fechado->AsInteger() == 1) {
    CanClose = permiteFechar;
    return;
  }
  try {
    if (VerificaPedidoMinimo()) {
      CanClose = permiteFechar;
      return;
    }
    if (validaPedidoCliente()) {
      CanClose = permiteFechar;
      return;
    }
  } catch (const EAbort&) {
    // A check that aborts keeps the form open. Only EAbort is absorbed here; other exceptions go
    // on to the caller.
    CanClose = false;
    return;
  }
  if (Lista.origem == "BO" && !Q_Item_Pedido.IsEmpty()) {
    // The price test below reads stored rows, so an item still being typed is discarded first.
    if (Q_Item_Pedido.State() != data::dsBrowse) Q_Item_Pedido.Cancel();
    const bool semPreco = sales::ExisteRegistro(
        "SELECT /*PRG# 270*/ 1 FROM korva_ven.item_pedido\n"
        " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND NVL(VALOR_UNITARIO, 0) <= 0",
        {{"SEQUENCIAL_PEDIDO", Campo("SEQUENCIAL_PEDIDO").AsVariant()}});
    // A null price counts as 0: items at null or 0 match, an item at 0.01 does not.
    if (semPreco) {
      if (MessageDlg("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja "
                     "continuar?",
                     mtConfirmation, TMsgDlgButtons{mbYes, mbNo}) != mrYes) {
        CanClose = false;
        return;
      }
      data::Query exclui("Data_Base");
      // Children go before the order so that no row is left pointing to a deleted one. The block
      // commits by itself, so the deletion cannot be rolled back afterwards; if one DELETE fails,
      // the COMMIT is not reached.
      exclui.SQL.SetText(
          "BEGIN\n"
          "  DELETE /*PRG# 8339*/ FROM korva_ven.boletim_pedido_refaturado WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
          "  DELETE FROM korva_ven.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
          "  DELETE FROM korva_ven.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
          "  COMMIT;\n"
          "END;");
      exclui.ParamByName("SEQUENCIAL_PEDIDO").SetValue(Campo("SEQUENCIAL_PEDIDO").AsVariant());
      exclui.ExecSQL();
    }
  }
  CanClose = true;
}

void TF_DigitacaoPedidoDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  if (exibeMensagem) TF_DetailGrid5::FormClose(Sender, Action);
  ValidaFecharAutomatico();
  sair = true;
  // Releases the agent and client controls again, which an existing order keeps locked.
  if (Lista.origem == "CA") {
    for (TWinControl* c : {static_cast<TWinControl*>(DBEdit1), static_cast<TWinControl*>(DBEdit4)}) Habilita(c, true);
    b_representante->Enabled = true;
    B_Cliente->Enabled = true;
  }
}

void TF_DigitacaoPedidoDetalhe::PageControl1Change(TObject* /*Sender*/) {
  sales::TentaFocar(PageControl1);
  // A missing column is treated like a null date, as not invoiced; once there is an invoicing
  // date, both memos are disabled.
  const bool semFaturamento = MainTable->FindField("DATA_FATURAMENTO") == nullptr || Campo("DATA_FATURAMENTO").IsNull();
  DBMemo5->Enabled = semFaturamento;
  DBMemo2->Enabled = semFaturamento;
  // These two pages get their columns or data when they are shown, so each visit to the tab loads
  // them anew.
  if (PageControl1->ActivePage() == Tab_DistribuicaoRede) montaColunasDistribuicaoRede();
  if (PageControl1->ActivePage() == Tab_Comissao) AbreItemComissao();
}

}  // namespace korva
