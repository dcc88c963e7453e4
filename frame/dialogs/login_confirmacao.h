#pragma once
// The supervisor login: a second person types a user and a password at the clerk's workstation;
// the dialog proves them by opening a second connection to the database with them. The caller
// then reads the supervisor's rights and carries out or refuses the operation.
#include <string>

#include "frame/dialogs/supervisor_login.h"
#include "platform/ui/menus.h"

namespace korva {

class TF_Login_Confirmacao : public TFilter {
  KORVA_COMPONENT(TF_Login_Confirmacao, TFilter)

 public:
  explicit TF_Login_Confirmacao(TComponent* owner);

  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TImage* Image1;
  TEdit* Usuario;
  TEdit* Senha;
  TPopupMenu* PopupMenu1;
  TMenuItem* Ok1;
  TMenuItem* Cancel1;
  data::Query Query1;
  data::Database Database_Login{"Database_Senha"};

  // The last check succeeded.
  bool conectou = false;
  // The user who logged in.
  std::string current_user;

  // True exactly when the logged-in user's PERMITE_CLIENTE_DEV_ROMANEIO is 1.
  bool permiteClienteDevRomaneio();

  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  void BitBtn2Click(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void UsuarioExit(TObject* Sender);
  void UsuarioKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void SenhaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // Enter is not turned into a move to the next control here.
  void FormKeyPress(TObject* Sender, char& Key) override;
};

// The module-wide reference callers create the dialog into.
extern TF_Login_Confirmacao* F_Login_Confirmacao;

}  // namespace korva
