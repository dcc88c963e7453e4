#pragma once
// TF_Notas_Destinadas_Mde ("Manifestação do Destinatário"): the event the recipient declares for
// the received documents chosen in the inbound-invoice browser, with its justification, its date
// and its time zone, which the event carries as the clerk gave them.
#include "frame/dialogs/filter.h"
#include "platform/base/datetime.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

// The events of the combo in their order: awareness, confirmation, unawareness, operation not
// performed and, for a CT-e only, disagreement.
enum EventoManifesto { emConhecimento = 0, emConfirmacao = 1, emDesconhecimento = 2, emNaoRealizada = 3, emDesacordo = 4 };

class TF_Notas_Destinadas_Mde : public TFilter5 {
  KORVA_COMPONENT(TF_Notas_Destinadas_Mde, TFilter5)

 public:
  explicit TF_Notas_Destinadas_Mde(TComponent* owner);

  TLabel* lblChaves;
  TMemo* Memo1;  // the keys, one a line
  TLabel* lblDataEvento;
  TDateEdit* cxDataEvento;
  TLabel* lblEvento;
  TComboBox* ComboBox1;
  TLabel* lblJustificativa;
  TMemo* Memo2;
  TLabel* lblFuso;
  TEdit* edFuso;

  void FormCreate(TObject* Sender);

  // The event code the package records for the chosen event ('2' awareness, '1' confirmation and
  // disagreement, '3' unawareness, '4' operation not performed).
  std::string CodigoEvento() const;
  // The event's date and time: the day of "Data Evento" at the time of day the dialog was opened.
  TDateTime DataHoraEvento() const;
  // The justification as it is sent: the memo's text without the blanks at its ends.
  std::string Justificativa() const;
  // Why the chosen event's justification cannot be sent as the layout takes it (the operation not
  // performed and the disagreement need 15 to 255 characters, the unawareness none or 15 to 255);
  // "" when it can.
  std::string RecusaDaJustificativa() const;

 private:
  TDateTime aberto_ = 0;
};

}  // namespace korva::purchasing
