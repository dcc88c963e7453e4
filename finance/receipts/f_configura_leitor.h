#pragma once
// TF_Configura_Leitor ("Configuração do Leitor"): the settings of a reader's serial port (port,
// speed, data bits, parity, stop bits, flow control), changed in place on OK.
#include "frame/dialogs/filter.h"
#include "platform/os/serial_port.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace korva::finance {

class TF_Configura_Leitor : public TFilter {
  KORVA_COMPONENT(TF_Configura_Leitor, TFilter)

 public:
  TF_Configura_Leitor(TComponent* owner, os::SerialSettings& settings);

  TEdit* EditPorta;
  TComboBox* ComboVelocidade;
  TComboBox* ComboBitsDados;
  TComboBox* ComboParidade;
  TComboBox* ComboBitsParada;
  TComboBox* ComboFluxo;

  void B_OKClick(TObject* Sender) override;

 private:
  os::SerialSettings& settings_;
};

}  // namespace korva::finance
