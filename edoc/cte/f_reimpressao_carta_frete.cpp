#include "edoc/cte/f_reimpressao_carta_frete.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

KORVA_REGISTER_FORM_MADE(TF_ReimpressaoCartaFrete, [](TComponent& owner) { return new TF_ReimpressaoCartaFrete(&owner, ""); });

TF_ReimpressaoCartaFrete::TF_ReimpressaoCartaFrete(TComponent* owner, const std::string& numeros) : TForm(owner) {
  Caption = "Reimpressão de Carta frete";
  Height = 150;
  lblMensagem = Add<TLabel>("lblMensagem");
  lblMensagem->Caption = "Carta Frete  Nº [" + numeros + "] já impressa.\rDeseja reimprimir?";
  chkModoRascunho = Add<TCheckBox>("chkModoRascunho");
  chkModoRascunho->Caption = "Modo Rascunho.";
  chkModoRascunho->Width = 300;
  chkModoRascunho->Top = 100;
  chkModoRascunho->Left = 8;
  chkModoRascunho->SetChecked(true);
  btnSim = Add<TButton>("btnSim");
  btnSim->Caption = "&Sim";
  btnSim->ModalResult = mrYes;
  btnSim->Default = true;
  btnNao = Add<TButton>("btnNao");
  btnNao->Caption = "&Não";
  btnNao->ModalResult = mrNo;
  btnNao->Cancel = true;
}

}  // namespace korva::edoc
