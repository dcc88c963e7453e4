#include "invoicing/nota_faturada/f_numero_nota.h"

#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "platform/base/format.h"
#include "platform/ui/form_classes.h"

namespace korva {

KORVA_REGISTER_FORM(TF_Numero_Nota);

TF_Numero_Nota::TF_Numero_Nota(TComponent* owner) : TFilter(owner) {
  Caption = "Formulário Inicial";
  Label1 = Add<TLabel>("Label1");
  Label1->Caption = "Número do formulário Inicial:";
  CurrencyEdit1 = Add<TCurrencyEdit>("CurrencyEdit1");
  CurrencyEdit1->DisplayFormat = "0";
  Label1->FocusControl = CurrencyEdit1;
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TF_Numero_Nota::FormShow(TObject* /*Sender*/) {
  CurrencyEdit1->SetValue(F_Nota_Faturada != nullptr ? F_Nota_Faturada->v_numero_aux : 0);
  ok = false;
  if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
}

void TF_Numero_Nota::DevolveNumero() {
  if (F_Nota_Faturada != nullptr) F_Nota_Faturada->v_aux = FormatFloat("0", CurrencyEdit1->Value());
}

void TF_Numero_Nota::B_OKClick(TObject* Sender) {
  TFilter::B_OKClick(Sender);
  DevolveNumero();
  ok = true;
}

void TF_Numero_Nota::B_CancelaClick(TObject* Sender) {
  TFilter::B_CancelaClick(Sender);
  DevolveNumero();
  ok = false;
}

}  // namespace korva
