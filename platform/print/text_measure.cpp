/*
 * Maps report fonts to the PDF standard fonts and breaks text into lines by their measured widths.
 * Wrap splits at line breaks first, then fills each line word by word, and measures through
 * WidthMm, so its breaks agree with the widths that method reports.
 */
#include "platform/print/text_measure.h"

#include "platform/base/text.h"

namespace korva::print {

// Matches by part of the name, without regard to case; any other name falls back to Helvetica, and
// a name holding both words ends as Courier.
std::string StandardFontName(const ReportFont& font) {
  const std::string name = UpperCase(font.name);
  std::string family = "Helvetica";
  if (name.find("TIMES") != std::string::npos) family = "Times";
  if (name.find("COURIER") != std::string::npos) family = "Courier";
  if (family == "Times") {
    if (font.bold && font.italic) return "Times-BoldItalic";
    if (font.bold) return "Times-Bold";
    if (font.italic) return "Times-Italic";
    return "Times-Roman";
  }
  const std::string slant = "Oblique";  // Helvetica and Courier slant the same way
  if (font.bold && font.italic) return family + "-Bold" + slant;
  if (font.bold) return family + "-Bold";
  if (font.italic) return family + "-" + slant;
  return family;
}

double TextMeasure::WidthMm(const ReportFont& font, const std::string& text) {
  return pdf_.TextWidth(pdf_.Font(StandardFontName(font)), font.size, text) * kMmPerPt;
}

std::vector<std::string> TextMeasure::Wrap(const ReportFont& font, const std::string& text, double widthMm) {
  std::vector<std::string> lines;
  std::vector<std::string> paragraphs(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // CR LF counts as one break; a lone CR or LF counts too.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      paragraphs.emplace_back();
    } else {
      paragraphs.back() += text[i];
    }
  }
  for (const std::string& paragraph : paragraphs) {
    std::string line;
    size_t start = 0;
    bool any = false;
    // The bound is inclusive so that an empty paragraph still gets one pass.
    while (start <= paragraph.size()) {
      size_t end = paragraph.find(' ', start);
      if (end == std::string::npos) end = paragraph.size();
      std::string word = paragraph.substr(start, end - start);
      start = end + 1;
      const std::string candidate = line.empty() ? word : line + " " + word;
      // The first word is taken even when too wide; the loop below cuts it.
      if (line.empty() || WidthMm(font, candidate) <= widthMm) {
        line = candidate;
      } else {
        lines.push_back(line);
        any = true;
        line = word;
      }
      // A word alone wider than the line is cut where it stops fitting.
      while (WidthMm(font, line) > widthMm && Length(line) > 1) {
        // At least one character is taken each time, so the loop ends even when the width is less
        // than one glyph.
        int fit = 1;
        while (fit < Length(line) && WidthMm(font, LeftStr(line, fit + 1)) <= widthMm) ++fit;
        lines.push_back(LeftStr(line, fit));
        any = true;
        line = Copy(line, fit + 1);
      }
      if (end == paragraph.size()) break;
    }
    // An empty paragraph yields one empty line, while an empty rest after earlier lines, such as a
    // trailing blank that did not fit, yields none.
    if (!line.empty() || !any) lines.push_back(line);
  }
  return lines;
}

}  // namespace korva::print
