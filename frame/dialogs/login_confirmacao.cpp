/*
 * Asks for a second user's name and password and leaves the outcome in conectou and current_user
 * for the caller. Showing the form opens Query1, through which ConectaSupervisor reaches the main
 * session's parameters. OK closes the dialog only after a successful login, and closing drops the
 * second connection while the two result fields stay readable.
 */
#include "frame/dialogs/login_confirmacao.h"

#include "frame/korva_lookups.h"
#include "platform/base/text.h"
#include "platform/ui/form_classes.h"

namespace korva {

TF_Login_Confirmacao* F_Login_Confirmacao = nullptr;

KORVA_REGISTER_FORM(TF_Login_Confirmacao);

TF_Login_Confirmacao::TF_Login_Confirmacao(TComponent* owner) : TFilter(owner) {
  const SupervisorLoginParts parts = BuildSupervisorLoginParts(*this, Query1);
  Label1 = parts.Label1;
  Label2 = parts.Label2;
  Label3 = parts.Label3;
  Image1 = parts.Image1;
  Usuario = parts.Usuario;
  Senha = parts.Senha;
  // Kept on the form without being any control's menu: its Enter item does nothing and must not
  // take Enter away from the password box.
  PopupMenu1 = Add<TPopupMenu>("PopupMenu1");
  Ok1 = AddMenuItem(*this, "Ok1", PopupMenu1, "Ok", "Enter");
  Cancel1 = AddMenuItem(*this, "Cancel1", PopupMenu1, "Cancel", "Esc");

  Cancel1->OnClick = [this](TObject* sender) { BitBtn2Click(sender); };
  OnActivate = [this](TObject* sender) { FormActivate(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  Usuario->OnExit = [this](TObject* sender) { UsuarioExit(sender); };
  Usuario->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { UsuarioKeyDown(sender, key, shift); };
  Senha->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { SenhaKeyDown(sender, key, shift); };
}

// Looks up the name in the Usuario box, not current_user, so it answers for the logged-in user
// only after a successful OK and while the form still exists.
bool TF_Login_Confirmacao::permiteClienteDevRomaneio() {
  return DireitoFuncionario("SELECT PERMITE_CLIENTE_DEV_ROMANEIO", "FROM korva_rh.FUNCIONARIO", Usuario->Text());
}

void TF_Login_Confirmacao::B_OKClick(TObject* Sender) {
  if (ConectaSupervisor(Query1, Database_Login, Usuario->Text(), Senha->Text())) {
    conectou = true;
    current_user = Usuario->Text();
    // The password is wiped before closing, because the form object may outlive the dialog.
    Senha->Clear();
    TFilter::B_OKClick(Sender);
    return;
  }
  // current_user keeps its earlier value here, so a caller must test conectou before reading it.
  conectou = false;
  RecusaLogin(*this, Senha);
}

void TF_Login_Confirmacao::B_CancelaClick(TObject* Sender) {
  conectou = false;
  TFilter::B_CancelaClick(Sender);
}

void TF_Login_Confirmacao::BitBtn2Click(TObject* Sender) { B_CancelaClick(Sender); }

// Runs at each activation and replaces whatever the box held.
void TF_Login_Confirmacao::FormActivate(TObject* /*Sender*/) { Usuario->SetText(UsuarioAtual()); }

void TF_Login_Confirmacao::FormShow(TObject* /*Sender*/) { Query1.Open(); }

void TF_Login_Confirmacao::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) { Database_Login.Close(); }

// DireitoFuncionario compares USERNAME with this text as it stands, so "clerk" has to become
// "CLERK" even when it did not come from the keyboard.
void TF_Login_Confirmacao::UsuarioExit(TObject* /*Sender*/) { Usuario->SetText(AnsiUpperCase(Usuario->Text())); }

void TF_Login_Confirmacao::UsuarioKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_ESCAPE) ClickHandler(B_Cancela);
}

void TF_Login_Confirmacao::SenhaKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  // Confirms from the password box directly, since the popup's Ok item has no handler.
  if (Key == VK_RETURN) ClickHandler(B_OK);
  if (Key == VK_ESCAPE) ClickHandler(B_Cancela);
}

// Being empty, it drops the NavegaComEnter call of TFilter, which would otherwise act on the same
// Enter that SenhaKeyDown has already used.
void TF_Login_Confirmacao::FormKeyPress(TObject* /*Sender*/, char& /*Key*/) {}

}  // namespace korva
