/*
 * Builds two dialog bases that share the tool-bar strip and Enter handling but end differently:
 * TFilter merely closes, while TFilter5 sets a modal result after taking the focus from the active
 * field.
 */
#include "frame/dialogs/filter.h"

#include "frame/forms/enter_key.h"

namespace korva {

TFilter::TFilter(TComponent* owner) : TForm(owner) {
  Caption = "Filter";
  BorderStyle = bsSingle;
  Position = poScreenCenter;
  // Lets the form receive each key before the focused control, which FormKeyPress relies on.
  KeyPreview = true;
  // Must run before the buttons are added, since they are placed on the ToolBar1 it builds.
  BuildToolbarStripInto(*this);
  B_OK = AddToolbarButton(*this, ToolBar1, "B_OK", "&OK");
  B_Cancela = AddToolbarButton(*this, ToolBar1, "B_Cancela", "&Cancela");

  // The call is virtual, so a descendant's override runs without being hooked up again.
  B_OK->OnClick = [this](TObject* sender) { B_OKClick(sender); };
  B_Cancela->OnClick = [this](TObject* sender) { B_CancelaClick(sender); };
  OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
}

void TFilter::B_OKClick(TObject* /*Sender*/) { Close(); }

void TFilter::B_CancelaClick(TObject* /*Sender*/) { Close(); }

void TFilter::FormKeyPress(TObject* /*Sender*/, char& Key) { NavegaComEnter(*this, RegraEnter::B, Key); }

TFilter5::TFilter5(TComponent* owner) : TForm(owner) {
  Caption = "Filter5";
  KeyPreview = true;
  BuildToolbarStripInto(*this);
  SpeedButton2 = AddToolbarButton(*this, ToolBar1, "SpeedButton2", "&OK");
  SpeedButton1 = AddToolbarButton(*this, ToolBar1, "SpeedButton1", "&Cancela");

  SpeedButton2->OnClick = [this](TObject* sender) { SpeedButton2Click(sender); };
  SpeedButton1->OnClick = [this](TObject* sender) { SpeedButton1Click(sender); };
  OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
}

void TFilter5::SpeedButton2Click(TObject* /*Sender*/) {
  // Has to precede the modal result: an exception raised while the field loses the focus skips the
  // assignment.
  SetActiveControl(nullptr);
  ModalResult = mrOk;
}

void TFilter5::SpeedButton1Click(TObject* /*Sender*/) {
  SetActiveControl(nullptr);
  ModalResult = mrCancel;
}

void TFilter5::FormKeyPress(TObject* /*Sender*/, char& Key) { NavegaComEnter(*this, RegraEnter::C, Key); }

}  // namespace korva
