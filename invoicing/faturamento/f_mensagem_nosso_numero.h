#pragma once
// TF_MensagemNossoNumero ("Limite da Faixa de Nosso Número atingido ..."): tells the user that the
// nosso-número range of a bank or bank account is used up or nearly so. It has no behaviour of
// its own: the caller sets the message and the account and shows it modally.
#include "frame/forms/global_form5.h"
#include "platform/base/variant.h"

namespace korva::invoicing {

class TF_MensagemNossoNumero : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_MensagemNossoNumero, TF_Single_Form5)

 public:
  explicit TF_MensagemNossoNumero(TComponent* owner);

  TLabel* lblMensagem;
  TLabel* lblObservacao;
  // The account the message is about.
  Variant SeqNumeroConta;
};

// The form while it is shown.
extern TF_MensagemNossoNumero* F_MensagemNossoNumero;

}  // namespace korva::invoicing
