#pragma once
// TF_Nota_Entrada_Detalhe_Item_Novo ("Detalhes Item Entrada"): the record editor of one item of
// an inbound invoice. It has no data set of its own: it edits the detail's Q_Item_Entrada. The
// detail creates it once, without owner, and frees it. What the detail needs of it now: the
// item's discount edits, whose enabled state follows the invoice's discount, and the rule that
// lets the invoice take a discount only while its items have none.
#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/ui/db_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Item_Novo : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_Item_Novo, TF_DetailGrid2)

 public:
  TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe);
  ~TF_Nota_Entrada_Detalhe_Item_Novo() override;

  TPanel* pnlDesconto;
  TDBEdit* PERCENTUAL_DESCONTO_ITEM;
  TDBEdit* VALOR_DESCONTO_ITEM;

  // Sums the discounts of the invoice's items other than `item` (all when it is 0) plus
  // `descontoItem`: the detail's discount field is enabled (white) only while that sum is 0, else
  // disabled (grey); with `grava` "S" the sum is written into the invoice's DESCONTOS. True when
  // the invoice's discount field stays enabled.
  bool configurarCampoDesconto(double item, double descontoItem, const std::string& grava);

 private:
  TF_Nota_Entrada_Detalhe_Novo& detalhe_;
};

// The item form while the detail exists.
extern TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo;

}  // namespace korva::purchasing
