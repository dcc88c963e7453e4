#include "platform/ui/form_classes.h"

#include "platform/ui/standard_controls.h"
#include "sales/order_detail/f_motivo_sintegra.h"

namespace korva {

TF_MotivoSintegra* F_MotivoSintegra = nullptr;

KORVA_REGISTER_FORM(TF_MotivoSintegra);

TF_MotivoSintegra::TF_MotivoSintegra(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Motivo para Liberação do Pedido";
  SetName("F_MotivoSintegra");
  B_Sair->Caption = "&Ok";
  B_Sair->Hint = "Ok e Fechar a tela";
  B_Cancelar = AddToolbarButton(*this, ToolBar1, "B_Cancelar", "&Cancelar", "Cancelar");
  B_Cancelar->OnClick = [this](TObject* Sender) { B_CancelarClick(Sender); };
  Add<TLabel>("lblMotivo")->Caption = "Motivo";
  Memo1 = Add<TMemo>("Memo1");
  Memo1->Align = alClient;
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  F_MotivoSintegra = this;
}

TF_MotivoSintegra::~TF_MotivoSintegra() {
  if (F_MotivoSintegra == this) F_MotivoSintegra = nullptr;
}

void TF_MotivoSintegra::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  ok = false;
}

void TF_MotivoSintegra::B_SairClick(TObject* Sender) {
  ok = true;
  TF_Single_Form5::B_SairClick(Sender);
}

void TF_MotivoSintegra::Sair1Click(TObject* /*Sender*/) { Close(); }

void TF_MotivoSintegra::B_CancelarClick(TObject* /*Sender*/) {
  ok = false;
  Close();
}

// A confirmed dialog stays open until a reason is typed (blanks count as one).
void TF_MotivoSintegra::FormCloseQuery(TObject* /*Sender*/, bool& CanClose) {
  if (!ok || !Memo1->Text().empty()) return;
  MessageDlg("Informe um Motivo!", mtWarning, TMsgDlgButtons{mbOK});
  ok = false;
  CanClose = false;
}

}  // namespace korva
