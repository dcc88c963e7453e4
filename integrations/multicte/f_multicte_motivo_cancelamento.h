#pragma once
// TF_MultiCTeMotivoCancelamento ("Motivo Cancelamento Carga MultiCTe"): the reason the user gives
// for withdrawing a load from the transport-management service; at least 20 characters.
#include <string>

#include "frame/forms/global_form5.h"
#include "platform/ui/edits.h"
#include "platform/ui/standard_controls.h"

namespace korva::integrations {

class TF_MultiCTeMotivoCancelamento : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_MultiCTeMotivoCancelamento, TF_Single_Form5)

 public:
  explicit TF_MultiCTeMotivoCancelamento(TComponent* owner);

  TLabel* lblMotivo;
  TMemo* edtMotivo;
  TSpeedButton* B_Confirmar;

  void FormShow(TObject* Sender) override;
  // Accepts a reason of 20 characters or more (a line break counts two).
  void B_ConfirmarClick(TObject* Sender);
  // Leaves without a reason.
  void B_SairClick(TObject* Sender) override;
  // The reason as typed, lines separated by CR LF.
  std::string Motivo() const;
};

// Length of a UTF-8 text in UTF-16 code units.
size_t TamanhoUtf16(const std::string& texto);

}  // namespace korva::integrations
