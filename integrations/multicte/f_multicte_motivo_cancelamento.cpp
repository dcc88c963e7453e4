/*
 * Asks the user for a cancellation reason and closes with mrOk only once the text is long enough.
 * The caller shows the dialog modally, checks the result and then reads Motivo() while the dialog
 * still exists. The length check and the caller use the same joined text, so what was measured is
 * what is sent.
 */
#include "integrations/multicte/f_multicte_motivo_cancelamento.h"

#include "frame/forms/toolbar_strip.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::integrations {

// Counts lead bytes only: "não" has 4 bytes and gives 3, while a 4-byte character gives 2.
size_t TamanhoUtf16(const std::string& texto) {
  size_t unidades = 0;
  for (size_t i = 0; i < texto.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    unidades += c >= 0xF0 ? 2 : 1;      // a character beyond the BMP takes a surrogate pair
  }
  return unidades;
}

KORVA_REGISTER_FORM(TF_MultiCTeMotivoCancelamento);

TF_MultiCTeMotivoCancelamento::TF_MultiCTeMotivoCancelamento(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Motivo Cancelamento Carga MultiCTe";
  Width = 655;
  Height = 205;
  B_Confirmar = AddToolbarButton(*this, ToolBar1, "B_Confirmar", "&Confirmar", "Fechar a tela");
  B_Confirmar->OnClick = [this](TObject* sender) { B_ConfirmarClick(sender); };
  lblMotivo = Add<TLabel>("lblMotivo");
  lblMotivo->Caption = "Motivo Cancelamento";
  edtMotivo = Add<TMemo>("edtMotivo");
  edtMotivo->Width = 393;
  edtMotivo->Height = 89;
}

void TF_MultiCTeMotivoCancelamento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // A dialog shown again starts without the earlier reason.
  edtMotivo->Lines.Clear();
}

std::string TF_MultiCTeMotivoCancelamento::Motivo() const {
  std::string texto;
  const std::vector<std::string>& linhas = edtMotivo->Paragraphs();
  for (size_t i = 0; i < linhas.size(); ++i) texto += (i > 0 ? "\r\n" : "") + linhas[i];
  return texto;
}

void TF_MultiCTeMotivoCancelamento::B_ConfirmarClick(TObject* /*Sender*/) {
  // Two lines of 9 letters pass, since the CR LF between them makes 20. A refusal leaves
  // ModalResult alone, so the dialog stays open with its text.
  if (TamanhoUtf16(Motivo()) < 20) {
    MessageDlg("O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres.", mtError, {mbOK}, 0);
    return;
  }
  ModalResult = mrOk;
}

void TF_MultiCTeMotivoCancelamento::B_SairClick(TObject* /*Sender*/) { ModalResult = mrClose; }

}  // namespace korva::integrations
