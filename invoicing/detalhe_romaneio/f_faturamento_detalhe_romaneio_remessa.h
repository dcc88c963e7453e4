#pragma once
// TF_Faturamento_Detalhe_Romaneio_Remessa ("Detalhes Pedidos Remessa Armazenagem"): the boxes the
// storage return file's import gave the load list's orders, grouped by order and product, with
// the weights and units over all of them. Nothing can be edited.
#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/grid_view.h"

namespace korva::invoicing {

class TF_Faturamento_Detalhe_Romaneio_Remessa : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_Faturamento_Detalhe_Romaneio_Remessa, TF_Single_Form5)

 public:
  explicit TF_Faturamento_Detalhe_Romaneio_Remessa(TComponent* owner);

  // The load list; set before the dialog is shown.
  double FSequencialRomaneio = 0;

  TGridView* viewCaixas;
  TDBText* DBText_PesoTotal;            // PESO_TOTAL
  TDBText* DBText_QuantidadeUnidade;    // QUANTIDADE_UNIDADE
  TDBText* DBText_MediaPesoUnidade;     // MEDIA_PESO_UNIDADE
  data::Query Q_Caixas;
  data::DataSource DS_Caixas;

  void FormShow(TObject* Sender) override;
};

}  // namespace korva::invoicing
