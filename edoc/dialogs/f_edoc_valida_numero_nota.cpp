#include "edoc/dialogs/f_edoc_valida_numero_nota.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

TF_eDocValidaNumeroNota* F_eDocValidaNumeroNota = nullptr;

KORVA_REGISTER_FORM(TF_eDocValidaNumeroNota);

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(TComponent* owner) : TFilter5(owner) {
  F_eDocValidaNumeroNota = this;
  Caption = "Formulário de Confirmação";
  GroupBoxNumero = Add<TGroupBox>("GroupBoxNumero");
  GroupBoxNumero->Caption = "Informe o Número da Nota";
  Add<TLabel>("lblNumero", GroupBoxNumero)->Caption = "Número";
  edtNumero = Add<TEdit>("edtNumero", GroupBoxNumero);
}

TF_eDocValidaNumeroNota::~TF_eDocValidaNumeroNota() {
  if (F_eDocValidaNumeroNota == this) F_eDocValidaNumeroNota = nullptr;
}

void TF_eDocValidaNumeroNota::SpeedButton2Click(TObject* Sender) {
  const std::string texto = Trim(edtNumero->Text());
  if (texto.empty()) {
    MessageDlg("É necessário informar o número da Nota!", mtError, {mbOK});
    if (edtNumero->CanFocus()) SetActiveControl(edtNumero);
    Abort();
  }
  // Numbers are compared as values: 000123 is 123. A text that is not a number is the
  // conversion error of the error handler.
  if (StrToFloat(texto) != v_numero_nota) {
    MessageDlg("O Número de Documento informado (" + edtNumero->Text() +
                   ") não corresponde com a Sequencia correta de Numeração das Notas (" +
                   FormatFloat("0", v_numero_nota) + "). Por favor, verifique!",
               mtError, {mbOK});
    Abort();
  }
  TFilter5::SpeedButton2Click(Sender);
}

}  // namespace korva::edoc
