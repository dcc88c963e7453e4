#pragma once
// TF_DigitacaoPedidoMover ("Mover Pedido"): moves the order list's current order to another
// company of the group the user may use. The order is cancelled in its company and recreated in
// the destination by the database, in one committed block.
#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::sales {

class TF_DigitacaoPedido;

class TF_DigitacaoPedidoMover : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_DigitacaoPedidoMover, TF_Single_Form5)

 public:
  TF_DigitacaoPedidoMover(TComponent* owner, TF_DigitacaoPedido& lista);

  // The companies the user may use other than the order's (CODIGO_EMPRESA_ORIGEM).
  data::Query Q_Empresa{"Data_Base"};
  data::DataSource DS_Empresa;
  TGroupBox* gbPedidoOrigem;  // "Pedido Origem"
  TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
  TLabel *lblEmpresa, *lblPedido, *lblAgente, *lblCliente, *lblCategoria, *lblTotalPedido;
  TLabel* Label7;  // "Empresa Destino"
  TDBLookupComboBox* ComboEmpresa;
  TSpeedButton* B_Confirmar;

  void FormShow(TObject* Sender) override;
  void B_ConfirmarClick(TObject* Sender);

 private:
  TF_DigitacaoPedido& lista_;
};

}  // namespace korva::sales
