#include "platform/ui/canvas.h"

namespace korva {

std::string StyleTag(const TCellStyle& style, const TCellStyle& base) {
  std::string out;
  auto add = [&out](const std::string& part) {
    if (part.empty()) return;
    out += out.empty() ? "" : " ";
    out += part;
  };
  if (style.Color != base.Color) add("bg " + ColorToString(style.Color));
  if (style.Font.Color != base.Font.Color) add(ColorToString(style.Font.Color));
  if (!(style.Font.Style == base.Font.Style)) add(FontStyleText(style.Font.Style));
  return out.empty() ? "" : "{" + out + "}";
}

}  // namespace korva
