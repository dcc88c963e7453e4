#pragma once
// The white tool-bar strip across the top of every base form, and its flat bold navy buttons.
#include <string>

#include "platform/ui/form.h"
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

// A flat bold navy button on the tool bar.
TSpeedButton* AddToolbarButton(TForm& form, TToolBar* toolBar, const std::string& name, const std::string& caption,
                               const std::string& hint = "");

// A divider between groups of tool-bar buttons.
TToolButton* AddToolbarDivider(TForm& form, TToolBar* toolBar, const std::string& name);

// Runs a control's click handler as the program's Click does: whatever the control's state.
void ClickHandler(TControl* control);

}  // namespace korva
