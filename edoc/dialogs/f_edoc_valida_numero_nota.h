#pragma once
// TF_eDocValidaNumeroNota ("Formulário de Confirmação"): before notes are printed on paper the
// user types the number of the first note to print, as a check that the right paper sequence is
// loaded. The caller sets v_numero_nota and goes on only when the dialog closes with OK.
#include "frame/dialogs/filter.h"
#include "platform/ui/edits.h"
#include "platform/ui/standard_controls.h"

namespace korva::edoc {

class TF_eDocValidaNumeroNota : public TFilter5 {
  KORVA_COMPONENT(TF_eDocValidaNumeroNota, TFilter5)

 public:
  explicit TF_eDocValidaNumeroNota(TComponent* owner);
  ~TF_eDocValidaNumeroNota() override;

  TGroupBox* GroupBoxNumero;
  TEdit* edtNumero;
  // The number the first note to print has.
  double v_numero_nota = 0;

  void SpeedButton2Click(TObject* Sender) override;
};

extern TF_eDocValidaNumeroNota* F_eDocValidaNumeroNota;

}  // namespace korva::edoc
