#pragma once
// The supervisor's release of a shipment operation: a second person logs in at the clerk's
// workstation (proved by a second connection opened with the typed user and password), and the
// caller asks whether that user may release a shipment or close one of its items.
#include "frame/dialogs/supervisor_login.h"

namespace korva {

class TF_Verifica_Senha : public TFilter {
  KORVA_COMPONENT(TF_Verifica_Senha, TFilter)

 public:
  explicit TF_Verifica_Senha(TComponent* owner);

  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TImage* Image1;
  TEdit* Usuario;
  TEdit* Senha;
  data::Query Query1;
  data::Database Database_Login{"Database_Senha"};

  // The last check succeeded.
  bool Conectou = false;
  // Which right Usuario_Liberado checks: closing a shipment item (true) or releasing a shipment.
  bool encerra_item = false;

  // True exactly when the typed user's ENCERRAR_ITEM_EXPEDICAO (encerra_item) or
  // LIBERAR_EXPEDICAO is 1.
  bool Usuario_Liberado();

  void B_OKClick(TObject* Sender) override;
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void UsuarioExit(TObject* Sender);
  void UsuarioKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void SenhaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
};

// The module-wide reference callers create the dialog into.
extern TF_Verifica_Senha* F_Verifica_Senha;

}  // namespace korva
