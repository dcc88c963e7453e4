// The order detail's cut actions: the cuts list of the client and the cut of the current item,
// both screens shown modally; the item grid, the weight and the credit position are read again
// when they close, whatever happened in them.
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "sales/order_detail/cortes_produto_sql.h"
#include "sales/order_detail/f_digitacao_pedido_corte_produto.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/order_detail/f_digitacao_pedido_lista_cortes_produtos.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

namespace {

// Shows a form of the cut actions modally and frees it; the detail reads its items, weight and
// credit again afterwards, also after an error.
template <class Form>
void MostraCorte(TF_DigitacaoPedidoDetalhe& detalhe, const std::function<void()>& depois) {
  try {
    Owned<Form> form(CreateOwned<Form>(detalhe));
    form->ShowModal();
  } catch (...) {
    depois();
    throw;
  }
  depois();
}

}  // namespace

void TF_DigitacaoPedidoDetalhe::btnListaCortesProdutosClick(TObject* /*Sender*/) {
  if (!btnListaCortesProdutos->Enabled) return;
  MostraCorte<sales::TF_DigitacaoPedidoListaCortesProdutos>(*this, [this] {
    ReabreItens();
    ReabrePeso();
    AbreCreditoCliente();
  });
}

void TF_DigitacaoPedidoDetalhe::btnCortarProdutoPedidoClick(TObject* /*Sender*/) {
  if (!btnCortarProdutoPedido->Enabled) return;
  // Nothing to cut in an order without items.
  if (!Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty()) return;
  if (!ValidaCorteItemExpedido(Q_Item_Pedido.FieldByName("NOME").AsString(),
                               Q_Item_Pedido.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsFloat()))
    Abort();
  MostraCorte<sales::TF_DigitacaoPedidoCorteProduto>(*this, [this] {
    ReabreItens();
    ReabrePeso();
    AbreCreditoCliente();
  });
}

TF_DigitacaoPedidoDetalhe& TF_DigitacaoPedidoDetalhe::DonoDoDialogo(TComponent* owner) {
  auto* detalhe = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(owner);
  if (detalhe == nullptr) throw Exception("Este diálogo pertence ao detalhe do pedido.");
  return *detalhe;
}

// The product's text comes from the item's own row, whatever name the caller gives.
bool TF_DigitacaoPedidoDetalhe::ValidaCorteItemExpedido(const std::string& /*nomeProduto*/,
                                                        double sequencialItemPedido) {
  auto item = sales::AbreConsulta(sales::kSqlItemEmExpedicao,
                                  {{"SEQUENCIAL_ITEM_PEDIDO", Variant(sequencialItemPedido)}});
  if (item->IsEmpty() || item->FieldByName("LOTES").AsInteger() == 0) return true;
  MessageDlg("ATENÇÃO: O produto " + item->FieldByName("PRODUTO").AsString() +
                 " encontra-se em expedição! Não será possível realizar o corte de produtos.",
             mtInformation, TMsgDlgButtons{mbOK});
  return false;
}

}  // namespace korva
