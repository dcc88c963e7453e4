#include "sales/order_dialogs/f_digitacao_pedido_cancelamento.h"

#include "frame/korva_lookups.h"
#include "integrations/card_payment/cielo_checkout.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::sales {

KORVA_REGISTER_FORM(TF_DigitacaoPedidoCancelamento);

TF_DigitacaoPedidoCancelamento::TF_DigitacaoPedidoCancelamento(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Motivo Cancelamento Pedido";
  SetName("F_DigitacaoPedidoCancelamento");

  Q_Motivo.Name = "Q_Motivo";
  Q_Motivo.SQL.SetText(
      "SELECT SEQUENCIAL_MOTIVO, DESCRICAO FROM korva_VEN.MOTIVO_CANCELAMENTO WHERE SEQUENCIAL_MOTIVO <> 1\n"
      "UNION ALL\n"
      "SELECT 0, ' ' FROM DUAL\n"
      " ORDER BY 1");
  DS_Motivo.SetDataSet(&Q_Motivo);

  Q_Pedido.Name = "Q_Pedido";
  Q_Pedido.SQL.SetText(
      "SELECT P.ID_LINK, P.ORDER_NUMBER_LINK, EC.TIPO, EC.TIPO_INTEGRACAO_API\n"
      "  FROM korva_VEN.PEDIDO P, korva_FIN.ESPECIE_COBRANCA EC\n"
      " WHERE EC.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");

  Label1 = Add<TLabel>("Label1");
  Label1->Caption = "Motivo";
  cmbMotivo = Add<TDBLookupComboBox>("cmbMotivo");
  cmbMotivo->ListSource = &DS_Motivo;
  cmbMotivo->KeyField = "SEQUENCIAL_MOTIVO";
  cmbMotivo->ListField = "DESCRICAO";
  btnConfirmar = Add<TSpeedButton>("btnConfirmar", Panel_ToolBar);
  btnConfirmar->Caption = "&Confirmar";
  btnConfirmar->OnClick = [this](TObject* s) { btnConfirmarClick(s); };
}

void TF_DigitacaoPedidoCancelamento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Q_Motivo.Close();
  Q_Motivo.Open();
  cmbMotivo->SetKeyValue(Variant(0));
}

void TF_DigitacaoPedidoCancelamento::btnConfirmarClick(TObject* /*Sender*/) {
  const Variant motivo = cmbMotivo->KeyValue();
  if (motivo.IsNullOrEmpty() || motivo.AsDouble() == 0) {
    MessageDlg("É Necessário Informar o Motivo de Cancelamento!", mtWarning, {mbOK});
    return;
  }
  if (cancelaPagamentoCartao(FormatFloat("0", pedido))) {
    data::Query cancela("Data_Base");
    cancela.SQL.SetText(
        "BEGIN\n"
        "  korva_ven.pkg_pedido.cancelar(p_sequencial_pedido => :sequencial_pedido, p_data => :data,\n"
        "                                p_sequencial_motivo => :sequencial_motivo);\n"
        "  COMMIT;\n"
        "END;");
    cancela.ParamByName("sequencial_pedido").SetAsFloat(pedido);
    cancela.ParamByName("data").SetAsDateTime(DataServidor());
    cancela.ParamByName("sequencial_motivo").SetValue(motivo);
    cancela.ExecSQL();
  }
  Close();
}

bool TF_DigitacaoPedidoCancelamento::cancelaPagamentoCartao(const std::string& sequencialPedido) {
  Q_Pedido.Close();
  Q_Pedido.ParamByName("SEQUENCIAL_PEDIDO").SetAsString(sequencialPedido);
  Q_Pedido.Open();
  if (Q_Pedido.FieldByName("TIPO").AsString() != "CT") return true;
  if (Q_Pedido.FieldByName("ID_LINK").AsString().empty()) return true;
  // A card link outside the checkout integration cannot be undone here: the order is left as it
  // is, and the user is told so.
  if (Q_Pedido.FieldByName("TIPO_INTEGRACAO_API").AsInteger() != 1) {
    MessageDlg("O pagamento por cartão deste pedido não é do Checkout Cielo e não pode ser desfeito. "
               "O pedido não foi cancelado.",
               mtWarning, {mbOK});
    return false;
  }

  data::Database& principal = data::DatabaseByName("Data_Base");
  std::string retorno;
  std::string orderNumber = Q_Pedido.FieldByName("ORDER_NUMBER_LINK").AsString();
  if (orderNumber.empty()) {
    try {
      integrations::TCieloCheckout checkout(principal);
      if (checkout.ConsultarPagamentoIDLink(sequencialPedido, retorno) == "OK")
        orderNumber = integrations::getCamposJsonString(retorno, "orderNumber");
    } catch (const std::exception& erro) {
      throw Exception(std::string("Erro cancelamento Cielo (ConsultarPagamentoIDLink) \r") + erro.what());
    }
  }
  if (!orderNumber.empty()) {
    try {
      integrations::TCieloCheckout checkout(principal);
      checkout.CancelarTransacao(sequencialPedido, retorno);
    } catch (const std::exception& erro) {
      throw Exception(std::string("Erro cancelamento Cielo (CancelarTransacao) \r") + erro.what());
    }
  }
  try {
    integrations::TCieloCheckout checkout(principal);
    checkout.ExcluirLinkPagamento(sequencialPedido, retorno);
  } catch (const std::exception& erro) {
    throw Exception(std::string("Erro cancelamento Cielo(ExcluirLinkPagamento) \r") + erro.what());
  }
  return true;
}

}  // namespace korva::sales
