#include "frame/forms/toolbar_strip.h"

namespace korva {

ToolbarStrip BuildToolbarStrip(TForm& form) {
  ToolbarStrip strip;
  strip.Panel_ToolBar = form.Add<TPanel>("Panel_ToolBar");
  strip.Panel_ToolBar->Align = alTop;
  strip.Panel_ToolBar->Height = 37;
  strip.Panel_ToolBar->Color = clWhite;
  strip.Panel_ToolBar->BevelOuter = bvNone;

  strip.Panel_TopToolBar = form.Add<TPanel>("Panel_TopToolBar", strip.Panel_ToolBar);
  strip.Panel_TopToolBar->Align = alTop;
  strip.Panel_TopToolBar->Height = 5;
  strip.Panel_TopToolBar->Color = clWhite;
  strip.Panel_TopToolBar->BevelOuter = bvNone;

  strip.ToolBar1 = form.Add<TToolBar>("ToolBar1", strip.Panel_ToolBar);
  strip.ToolBar1->Align = alClient;
  strip.ToolBar1->ButtonWidth = 70;
  strip.ToolBar1->ButtonHeight = 26;
  strip.ToolBar1->Flat = true;
  strip.ToolBar1->ShowCaptions = true;
  strip.ToolBar1->Color = clWhite;

  strip.Bevel_Panel = form.Add<TBevel>("Bevel_Panel", strip.Panel_ToolBar);
  strip.Bevel_Panel->Align = alBottom;
  strip.Bevel_Panel->Shape = bsBottomLine;
  return strip;
}

TSpeedButton* AddToolbarButton(TForm& form, TToolBar* toolBar, const std::string& name, const std::string& caption,
                               const std::string& hint) {
  TSpeedButton* button = form.Add<TSpeedButton>(name, toolBar);
  button->Caption = caption;
  button->Hint = hint;
  button->ShowHint = !hint.empty();
  button->Flat = true;
  button->Width = 70;
  button->Height = 26;
  button->Font.Color = clNavy;
  button->Font.Style = {fsBold};
  return button;
}

TToolButton* AddToolbarDivider(TForm& form, TToolBar* toolBar, const std::string& name) {
  TToolButton* divider = form.Add<TToolButton>(name, toolBar);
  divider->Style = tbsDivider;
  return divider;
}

TPanel* AddToolbarSeparatorPanel(TForm& form, TToolBar* toolBar, const std::string& name) {
  TPanel* separator = form.Add<TPanel>(name, toolBar);
  separator->Width = 1;
  separator->BevelOuter = bvNone;
  return separator;
}

TMenuItem* AddMenuItem(TForm& form, const std::string& name, TComponent* menu, const std::string& caption,
                       const std::string& shortCut) {
  TMenuItem* item = form.Add<TMenuItem>(name, menu);
  item->Caption = caption;
  if (!shortCut.empty()) item->ShortCut = TextToShortCut(shortCut);
  return item;
}

void ClickHandler(TControl* control) {
  if (control != nullptr && control->OnClick) control->OnClick(control);
}

}  // namespace korva
