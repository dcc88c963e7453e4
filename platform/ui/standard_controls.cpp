/*
 * Gives buttons, pictures, progress bars and status bars their behaviour; the other constructors
 * set at most a default alignment. A click on each of the three button classes first has the
 * parent form write the text typed so far, then runs the inherited click, which therefore finds
 * the record up to date. The DisplayText methods turn a control's state into the text printed by
 * the form renderer.
 */
#include "platform/ui/standard_controls.h"

#include <fstream>
#include <iterator>

#include "platform/ui/form.h"

namespace korva {

TButton::TButton(TComponent* owner) : TWinControl(owner) { TabStop = true; }

bool TButton::HandlesDialogKey(Word key) const {
  return (key == VK_RETURN && Default) || (key == VK_ESCAPE && Cancel);
}

namespace {

// The record a button acts on holds what the clerk typed into the box with the focus.
void WriteFormsTypedText(TControl& button) {
  // A button that sits on no form has nothing to write.
  if (TForm* form = button.GetParentForm()) form->WriteTypedText();
}

}  // namespace

void TButton::DoClick() {
  WriteFormsTypedText(*this);
  // The form gets its result before the inherited click runs, so code run by that click can still
  // replace it.
  if (ModalResult != mrNone) {
    if (TForm* form = GetParentForm()) form->ModalResult = ModalResult;
  }
  TWinControl::DoClick();
}

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {}

void TSpeedButton::DoClick() {
  WriteFormsTypedText(*this);
  TGraphicControl::DoClick();
}

TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner) {}

void TToolButton::DoClick() {
  WriteFormsTypedText(*this);
  TGraphicControl::DoClick();
}

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) { Align = alTop; }

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {}

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {}

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {}

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner) {}

void TImage::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Checked before either member changes, so a failed open keeps the previous picture and its
  // name.
  if (!in) throw Exception("Cannot open file \"" + path + "\"");
  PictureData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  PictureFile = path;
}

std::string TImage::DisplayText() const {
  if (PictureData.empty() && PictureFile.empty()) return "(empty)";
  return PictureFile.empty() ? "(picture)" : PictureFile;
}

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) {}

void TProgressBar::StepIt() { StepBy(Step); }

void TProgressBar::StepBy(int delta) {
  Position += delta;
  // Wraps by the overshoot, with Min as the first value past Max: with 0..100, 95 plus 10 is 105,
  // which becomes 0 + 4 % 101 = 4.
  if (Position > Max) Position = Min + (Position - Max - 1) % (Max - Min + 1);
  // Going down does not wrap; a negative delta stops at Min.
  if (Position < Min) Position = Min;
}

std::string TProgressBar::DisplayText() const {
  return std::to_string(Position) + " of " + std::to_string(Min) + ".." + std::to_string(Max);
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) { Align = alBottom; }

TStatusPanel& TStatusBar::AddPanel(const std::string& text, int width) {
  Panels.push_back(TStatusPanel{text, width, taLeftJustify});
  // The reference points into Panels, so it may dangle once another panel is added.
  return Panels.back();
}

std::string TStatusBar::DisplayText() const {
  if (SimplePanel) return SimpleText;
  std::string out;
  for (const TStatusPanel& panel : Panels) {
    if (!out.empty()) out += " | ";
    out += panel.Text;
  }
  return out;
}

}  // namespace korva
