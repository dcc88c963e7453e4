#pragma once
// Widths and word wrapping of report texts, measured with the metrics of the standard PDF
// fonts the reports print with, so the page model and the PDF agree.
#include <string>
#include <vector>

#include "platform/print/band_report.h"
#include "platform/print/pdf_document.h"

namespace korva::print {

// The standard PDF font of a report font: Arial/Helvetica/MS Sans Serif and anything unknown
// map to Helvetica, Times New Roman to Times, Courier New to Courier; bold and italic variants.
std::string StandardFontName(const ReportFont& font);

constexpr double kMmPerPt = 25.4 / 72.0;

class TextMeasure {
 public:
  double WidthMm(const ReportFont& font, const std::string& text);
  // Distance between the baselines of two lines of the font.
  static double LineHeightMm(const ReportFont& font) { return font.size * 1.2 * kMmPerPt; }
  // The text broken into lines no wider than widthMm: at its own line breaks, then after the
  // last blank that keeps a line within the width; a word wider than the width is cut.
  std::vector<std::string> Wrap(const ReportFont& font, const std::string& text, double widthMm);

 private:
  PdfDocument pdf_;
};

}  // namespace korva::print
