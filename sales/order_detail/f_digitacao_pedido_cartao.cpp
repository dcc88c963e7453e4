// The card payment link of an order whose collection species is a card paid through the
// checkout: created when the order is closed, before the database validates it. The link charges
// the order's items: an order with no item, or with an item whose price was left empty, is
// refused here with the order items' own messages, and the checkout is not called.
#include "frame/korva_lookups.h"
#include "integrations/card_payment/cielo_checkout.h"
#include "integrations/rest/integracao_registro.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

namespace {

// The stored items of the order, and how many of them have no price.
void ChecaItensDoLink(const Variant& pedido) {
  auto itens = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ COUNT(*) ITENS, NVL(SUM(CASE WHEN NVL(VALOR_UNITARIO, 0) <= 0 THEN 1 ELSE 0 END), 0) "
      "SEM_PRECO FROM korva_ven.item_pedido WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
      {{"SEQUENCIAL_PEDIDO", pedido}});
  if (itens->FieldByName("ITENS").AsInteger() == 0) {
    MessageDlg("Atenção! É Necessário informar os itens do pedido.", mtWarning, TMsgDlgButtons{mbOK});
    Abort();
  }
  if (itens->FieldByName("SEM_PRECO").AsInteger() > 0) {
    MessageDlg("O item está com o valor unitário zerado. Verifique!", mtError, TMsgDlgButtons{mbOK});
    Abort();
  }
}

}  // namespace

bool TF_DigitacaoPedidoDetalhe::GeraSuperLinkCartao() {
  data::Query& pedido = *MainTable;
  if (pedido.State() == data::dsEdit || pedido.State() == data::dsInsert) {
    Grava();
    pedido.Edit();
  }
  Q_EspecieCobranca.Close();
  Q_EspecieCobranca.ParamByName("ID_ESPECIE_COBRANCA").SetValue(pedido.FieldByName("ID_ESPECIE_COBRANCA").AsVariant());
  Q_EspecieCobranca.Open();
  if (Q_EspecieCobranca.FieldByName("TIPO").AsString() != "CT" ||
      Q_EspecieCobranca.FieldByName("TIPO_INTEGRACAO_API").AsInteger() != 1)
    return false;
  ChecaItensDoLink(pedido.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
  try {
    integrations::TCieloCheckout checkout(data::DatabaseByName("Data_Base"));
    std::string retorno;
    const std::string resultado =
        checkout.CriarLinkPagamento(FormatFloat("0", pedido.FieldByName("SEQUENCIAL_PEDIDO").AsFloat()), retorno);
    if (resultado != "OK") throw Exception(integrations::MensagemDoResultado(resultado));
  } catch (const std::exception& erro) {
    throw Exception(std::string("Erro ao comunicar com a Cielo \r") + erro.what());
  }
  return true;
}

}  // namespace korva
