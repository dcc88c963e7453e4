// What the order's header record asks of the detail around a header save: the export page and
// its port, the price table locked once saved, the "Data Entrega" box and the focus afterwards.
#include "platform/base/exceptions.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

bool TF_DigitacaoPedidoDetalhe::ExportacaoComItens() const {
  return Tab_Exp->TabVisible && Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty();
}

void TF_DigitacaoPedidoDetalhe::PedePortoExportacao() {
  PageControl1->SelectPage(Tab_Exp);
  sales::TentaFocar(DBEdit14);
}

void TF_DigitacaoPedidoDetalhe::BloqueiaTabelaPreco() {
  DBEdit5->Enabled = false;
  DBEdit5->Color = clBtnFace;
  B_TabelaPreco->Enabled = false;
}

bool TF_DigitacaoPedidoDetalhe::DataEntregaMarcada() const { return CheckBox1->Checked(); }

void TF_DigitacaoPedidoDetalhe::FocaAgente() {
  // The header was just posted: a control whose exit would write into it refuses to be left, and
  // then the focus simply stays where it is; the agent edit that has it keeps it.
  if (ActiveControl() == DBEdit1) return;
  for (TWinControl* controle : {static_cast<TWinControl*>(DBEdit1), static_cast<TWinControl*>(dbEquipeVenda),
                                static_cast<TWinControl*>(Panel_AgenteCliente), static_cast<TWinControl*>(PageControl1)}) {
    try {
      if (sales::TentaFocar(controle)) return;
    } catch (const Exception&) {
      return;
    }
  }
}

}  // namespace korva
