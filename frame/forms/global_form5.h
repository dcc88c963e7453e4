#pragma once
// The fifth-generation base forms of the current screens: the global form (tool-bar strip with a
// separator panel), the single form (exit button, Esc, Enter navigation that leaves memos their
// line breaks) and the consult form (locate, details, print and chart buttons, title sort).
#include "frame/forms/toolbar_strip.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menus.h"

namespace korva {

class TColumn;

class TF_Global_Form5 : public TForm {
  KORVA_COMPONENT(TF_Global_Form5, TForm)

 public:
  explicit TF_Global_Form5(TComponent* owner);

  TPanel* Panel_ToolBar;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TBevel* Bevel_Panel;
  TPanel* Panel_Separator_1;
};

class TF_Single_Form5 : public TF_Global_Form5 {
  KORVA_COMPONENT(TF_Single_Form5, TF_Global_Form5)

 public:
  explicit TF_Single_Form5(TComponent* owner);

  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu3;
  TMenuItem* Sair1;

  // Closes the form.
  virtual void B_SairClick(TObject* Sender);
  // Lets pending messages run before the descendant's own creation code; descendants call it first.
  virtual void FormCreate(TObject* Sender);
  // Enter moves to the next control; in a memo it makes a new line (rule B).
  virtual void FormKeyPress(TObject* Sender, char& Key);
  // Esc: the same as a click on "&Sair", a descendant's replacement included.
  virtual void Sair1Click(TObject* Sender);
  virtual void FormShow(TObject* Sender);
  virtual void FormDestroy(TObject* Sender);
};

class TF_Consult_Form5 : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_Consult_Form5, TF_Single_Form5)

 public:
  explicit TF_Consult_Form5(TComponent* owner);

  TToolButton* ToolButton1;
  TSpeedButton* B_Localiza;
  TSpeedButton* b_detalhe;
  TSpeedButton* b_imprime;
  TSpeedButton* b_grafico;
  TPrintDialog* PrintDialog1;

  // Takes the focus from the control being edited, so that it posts its text to its field;
  // descendants call it before they search.
  virtual void B_LocalizaClick(TObject* Sender);
  // Sorts the column's query by the column (bound by descendants to their grids' title click).
  void CliqueTitulo(TColumn* Column);
};

}  // namespace korva
