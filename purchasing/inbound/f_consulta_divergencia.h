#pragma once
// The two small dialogs of an inbound invoice's divergences: the list of the divergences still
// open after the server validation (TF_Consulta_Divergencia_Detalhe_Novo, "Detalhes
// Divergências") and the justification typed to settle warnings (TF_Consulta_Divergencia_Baixar,
// "Informe uma Justificativa...").
#include <string>

#include "frame/dialogs/filter.h"
#include "frame/forms/global_form.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/menus.h"

namespace korva::purchasing {

class TF_Consulta_Divergencia_Detalhe_Novo : public TF_Single_Form {
  KORVA_COMPONENT(TF_Consulta_Divergencia_Detalhe_Novo, TF_Single_Form)

 public:
  explicit TF_Consulta_Divergencia_Detalhe_Novo(TComponent* owner);

  // The invoice's divergences not resolved and not yet taken by the purchasing console.
  data::Query Q_Compra;
  data::DataSource DS_Compra;
  TGridView* view_Divergencia;

  void FormShow(TObject* Sender) override;
  // Obligatory divergences in red; the selected row white on dark blue.
  void view_DivergenciaCustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style);
};

class TF_Consulta_Divergencia_Baixar : public TFilter {
  KORVA_COMPONENT(TF_Consulta_Divergencia_Baixar, TFilter)

 public:
  explicit TF_Consulta_Divergencia_Baixar(TComponent* owner);

  TMemo* Memo1;  // the justification, 250 characters at most
  TPopupMenu* PopupCancela;
  TMenuItem* Cancela1;  // "&Cancela", Esc

  // An empty justification is refused; otherwise the dialog ends with the OK result.
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
};

// The list dialog while the inbound-invoice detail lives.
extern TF_Consulta_Divergencia_Detalhe_Novo* F_Consulta_Divergencia_Detalhe_Novo;

}  // namespace korva::purchasing
