#pragma once
// TF_ExpedicaoLogin ("Login"): the user confirms the password before orders whose customers could
// not be checked at SEFAZ are let through; proved by a second connection opened with the typed
// user and password.
#include "frame/dialogs/supervisor_login.h"

namespace korva::invoicing {

class TF_ExpedicaoLogin : public TFilter {
  KORVA_COMPONENT(TF_ExpedicaoLogin, TFilter)

 public:
  explicit TF_ExpedicaoLogin(TComponent* owner);

  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TImage* Image1;
  TEdit* Usuario;
  TEdit* Senha;
  data::Query Query1;
  data::Database Database_Login{"Database_Login"};
  bool Conectou = false;

  void FormShow(TObject* Sender);
  void UsuarioExit(TObject* Sender);
  void SenhaExit(TObject* Sender);
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void B_OKClick(TObject* Sender) override;
};

}  // namespace korva::invoicing
