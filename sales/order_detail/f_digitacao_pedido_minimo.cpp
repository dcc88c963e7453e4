// The minimum order value of the billing species: an order below the agent's minimum for its
// species is neither saved nor closed; a user leaving such an order either goes on typing or
// drops its items.
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

bool TF_DigitacaoPedidoDetalhe::VerificaPedidoMinimo() {
  qtd_item_expedido = 0;
  exibeMensagem = true;
  if (especie_pagamento_cliente_ != 0) return false;  // the client has its own billing species

  const Variant pedido = Campo("SEQUENCIAL_PEDIDO").AsVariant();
  auto itens = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ NVL(SUM(CASE WHEN EXPEDIDO = 1 AND QUANTIDADE_EXPEDIDO = 0 THEN 1 ELSE 0 END), 0)\n"
      "         QTD_ITEM_EXPEDIDO\n"
      "  FROM korva_ven.item_pedido\n"
      " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
      {{"SEQUENCIAL_PEDIDO", pedido}});
  qtd_item_expedido = itens->FieldByName("QTD_ITEM_EXPEDIDO").AsInteger();
  // The order's value is the item grid's total: cancelled items left out, expedited items at what
  // was expedited.
  const bool semItens = !Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty();
  const double totalPedido = semItens ? 0 : Q_Item_Pedido.FieldByName("VALOR_TOTAL_GERAL_PEDIDO").AsFloat();

  const Variant especie = Campo("ID_ESPECIE_COBRANCA").AsVariant();
  auto minimo = sales::AbreConsulta(
      "SELECT /*PRG# 0263*/ PEDIDO_MINIMO FROM korva_fin.especie_cobranca_repres\n"
      " WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
      {{"ID_ESPECIE_COBRANCA", especie}, {"CODIGO_REPRESENTANTE", Campo("CODIGO_REPRESENTANTE").AsVariant()}});
  if ((minimo->Eof() || semItens) && qtd_item_expedido == 0) return false;

  const double pedidoMinimo = minimo->Eof() ? 0 : minimo->FieldByName("PEDIDO_MINIMO").AsFloat();
  const data::DataSetState estado = MainTable->State();
  if (!minimo->Eof() && pedidoMinimo > totalPedido && qtd_item_expedido == 0 && (GravandoPedido || FechandoPedido)) {
    const std::string mensagem = "O Valor do pedido está abaixo do valor mínimo ( " +
                                 FormatFloat("##,###,##0.00", pedidoMinimo) + " ) para a Espécie Pagamento ( " +
                                 sales::TextoNumero(especie) + " )!";
    if (!sair) {
      MessageDlg(mensagem, mtError, TMsgDlgButtons{mbOK});
      GravandoPedido = permiteFechar = FechandoPedido = false;
      Abort();
    }
    if (MessageDlg(mensagem + "\r" + "Deseja continuar digitando o pedido?", mtError, mbOKCancel) == mrOk) {
      GravandoPedido = sair = permiteFechar = FechandoPedido = false;
      Abort();
    }
    Q_ExcluirPedido.ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido);
    Q_ExcluirPedido.ExecSQL();
    ReabreItens();
    permiteFechar = true;
    FechandoPedido = false;
  } else {
    permiteFechar = true;
    // A user leaving with unsaved changes still gets the question about them: the minimum is
    // met, but nothing was saved here.
    if (sair) return false;
    if (estado == data::dsEdit || estado == data::dsInsert) {
      Grava();
      MainTable->Edit();
    }
  }
  exibeMensagem = false;
  return true;
}

}  // namespace korva
