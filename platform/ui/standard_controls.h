#pragma once
// Buttons, tool bars, labels, containers and indicators.
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace korva {

// A push button. A ModalResult other than mrNone is given to the form on click (closing a modal
// form); Default answers Enter and Cancel answers Esc on its form.
class TButton : public TWinControl {
  KORVA_COMPONENT(TButton, TWinControl)

 public:
  explicit TButton(TComponent* owner);
  TModalResult ModalResult = mrNone;
  bool Default = false;
  bool Cancel = false;
  bool HandlesDialogKey(Word key) const override;

 protected:
  void DoClick() override;
};

// The flat tool-bar button of the original screens; never takes the focus, so its click first
// gives the record what the clerk typed into the box that keeps it.
class TSpeedButton : public TGraphicControl {
  KORVA_COMPONENT(TSpeedButton, TGraphicControl)

 public:
  explicit TSpeedButton(TComponent* owner);
  bool Flat = false;
  bool Down = false;
  int GroupIndex = 0;
  bool AllowAllUp = false;

 protected:
  void DoClick() override;
};

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolButton : public TGraphicControl {
  KORVA_COMPONENT(TToolButton, TGraphicControl)

 public:
  explicit TToolButton(TComponent* owner);
  TToolButtonStyle Style = tbsButton;
  bool Down = false;
  int ImageIndex = -1;
  TPopupMenu* DropdownMenu = nullptr;

 protected:
  void DoClick() override;
};

class TToolBar : public TWinControl {
  KORVA_COMPONENT(TToolBar, TWinControl)

 public:
  explicit TToolBar(TComponent* owner);
  int ButtonWidth = 23;
  int ButtonHeight = 22;
  bool Flat = false;
  bool ShowCaptions = false;
};

class TLabel : public TGraphicControl {
  KORVA_COMPONENT(TLabel, TGraphicControl)

 public:
  explicit TLabel(TComponent* owner);
  TAlignment Alignment = taLeftJustify;
  bool AutoSize = true;
  bool WordWrap = false;
  bool Transparent = false;
  TWinControl* FocusControl = nullptr;
  // What the label names when that takes no focus (a figure the screen shows as a label): the
  // label is its caption, as it is FocusControl's.
  TControl* NamedControl = nullptr;
  // The control this label is the caption of: FocusControl, else NamedControl.
  const TControl* Names() const { return FocusControl != nullptr ? FocusControl : NamedControl; }
};

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TWinControl {
  KORVA_COMPONENT(TPanel, TWinControl)

 public:
  explicit TPanel(TComponent* owner);
  TAlignment Alignment = taCenter;
  TBevelCut BevelInner = bvNone;
  TBevelCut BevelOuter = bvRaised;
  int BevelWidth = 1;
};

class TGroupBox : public TWinControl {
  KORVA_COMPONENT(TGroupBox, TWinControl)

 public:
  explicit TGroupBox(TComponent* owner);
};

class TScrollBox : public TWinControl {
  KORVA_COMPONENT(TScrollBox, TWinControl)

 public:
  explicit TScrollBox(TComponent* owner);
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
  KORVA_COMPONENT(TBevel, TGraphicControl)

 public:
  using TGraphicControl::TGraphicControl;
  TBevelShape Shape = bsBox;
  TBevelStyle Style = bsLowered;
};

// A picture: the file it was loaded from (or a name given by the screen) and its bytes.
class TImage : public TGraphicControl {
  KORVA_COMPONENT(TImage, TGraphicControl)

 public:
  using TGraphicControl::TGraphicControl;
  std::string PictureFile;
  std::vector<unsigned char> PictureData;
  bool Stretch = false;
  bool Center = false;
  bool Proportional = false;
  bool Transparent = false;
  // Reads the file's bytes (raises when it cannot be read).
  void LoadFromFile(const std::string& path);
  bool Empty() const { return PictureData.empty(); }
  std::string DisplayText() const override;
};

class TProgressBar : public TWinControl {
  KORVA_COMPONENT(TProgressBar, TWinControl)

 public:
  explicit TProgressBar(TComponent* owner);
  int Min = 0;
  int Max = 100;
  int Position = 0;
  int Step = 10;
  // Position advances by Step, wrapping to Min past Max as the control does.
  void StepIt();
  void StepBy(int delta);
  std::string DisplayText() const override;
};

struct TStatusPanel {
  std::string Text;
  int Width = 50;
  TAlignment Alignment = taLeftJustify;
};

class TStatusBar : public TWinControl {
  KORVA_COMPONENT(TStatusBar, TWinControl)

 public:
  explicit TStatusBar(TComponent* owner);
  std::vector<TStatusPanel> Panels;
  bool SimplePanel = false;
  std::string SimpleText;
  TStatusPanel& AddPanel(const std::string& text = "", int width = 50);
  std::string DisplayText() const override;
};

}  // namespace korva
