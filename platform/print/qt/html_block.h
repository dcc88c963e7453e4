#pragma once
// A block of HTML laid out and rendered by Qt's rich-text document (QTextDocument: paragraphs,
// tables, fonts, colours, images by data URL), for a print that places it on a page: the picture
// of the block, and each line of its text with its place, so that the page can carry the text
// too (searchable, copied, read back) under the picture.
#include <string>
#include <vector>

namespace korva::print::qt {

// A line of the block's text; places in millimetres from the block's top-left corner.
struct HtmlLine {
  double x = 0, y = 0, width = 0, height = 0;
  std::string text;  // UTF-8
};

struct HtmlBlock {
  std::string png;  // the block as drawn, at the resolution asked
  double width = 0, height = 0;  // millimetres
  std::vector<HtmlLine> lines;
};

// Lays `html` out at `width` millimetres and renders it at `dpi`. The text the HTML gives no font
// is set in a sans-serif face of 9 points.
HtmlBlock RenderHtml(const std::string& html, double width, int dpi = 200);

}  // namespace korva::print::qt
