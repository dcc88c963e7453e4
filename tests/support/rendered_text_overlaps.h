#pragma once
// Texts of a laid-out band report that print over one another or past the page's margins: each
// text's ink measured with the font it prints in (print::TextMeasure), placed in its box by its
// alignment, as the PDF writer draws it.
#include <string>
#include <vector>

#include "platform/print/report_page.h"

namespace korva::test {

// "page N: "a" over "b"" for two texts whose ink shares a stretch of a line, and "page N: "a"
// past the right margin" for one that prints beyond it.
std::vector<std::string> RenderedTextOverlaps(const print::RenderedReport& rendered);

}  // namespace korva::test
