#pragma once
// TF_Faturamento_Consulta_Pedidos ("Pedidos"): the orders of a load list and of its children,
// shown before invoicing when the configuration invoices through the order list; its "&Faturar"
// runs the invoicing screen's run on the screen's current load list. Nothing is chosen or
// changed in the list.
#include "frame/forms/global_form.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/grid_view.h"

namespace korva::invoicing {

class TF_Faturamento_Consulta_Pedidos : public TF_Single_Form {
  KORVA_COMPONENT(TF_Faturamento_Consulta_Pedidos, TF_Single_Form)

 public:
  explicit TF_Faturamento_Consulta_Pedidos(TComponent* owner);

  // The orders (parameter SEQUENCIAL_ROMANEIO), opened by the caller.
  data::Query Q_Pedidos;
  data::DataSource DS_Pedidos;
  TGridView* DBTVRomaneio;
  TSpeedButton* b_faturar;

  // Invoices the screen's current load list, shows the orders' new situations and closes; a run
  // stopped by its checks leaves the form open with the list unchanged.
  void b_faturarClick(TObject* Sender);
};

}  // namespace korva::invoicing
