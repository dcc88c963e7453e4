/*
 * Shows a two-line question and hands back a yes or no. ConfirmaValorDivergente creates the form,
 * fills the labels, hides "&Sim" when the caller bars going on, and waits in ShowModal until a
 * button or Enter closes it. Each handler that closes the form sets `confirma` first, and the
 * caller reads it before the form is released.
 */
#include "invoicing/nota_faturada/f_faturamento_mensagem.h"
#include "platform/ui/form_classes.h"

namespace korva {

namespace {

// A line of the message: a row of its own, across the form.
TLabel* Linha(TF_Faturamento_Mensagem& form, const std::string& name) {
  TLabel* label = form.Add<TLabel>(name, form.Panel1);
  label->Align = alTop;
  label->Alignment = taCenter;
  label->WordWrap = true;
  label->Font.Color = clRed;
  label->Font.Style = TFontStyles{fsBold};
  return label;
}

// The answers stand together at the form's foot.
TButton* Botao(TF_Faturamento_Mensagem& form, TPanel& botoes, const std::string& name, const std::string& caption,
               TColor cor) {
  TButton* button = form.Add<TButton>(name, &botoes);
  button->Caption = caption;
  button->Font.Color = cor;
  button->Font.Style = TFontStyles{fsBold};
  return button;
}

}  // namespace

KORVA_REGISTER_FORM(TF_Faturamento_Mensagem);

TF_Faturamento_Mensagem::TF_Faturamento_Mensagem(TComponent* owner) : TForm(owner) {
  BorderStyle = bsNone;
  Position = poScreenCenter;
  Width = 592;
  Height = 146;
  // Lets the form see Enter in FormKeyDown before the focused control does.
  KeyPreview = true;
  Panel1 = Add<TPanel>("Panel1");
  Panel1->Align = alClient;
  Label1 = Linha(*this, "Label1");
  Label2 = Linha(*this, "Label2");
  auto* botoes = Add<TPanel>("pnlBotoes", Panel1);
  botoes->Align = alBottom;
  BitBtn3 = Botao(*this, *botoes, "BitBtn3", "&Sim", clGreen);
  BitBtn2 = Botao(*this, *botoes, "BitBtn2", "&Não", clRed);
  BitBtn3->OnClick = [this](TObject* sender) { BitBtn3Click(sender); };
  BitBtn2->OnClick = [this](TObject* sender) { BitBtn2Click(sender); };
  OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
}

void TF_Faturamento_Mensagem::BitBtn3Click(TObject* /*Sender*/) {
  confirma = true;
  Close();
}

void TF_Faturamento_Mensagem::BitBtn2Click(TObject* /*Sender*/) {
  confirma = false;
  Close();
}

void TF_Faturamento_Mensagem::FormKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  // With "&Sim" on view Enter is left to the focused button; only the locked form takes it as a
  // no.
  if (Key != VK_RETURN || BitBtn3->Visible) return;
  confirma = false;
  Close();
}

bool ConfirmaValorDivergente(TComponent& owner, const std::string& linha1, const std::string& linha2, bool travado) {
  Owned<TF_Faturamento_Mensagem> mensagem(CreateOwned<TF_Faturamento_Mensagem>(owner));
  mensagem->Label1->Caption = linha1;
  mensagem->Label2->Caption = linha2;
  if (travado) {
    mensagem->BitBtn3->Visible = false;
    // Relabelled "&Sair", the red button still runs BitBtn2Click and answers no.
    mensagem->BitBtn2->Caption = "&Sair";
  }
  // `confirma` starts false, so a form closed without a button also answers no.
  mensagem->ShowModal();
  return mensagem->confirma;
}

}  // namespace korva
