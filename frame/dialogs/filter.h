#pragma once
// The bases of the small modal dialogs (a reason to type, a number to confirm, print
// parameters, a date): an OK/Cancel tool bar and Enter moving from field to field.
//
// TFilter (older): both buttons only close the dialog, so it always ends with the Cancel modal
// result; descendants validate in their own OK handler, keep the outcome in fields of their own
// and call the inherited handler to close. TFilter5 (newer): OK and Cancel end the dialog with
// their modal results, after the field being edited has posted its value.
#include "frame/forms/toolbar_strip.h"

namespace korva {

class TFilter : public TForm {
  KORVA_COMPONENT(TFilter, TForm)

 public:
  explicit TFilter(TComponent* owner);

  TPanel* Panel_ToolBar;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TBevel* Bevel_Panel;
  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;

  virtual void B_OKClick(TObject* Sender);
  virtual void B_CancelaClick(TObject* Sender);
  // Enter moves to the next control; in a memo it makes a new line.
  virtual void FormKeyPress(TObject* Sender, char& Key);
};

class TFilter5 : public TForm {
  KORVA_COMPONENT(TFilter5, TForm)

 public:
  explicit TFilter5(TComponent* owner);

  TPanel* Panel_ToolBar;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TBevel* Bevel_Panel;
  TSpeedButton* SpeedButton2;  // "&OK"
  TSpeedButton* SpeedButton1;  // "&Cancela"

  // OK: the edit in progress posts its value and runs its exit handler (an error there keeps the
  // dialog open), then the dialog ends with the OK result.
  virtual void SpeedButton2Click(TObject* Sender);
  // Cancel: the same with the Cancel result.
  virtual void SpeedButton1Click(TObject* Sender);
  // Enter moves to the next control when one has the focus; a failing move is ignored.
  virtual void FormKeyPress(TObject* Sender, char& Key);
};

}  // namespace korva
