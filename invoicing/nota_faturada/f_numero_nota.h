#pragma once
// TF_Numero_Nota ("Formulário Inicial"): the first paper-form number of a note print, when the
// installation numbers its forms by hand. It shows the number the print proposes
// (F_Nota_Faturada.v_numero_aux); OK and Cancel both hand the typed number back as text in
// F_Nota_Faturada.v_aux, and `ok` says which one the user pressed.
#include "frame/dialogs/filter.h"
#include "platform/ui/edits.h"

namespace korva {

class TF_Numero_Nota : public TFilter {
  KORVA_COMPONENT(TF_Numero_Nota, TFilter)

 public:
  explicit TF_Numero_Nota(TComponent* owner);

  TLabel* Label1;
  TCurrencyEdit* CurrencyEdit1;
  bool ok = false;

  void FormShow(TObject* Sender);
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;

 private:
  void DevolveNumero();
};

}  // namespace korva
