#pragma once
// TF_Faturamento_Agrupar_Romaneios ("Agrupar Romaneios"): the load lists the invoicing screen
// chose to group (its Q_AgruparRomaneios, listed under IN-list 14). "&Agrupar" moves their orders
// and outbound notes to the one with the lowest number, in one transaction; each moved order keeps
// its former load list. Nothing can be undone from the system.
#include "frame/bases/detail_grid5.h"
#include "platform/ui/grid_view.h"

namespace korva::invoicing {

class TF_Faturamento;

class TF_Faturamento_Agrupar_Romaneios : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_Faturamento_Agrupar_Romaneios, TF_DetailGrid5)

 public:
  // The grid shows the in-memory table of `faturamento`, the invoicing screen.
  TF_Faturamento_Agrupar_Romaneios(TComponent* owner, TF_Faturamento& faturamento);

  TGridView* viewRomaneio;

  // "&Agrupar".
  void B_GravaClick(TObject* Sender) override;

 private:
  // Moves the orders and notes of IN-list 14's load lists to `destino`.
  void Agrupa(double destino);
  void viewRomaneioCustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style);

  TF_Faturamento& faturamento_;
};

}  // namespace korva::invoicing
