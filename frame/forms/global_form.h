#pragma once
// The first-generation base forms of the older screens: the global form (tool-bar strip), the
// single form (exit button, Esc, Enter navigation) and the consult form (legend, chart, details
// and print buttons).
#include "frame/forms/toolbar_strip.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menus.h"

namespace korva {

class TF_Global_Form : public TForm {
  KORVA_COMPONENT(TF_Global_Form, TForm)

 public:
  explicit TF_Global_Form(TComponent* owner);

  TPanel* Panel_ToolBar;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TBevel* Bevel_Panel;

  // Closes the form.
  virtual void B_SairClick(TObject* Sender);
};

class TF_Single_Form : public TF_Global_Form {
  KORVA_COMPONENT(TF_Single_Form, TF_Global_Form)

 public:
  explicit TF_Single_Form(TComponent* owner);

  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu3;
  TMenuItem* Sair1;

  void B_SairClick(TObject* Sender) override;
  // Lets pending messages run before the descendant's own creation code; descendants call it first.
  virtual void FormCreate(TObject* Sender);
  // Enter moves to the next control (rule A).
  virtual void FormKeyPress(TObject* Sender, char& Key);
  // Esc: the same as a click on "&Sair", a descendant's replacement included.
  virtual void Sair1Click(TObject* Sender);
  virtual void FormShow(TObject* Sender);
  virtual void FormDestroy(TObject* Sender);
};

class TF_Consult_Form : public TF_Single_Form {
  KORVA_COMPONENT(TF_Consult_Form, TF_Single_Form)

 public:
  explicit TF_Consult_Form(TComponent* owner);

  TToolButton* ToolButton1;
  TSpeedButton* b_legenda;
  TSpeedButton* b_grafico;
  TSpeedButton* b_detalhe;
  TSpeedButton* b_imprime;
  TPrintDialog* PrintDialog1;
};

}  // namespace korva
