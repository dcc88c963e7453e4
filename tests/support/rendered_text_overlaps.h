#pragma once
// Texts of a laid-out band report that print over one another or past the page's margins: each
// text's ink measured with the font it prints in (print::TextMeasure), placed in its box by its
// alignment, as the PDF writer draws it.
#include <string>
#include <vector>

#include "platform/print/report_page.h"

namespace korva::test {

// How close two texts of a line may come and how far right a text may print.
struct TextLimits {
  // The least blank between two texts of one line ("a" against "b" when closer); 0 lets them meet.
  double minimumGapMm = 0;
  // The right edge no text may pass (a frame's); 0 stands for the page's right margin.
  double rightEdgeMm = 0;
};

// "page N: "a" over "b"" for two texts whose ink shares a stretch of a line, "page N: "a"
// against "b"" for two closer than the limits' gap, and "page N: "a" past the right margin" for
// one that prints beyond the right edge.
std::vector<std::string> RenderedTextOverlaps(const print::RenderedReport& rendered, const TextLimits& limits = {});

}  // namespace korva::test
