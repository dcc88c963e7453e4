// The card payment link of an order whose collection species is a card paid through the
// checkout: created when the order is closed, before the database validates it.
#include "frame/korva_lookups.h"
#include "integrations/card_payment/cielo_checkout.h"
#include "integrations/rest/integracao_registro.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"

namespace korva {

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
