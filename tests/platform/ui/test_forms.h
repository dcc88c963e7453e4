#pragma once
// Small forms the tests of the control model share.
#include <string>

#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"
#include "platform/ui/timer.h"

namespace korva::test {

// An entry form: a toolbar with two buttons, a panel with edits, a memo and a check box, a popup
// menu with Esc bound to "&Sair".
class TF_Entrada : public TForm {
  KORVA_COMPONENT(TF_Entrada, TForm)

 public:
  explicit TF_Entrada(TComponent* owner) : TForm(owner) {
    Caption = "Entrada";
    ToolBar1 = Add<TToolBar>("ToolBar1");
    B_Grava = Add<TSpeedButton>("B_Grava", ToolBar1);
    B_Grava->Caption = "&Grava";
    B_Sair = Add<TSpeedButton>("B_Sair", ToolBar1);
    B_Sair->Caption = "&Sair";
    B_Sair->Hint = "Fechar a tela";
    Panel1 = Add<TPanel>("Panel1");
    E_Codigo = Add<TEdit>("E_Codigo", Panel1);
    E_Nome = Add<TEdit>("E_Nome", Panel1);
    M_Obs = Add<TMemo>("M_Obs", Panel1);
    CB_Ativo = Add<TCheckBox>("CB_Ativo", Panel1);
    CB_Ativo->Caption = "Ativo";
    PopupMenu3 = Add<TPopupMenu>("PopupMenu3");
    Sair1 = Add<TMenuItem>("Sair1", PopupMenu3);
    Sair1->Caption = "&Sair";
    Sair1->ShortCut = TextToShortCut("Esc");
    PopupMenu = PopupMenu3;
    B_Sair->OnClick = [this](TObject*) { Close(); };
    Sair1->OnClick = [this](TObject*) { B_Sair->Click(); };
  }

  TToolBar* ToolBar1;
  TSpeedButton* B_Grava;
  TSpeedButton* B_Sair;
  TPanel* Panel1;
  TEdit* E_Codigo;
  TEdit* E_Nome;
  TMemo* M_Obs;
  TCheckBox* CB_Ativo;
  TPopupMenu* PopupMenu3;
  TMenuItem* Sair1;
};

// A dialog with OK and Cancel buttons that carry modal results.
class TF_Pergunta : public TForm {
  KORVA_COMPONENT(TF_Pergunta, TForm)

 public:
  explicit TF_Pergunta(TComponent* owner) : TForm(owner) {
    Caption = "Pergunta";
    E_Valor = Add<TEdit>("E_Valor");
    B_Ok = Add<TButton>("B_Ok");
    B_Ok->Caption = "&Ok";
    B_Ok->ModalResult = mrOk;
    B_Cancela = Add<TButton>("B_Cancela");
    B_Cancela->Caption = "&Cancela";
    B_Cancela->ModalResult = mrCancel;
  }
  TEdit* E_Valor;
  TButton* B_Ok;
  TButton* B_Cancela;
};

}  // namespace korva::test
