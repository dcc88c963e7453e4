#pragma once
// What per-cell drawing handlers write into: a brush colour, a font and the text they draw. No
// pixels are drawn; grids keep what the handler set as the cell's style.
#include <optional>
#include <string>

#include "platform/ui/types.h"

namespace korva {

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct TBrush {
  TColor Color = clWindow;
};

class TCanvas {
 public:
  TBrush Brush;
  TFont Font;
  // Text drawn by the handler (the last call wins); nullopt when it drew none.
  std::optional<std::string> DrawnText;
  void TextOut(int, int, const std::string& text) { DrawnText = text; }
  void TextRect(const TRect&, int, int, const std::string& text) { DrawnText = text; }
  void FillRect(const TRect&) {}
};

// A cell's look as the user would see it.
struct TCellStyle {
  TColor Color = clWindow;
  TFont Font;
  bool operator==(const TCellStyle&) const = default;
};

// "{clRed bold}"-style tag of a style that differs from `base`; "" when equal.
std::string StyleTag(const TCellStyle& style, const TCellStyle& base);

}  // namespace korva
