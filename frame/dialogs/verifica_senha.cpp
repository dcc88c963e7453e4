#include "frame/dialogs/verifica_senha.h"

#include "frame/korva_lookups.h"
#include "platform/base/text.h"
#include "platform/ui/form_classes.h"

namespace korva {

TF_Verifica_Senha* F_Verifica_Senha = nullptr;

KORVA_REGISTER_FORM(TF_Verifica_Senha);

TF_Verifica_Senha::TF_Verifica_Senha(TComponent* owner) : TFilter(owner) {
  const SupervisorLoginParts parts = BuildSupervisorLoginParts(*this, Query1);
  Label1 = parts.Label1;
  Label2 = parts.Label2;
  Label3 = parts.Label3;
  Image1 = parts.Image1;
  Usuario = parts.Usuario;
  Senha = parts.Senha;
  KeyPreview = false;

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
  Usuario->OnExit = [this](TObject* sender) { UsuarioExit(sender); };
  Usuario->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { UsuarioKeyDown(sender, key, shift); };
  Senha->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { SenhaKeyDown(sender, key, shift); };
}

bool TF_Verifica_Senha::Usuario_Liberado() {
  return DireitoFuncionario(
      encerra_item ? "SELECT /*PRG #4760*/ ENCERRAR_ITEM_EXPEDICAO" : "SELECT /*PRG #4760*/ LIBERAR_EXPEDICAO",
      "  FROM korva_rh.FUNCIONARIO", Usuario->Text());
}

void TF_Verifica_Senha::B_OKClick(TObject* Sender) {
  // The second connection stays open until the dialog is released.
  if (ConectaSupervisor(Query1, Database_Login, Usuario->Text(), Senha->Text())) {
    Conectou = true;
    Senha->Clear();
    TFilter::B_OKClick(Sender);
    return;
  }
  Conectou = false;
  RecusaLogin(*this, Senha);
}

void TF_Verifica_Senha::FormCreate(TObject* /*Sender*/) { encerra_item = false; }

void TF_Verifica_Senha::FormShow(TObject* /*Sender*/) {
  Usuario->SetText(UsuarioAtual());
  Conectou = false;
}

void TF_Verifica_Senha::UsuarioExit(TObject* /*Sender*/) { Usuario->SetText(AnsiUpperCase(Usuario->Text())); }

void TF_Verifica_Senha::UsuarioKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_RETURN && Senha->CanFocus()) SetActiveControl(Senha);
  if (Key == VK_ESCAPE) ClickHandler(B_Cancela);
}

void TF_Verifica_Senha::SenhaKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_RETURN) ClickHandler(B_OK);
  if (Key == VK_ESCAPE) ClickHandler(B_Cancela);
}

}  // namespace korva
