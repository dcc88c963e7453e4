#pragma once
// The white tool-bar strip across the top of every base form, its flat bold navy buttons, and
// the few other pieces the base forms build the same way.
#include <string>

#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/standard_controls.h"

namespace korva {

struct ToolbarStrip {
  TPanel* Panel_ToolBar = nullptr;     // white, 37 high, along the top
  TPanel* Panel_TopToolBar = nullptr;  // 5 high, above the buttons
  TToolBar* ToolBar1 = nullptr;        // buttons 70 wide, 26 high
  TBevel* Bevel_Panel = nullptr;       // the line under the strip
};

// Builds the strip on `form`, in the order the bases create it.
ToolbarStrip BuildToolbarStrip(TForm& form);

// Builds the strip on a form that keeps its parts in members of the same names.
template <typename Form>
void BuildToolbarStripInto(Form& form) {
  const ToolbarStrip strip = BuildToolbarStrip(form);
  form.Panel_ToolBar = strip.Panel_ToolBar;
  form.Panel_TopToolBar = strip.Panel_TopToolBar;
  form.ToolBar1 = strip.ToolBar1;
  form.Bevel_Panel = strip.Bevel_Panel;
}

// A flat bold navy button on the tool bar.
TSpeedButton* AddToolbarButton(TForm& form, TToolBar* toolBar, const std::string& name, const std::string& caption,
                               const std::string& hint = "");

// A divider between groups of tool-bar buttons.
TToolButton* AddToolbarDivider(TForm& form, TToolBar* toolBar, const std::string& name);

// The one-pixel borderless panel that separates the tool bar's first group.
TPanel* AddToolbarSeparatorPanel(TForm& form, TToolBar* toolBar, const std::string& name);

// A menu item of `menu` (a pop-up menu or an item); `shortCut` as TextToShortCut reads it, or none.
TMenuItem* AddMenuItem(TForm& form, const std::string& name, TComponent* menu, const std::string& caption,
                       const std::string& shortCut = "");

// Runs a control's click handler as the program's Click does: whatever the control's state.
void ClickHandler(TControl* control);

}  // namespace korva
