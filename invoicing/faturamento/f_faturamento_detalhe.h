#pragma once
// TF_Faturamento_Detalhe ("Detalhe do Romaneio"): the orders of one load list and of the load
// lists grouped under it, in loading order. Where the company invoices by order (configuration
// forma_faturamento 'P'), an order not invoiced can be sent back to shipping.
#include <string>

#include "frame/forms/global_form.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_grid.h"

namespace korva::invoicing {

class TF_Faturamento_Detalhe : public TF_Single_Form {
  KORVA_COMPONENT(TF_Faturamento_Detalhe, TF_Single_Form)

 public:
  explicit TF_Faturamento_Detalhe(TComponent* owner);

  TSpeedButton* b_continuar_expedicao;  // "&Voltar para Expedição"
  TDBGrid* DBGrid1;
  // The orders of the load list of parameter SEQUENCIAL_ROMANEIO and of its children.
  data::Query Q_Pedido;
  data::DataSource DS_Pedido;
  // Sends an order (parameter SEQUENCIAL_PEDIDO) back to shipping, committed.
  data::Query Q_ContinuarExpedicao;
  std::string v_forma_faturamento;

  void FormShow(TObject* Sender) override;
  void Q_PedidoAfterScroll(data::DataSet& DataSet);
  void b_continuar_expedicaoClick(TObject* Sender);
};

}  // namespace korva::invoicing
