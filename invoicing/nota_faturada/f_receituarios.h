#pragma once
// TF_Receituarios ("Receituarios"): the agronomic prescriptions issued for the notes of the
// invoiced-notes screen's prescription run; the user picks the ones to print.
#include "frame/forms/global_form.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/menus.h"

namespace korva {

class TF_Receituarios : public TF_Single_Form {
  KORVA_COMPONENT(TF_Receituarios, TF_Single_Form)

 public:
  explicit TF_Receituarios(TComponent* owner);

  TSpeedButton* btSelecionaTodos;
  TSpeedButton* b_imprimir;
  TPopupMenu* PopupMenu1;
  TMenuItem* Imprimir1;
  TDBGrid* DBGrid1;
  // The prescriptions issued for the notes of IN-list key 1.
  data::Query Q_ReceituarioB;
  data::DataSource DS_ReceituarioB;

  void btSelecionaTodosClick(TObject* Sender);
  void b_imprimirClick(TObject* Sender);
};

extern TF_Receituarios* F_Receituarios;

}  // namespace korva
