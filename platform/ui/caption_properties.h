#pragma once
// The "Caption" and "Hint" properties by name, as translators set them on controls and menu items.
#include <string>
#include <string_view>

namespace korva {

// Writes `text` into the property `property` names; false when it names neither.
inline bool SetCaptionOrHint(std::string_view property, const std::string& text, std::string& caption,
                             std::string& hint) {
  if (property == "Caption") {
    caption = text;
    return true;
  }
  if (property == "Hint") {
    hint = text;
    return true;
  }
  return false;
}

}  // namespace korva
