/*
 * Builds the indented text of a form or a single control by walking the control tree depth first.
 * Lines gather in one shared vector, to which grids, memos and the like add their own rows through
 * RenderDetails, and are joined at the end with a newline after each.
 */
#include "platform/ui/text_render.h"

#include <vector>

#include "platform/ui/form.h"

namespace korva {

namespace {

std::string ControlLine(const TControl& control, const std::string& indent) {
  std::string line = indent + (control.Name().empty() ? "(unnamed)" : control.Name()) + ": " + control.ClassName();
  std::string text = control.DisplayText();
  if (!text.empty()) line += " \"" + text + "\"";
  std::string flags;
  auto flag = [&flags](const char* word) {
    flags += flags.empty() ? "" : ", ";
    flags += word;
  };
  if (!control.Enabled) flag("disabled");
  if (control.ReadOnly) flag("read-only");
  if (control.Focused()) flag("focused");
  if (!flags.empty()) line += " [" + flags + "]";
  return line;
}

void RenderInto(const TControl& control, const std::string& indent, std::vector<std::string>& lines) {
  // A hidden control takes its whole subtree with it, even children that are themselves visible.
  if (!control.Visible) return;
  lines.push_back(ControlLine(control, indent));
  // Details sit two blanks deeper than child controls, so a grid's rows are not mistaken for its
  // children.
  control.RenderDetails(lines, indent + "    ");
  if (auto* container = dynamic_cast<const TWinControl*>(&control)) {
    for (const TControl* child : container->ControlList()) RenderInto(*child, indent + "  ", lines);
  }
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

}  // namespace

// Writes the heading itself instead of calling RenderInto, so a hidden form still lists its
// controls; "modal" wins over "shown" and "hidden".
std::string RenderForm(const TForm& form) {
  std::vector<std::string> lines;
  std::string head = form.ClassName() + " \"" + form.Caption + "\"";
  if (!form.Name().empty()) head += " (" + form.Name() + ")";
  std::string state = form.IsModal() ? "modal" : form.Visible ? "shown" : "hidden";
  head += " [" + state + "]";
  lines.push_back(head);
  for (const TControl* child : form.ControlList()) RenderInto(*child, "  ", lines);
  return Join(lines);
}

// Gives an empty string when the control is not visible.
std::string RenderControl(const TControl& control) {
  std::vector<std::string> lines;
  RenderInto(control, "", lines);
  return Join(lines);
}

}  // namespace korva
