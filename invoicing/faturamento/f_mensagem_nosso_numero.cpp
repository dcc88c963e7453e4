/*
 * Builds a notice with two labels: a red, bold message left empty for the caller to fill, and a
 * fixed hint on how to switch the notice off.
 */
#include "invoicing/faturamento/f_mensagem_nosso_numero.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

TF_MensagemNossoNumero* F_MensagemNossoNumero = nullptr;

KORVA_REGISTER_FORM(TF_MensagemNossoNumero);

TF_MensagemNossoNumero::TF_MensagemNossoNumero(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Limite da Faixa de Nosso Número atingido ...";
  B_Sair->Caption = "&Ok";

  lblMensagem = Add<TLabel>("lblMensagem");
  lblMensagem->Alignment = taCenter;
  lblMensagem->WordWrap = true;
  // With AutoSize off the label keeps its own box, and a long message wraps and is centred inside
  // it.
  lblMensagem->AutoSize = false;
  lblMensagem->Font.Color = clRed;
  lblMensagem->Font.Style = {fsBold};

  lblObservacao = Add<TLabel>("lblObservacao");
  lblObservacao->Caption =
      "Observação: Caso não deseje visualizar esta mensagem até que se atualize\r\n"
      "a Faixa de números válidos, acesse o cadastro de Contas Correntes\r\n"
      "e desmarque a opção de \"Exibir aviso de término da faixa\"";
}

}  // namespace korva::invoicing
