#pragma once
// TF_Nota_Entrada_Detalhe_OC_Novo ("Notas de Entrada vinculadas ao Item da Ordem de Compra"): the
// inbound invoices that delivered one purchase-order item. Its top panel shows the order item
// (the detail's Q_ItensOrdemCompra); its grid lists the invoices (Q_Notas). View only: new and
// save are hidden.
#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_OC_Novo : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_OC_Novo, TF_DetailGrid5)

 public:
  // `item` is the detail's Q_ItensOrdemCompra data source, the order item shown on top.
  TF_Nota_Entrada_Detalhe_OC_Novo(TComponent* owner, data::DataSource& item);

  TPanel* pnlTopo;
  TLabel* lblMaterial;  // CODIGO_DESCRICAO_MATERIAL
  // The invoices that delivered the order item (parameters ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,
  // CODIGO_MATERIAL), newest invoice number first.
  data::Query Q_Notas;
  data::DataSource DS_Notas;
  TGridView* view_Notas;

  // Opens Q_Notas for the order item current in `item`.
  void AbreNotas(data::DataSet& item);
};

}  // namespace korva::purchasing
