/*
 * Draws each page of a job as a PDF page, turning inches and line numbers into points at 72 to the
 * inch. Only placements not marked as dropped are drawn, with their text as it stands, so fitting
 * and separating have to be done before the job gets here.
 */
#include "platform/print/text_job_pdf.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/print/pdf_document.h"
#include "platform/print/raw_printer.h"

namespace korva::print {
namespace {

constexpr double kMarginPt = 18;       // a quarter inch around the form
constexpr double kCourierAdvance = 0.6;  // glyph advance of Courier, in ems

const char* CourierName(const FontSet& fonts) {
  const bool bold = fonts.Has(Fonte::negrito), italic = fonts.Has(Fonte::italico);
  if (bold && italic) return "Courier-BoldOblique";
  if (bold) return "Courier-Bold";
  if (italic) return "Courier-Oblique";
  return "Courier";
}

void RenderPage(PdfDocument& pdf, const TextJob& job, const TextPage& page) {
  const double lineHeight = 72.0 / static_cast<int>(page.linesPerInch);
  int lines = page.lines;
  // Lines and width grow to take in texts beyond the nominal page, so the preview shows them
  // rather than clipping them.
  for (const Placement* p : page.Printed()) lines = std::max(lines, p->line);
  // The paper, or as far as a text that runs past its edge reaches.
  double inches = page.paperInches;
  for (const Placement* p : page.Printed())
    inches = std::max(inches, job.ColumnInches(p->column) + static_cast<double>(Characters(p->text).size()) / p->pitch.Cpi());
  const double width = inches * 72 + 2 * kMarginPt;
  const double height = lines * lineHeight + 2 * kMarginPt;
  HPDF_Page pdfPage = pdf.AddPage(width, height);
  const double fontSize = lineHeight * 0.85;
  // Each text in its own place: no text of a closed job runs into another (SeparateFields).
  for (const Placement* p : page.Printed()) {
    const double advance = 72.0 / p->pitch.Cpi();
    const double x = kMarginPt + job.ColumnInches(p->column) * 72;
    const double baseline = height - kMarginPt - (p->line - 1) * lineHeight - lineHeight * 0.78;
    // Horizontal scaling in percent that makes a glyph as wide as its pitch. At 6 lines per inch
    // the font is 10.2 pt and its glyphs 6.12 pt wide; 10 cpi needs 7.2 pt, so 117.6, and 17.14
    // cpi needs 4.2 pt, so 68.6.
    const double scale = advance / (fontSize * kCourierAdvance) * 100;
    const std::string text = PdfDocument::WinAnsi(p->text);
    HPDF_Page_BeginText(pdfPage);
    HPDF_Page_SetFontAndSize(pdfPage, pdf.Font(CourierName(p->fonts)), static_cast<HPDF_REAL>(fontSize));
    HPDF_Page_SetHorizontalScalling(pdfPage, static_cast<HPDF_REAL>(scale));
    HPDF_Page_TextOut(pdfPage, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(baseline), text.c_str());
    HPDF_Page_EndText(pdfPage);
    if (p->fonts.Has(Fonte::sublinhado)) {
      // Counts the converted text, one byte per glyph, and not the UTF-8 original, where an
      // accented letter would lengthen the line.
      const double length = advance * static_cast<double>(text.size());
      HPDF_Page_SetLineWidth(pdfPage, 0.5);
      HPDF_Page_MoveTo(pdfPage, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(baseline - 1.5));
      HPDF_Page_LineTo(pdfPage, static_cast<HPDF_REAL>(x + length), static_cast<HPDF_REAL>(baseline - 1.5));
      HPDF_Page_Stroke(pdfPage);
    }
  }
  pdf.Check("página de texto");
}

}  // namespace

std::string TextJobToPdf(const TextJob& job) {
  PdfDocument pdf;
  for (const TextPage& page : job.pages) RenderPage(pdf, job, page);
  if (job.pages.empty()) pdf.AddPage(612, 792);  // an empty job still opens as a document
  return pdf.SaveToMemory();
}

void SaveTextJobPdf(const TextJob& job, const std::string& path) { WriteRawFile(path, TextJobToPdf(job)); }

}  // namespace korva::print
