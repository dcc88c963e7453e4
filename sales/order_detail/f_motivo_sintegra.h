#pragma once
// TF_MotivoSintegra ("Motivo para Liberação do Pedido"): the reason typed by a user who releases
// an order blocked by the client's SEFAZ situation. "&Ok" closes it with `ok` set only when a
// reason was typed; "&Cancelar" (or any other way out) leaves `ok` False.
//
//   Owned<TF_MotivoSintegra> motivo(CreateOwned<TF_MotivoSintegra>(owner));
//   motivo->ShowModal();
//   if (motivo->ok) usa(motivo->Memo1->Text());
#include "frame/forms/global_form5.h"
#include "platform/ui/edits.h"

namespace korva {

class TF_MotivoSintegra : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_MotivoSintegra, TF_Single_Form5)

 public:
  explicit TF_MotivoSintegra(TComponent* owner);
  ~TF_MotivoSintegra() override;

  TMemo* Memo1;
  TSpeedButton* B_Cancelar;
  bool ok = false;

  void FormShow(TObject* Sender) override;
  // "&Ok".
  void B_SairClick(TObject* Sender) override;
  // Esc leaves without a reason.
  void Sair1Click(TObject* Sender) override;
  void B_CancelarClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

extern TF_MotivoSintegra* F_MotivoSintegra;

}  // namespace korva
