#pragma once
// The print forms: small dialogs in which the user sets a report's parameters and then views it
// on screen or prints it. Both generations guard "&Visualiza" and "&Imprime": the field being
// edited posts its value first, and a click that arrives while the previous one still runs (a
// report pumps messages while it is produced) is ignored. The guard wraps the click handlers the
// descendant bound before the base's creation handler ran.
#include "frame/forms/toolbar_strip.h"
#include "platform/ui/dialogs.h"

namespace korva {

// What the two generations share: keeps the click handlers bound to "&Visualiza" and
// "&Imprime" in the two events and binds the guarded click to both buttons in their place.
struct GuardaBotoesImpressao {
  TForm& form;
  bool& BotaoClicado;
  TNotifyEvent& EventoVisualizaFilho;
  TNotifyEvent& EventoImprimeFilho;
  void Protege(TControl* visualiza, TControl* imprime) const;
};

class TF_Print_Form : public TForm {
  KORVA_COMPONENT(TF_Print_Form, TForm)

 public:
  explicit TF_Print_Form(TComponent* owner);

  TPopupMenu* PopupMenu1;
  TMenuItem* Visualiza1;
  TMenuItem* Imprime1;
  TMenuItem* N1;
  TMenuItem* Sair1;
  TPanel* Panel_ToolBar;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TBevel* Bevel_Panel;
  TSpeedButton* B_Visualiza;
  TSpeedButton* B_Imprime;
  TToolButton* ToolButton7;
  TSpeedButton* B_Sair;
  TPrintDialog* PrintDialog1;

  // An action is running.
  bool BotaoClicado = false;
  // The descendant's own click handlers of "&Visualiza" and "&Imprime".
  TNotifyEvent EventoVisualizaFilho;
  TNotifyEvent EventoImprimeFilho;

  // Lets pending messages run and puts the guard around the descendant's handlers; descendants
  // that override it call it first.
  virtual void FormCreate(TObject* Sender);
  // "&Imprime" and "&Visualiza" follow the user's print permission for this form.
  virtual void FormShow(TObject* Sender);
  virtual void B_VisualizaClick(TObject* Sender);
  virtual void B_ImprimeClick(TObject* Sender);
  // The printer setup dialog, for descendants with a setup button.
  void B_ConfiguraClick(TObject* Sender);
  virtual void B_SairClick(TObject* Sender);
  // Enter moves to the next control (in a data grid to the next column).
  virtual void FormKeyPress(TObject* Sender, char& Key);
};

}  // namespace korva
