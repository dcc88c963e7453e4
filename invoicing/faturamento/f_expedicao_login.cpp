/*
 * Asks for a user name and password and accepts them when ConectaSupervisor can connect
 * Database_Login with them, leaving the answer in Conectou. FormShow fills in the current user,
 * puts the cursor on the password and resets Conectou. Leaving a filled password field presses OK
 * by itself, and Escape presses Cancel. A refused login goes to RecusaLogin and skips the base
 * class's OK step.
 */
#include "invoicing/faturamento/f_expedicao_login.h"

#include "frame/korva_lookups.h"
#include "platform/base/text.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

KORVA_REGISTER_FORM(TF_ExpedicaoLogin);

TF_ExpedicaoLogin::TF_ExpedicaoLogin(TComponent* owner) : TFilter(owner) {
  const SupervisorLoginParts parts = BuildSupervisorLoginParts(*this, Query1);
  Label1 = parts.Label1;
  Label2 = parts.Label2;
  Label2->Caption = "&Usuário";
  Label3 = parts.Label3;
  Label3->Caption = "&Senha";
  Image1 = parts.Image1;
  Usuario = parts.Usuario;
  Senha = parts.Senha;
  KeyPreview = true;
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
  Usuario->OnExit = [this](TObject* sender) { UsuarioExit(sender); };
  Senha->OnExit = [this](TObject* sender) { SenhaExit(sender); };
}

void TF_ExpedicaoLogin::FormShow(TObject* /*Sender*/) {
  Usuario->SetText(UsuarioAtual());
  if (Senha->CanFocus()) SetActiveControl(Senha);
  Conectou = false;
}

void TF_ExpedicaoLogin::UsuarioExit(TObject* /*Sender*/) { Usuario->SetText(AnsiUpperCase(Usuario->Text())); }

void TF_ExpedicaoLogin::SenhaExit(TObject* /*Sender*/) {
  if (!Senha->Text().empty()) ClickHandler(B_OK);
}

void TF_ExpedicaoLogin::FormKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_ESCAPE) ClickHandler(B_Cancela);
}

void TF_ExpedicaoLogin::B_OKClick(TObject* Sender) {
  Conectou = ConectaSupervisor(Query1, Database_Login, Usuario->Text(), Senha->Text());
  if (!Conectou) {
    RecusaLogin(*this, Senha);
    return;
  }
  // Cleared once accepted; with no text left, SenhaExit will not press OK again.
  Senha->Clear();
  TFilter::B_OKClick(Sender);
}

}  // namespace korva::invoicing
