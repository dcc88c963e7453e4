/*
 * Draws a laid-out report into a PDF held in memory, one PDF page per report page. PageWriter
 * converts millimetres measured down from the top-left corner into points measured up from the
 * bottom-left one. Items are drawn in list order, so later ones cover earlier ones. Each drawing
 * step sets the graphics state it needs and puts the colours back to black, because libharu keeps
 * that state for the rest of the page.
 */
#include "platform/print/report_pdf.h"

#include <algorithm>

#include "platform/print/pdf_document.h"
#include "platform/print/raw_printer.h"
#include "platform/print/text_measure.h"

namespace korva::print {
namespace {

// A point is 1/72 inch, so a 210 mm wide page becomes about 595.3 points.
constexpr double kPtPerMm = 72.0 / 25.4;

class PageWriter {
 public:
  PageWriter(PdfDocument& pdf, HPDF_Page page, double pageHeightMm) : pdf_(pdf), page_(page), heightMm_(pageHeightMm) {}

  void Draw(const PageItem& item) {
    switch (item.kind) {
      case PageItemKind::Text: DrawText(item); break;
      case PageItemKind::Line:
        HPDF_Page_SetLineWidth(page_, R(item.lineWidthPt));
        HPDF_Page_MoveTo(page_, X(item.x), Y(item.y));
        // Width and height act as offsets from the start point: height 0 gives a horizontal line,
        // width 0 a vertical one.
        HPDF_Page_LineTo(page_, X(item.x + item.width), Y(item.y + item.height));
        HPDF_Page_Stroke(page_);
        break;
      case PageItemKind::Rectangle:
        HPDF_Page_SetLineWidth(page_, R(item.lineWidthPt));
        HPDF_Page_SetGrayFill(page_, R(item.fillGray));
        // libharu wants the lower-left corner, hence y plus height. Line width and grey are set
        // first because they are not accepted once a path is open.
        HPDF_Page_Rectangle(page_, X(item.x), Y(item.y + item.height), R(item.width * kPtPerMm), R(item.height * kPtPerMm));
        Paint(item);
        break;
      case PageItemKind::Ellipse:
        HPDF_Page_SetLineWidth(page_, R(item.lineWidthPt));
        HPDF_Page_SetGrayFill(page_, R(item.fillGray));
        HPDF_Page_Ellipse(page_, X(item.x + item.width / 2), Y(item.y + item.height / 2), R(item.width / 2 * kPtPerMm),
                          R(item.height / 2 * kPtPerMm));
        Paint(item);
        break;
      case PageItemKind::Image: DrawImage(item); break;
      case PageItemKind::Barcode:
        // The item must carry its encoded barcode, which the renderer sets for this kind.
        DrawBarcode(page_, *item.barcode, X(item.x), Y(item.y + item.height), item.width * kPtPerMm,
                    item.height * kPtPerMm);
        break;
    }
    // Shapes and coloured texts change the fill colour; without this reset it would carry over to
    // the next item.
    HPDF_Page_SetGrayFill(page_, 0);
    pdf_.Check("elemento " + item.element);
  }

 private:
  static HPDF_REAL R(double v) { return static_cast<HPDF_REAL>(v); }

  // Fills and / or outlines the path of a rectangle or an ellipse.
  void Paint(const PageItem& item) {
    // A shape with neither fill nor outline still has to end its path, or libharu would reject the
    // calls that follow.
    if (item.filled && item.stroked) HPDF_Page_FillStroke(page_);
    else if (item.filled) HPDF_Page_Fill(page_);
    else if (item.stroked) HPDF_Page_Stroke(page_);
    else HPDF_Page_EndPath(page_);
  }
  HPDF_REAL X(double mm) const { return R(mm * kPtPerMm); }
  // On a 297 mm page, a point 20 mm from the top lies 277 mm from the bottom, about 785.2 points.
  HPDF_REAL Y(double mm) const { return R((heightMm_ - mm) * kPtPerMm); }

  void DrawText(const PageItem& item) {
    if (item.text.empty()) return;
    HPDF_Font font = pdf_.Font(StandardFontName(item.font));
    const double widthPt = pdf_.TextWidth(font, item.font.size, item.text);
    double x = item.x * kPtPerMm;
    // The slack of the box goes to the left of the text, or half of it when centred. With a 113
    // point box and a 70 point text the shifts are 43 and 21.5. A text wider than its box starts
    // left of it.
    if (item.alignment == Alignment::Right) x += item.width * kPtPerMm - widthPt;
    if (item.alignment == Alignment::Center) x += (item.width * kPtPerMm - widthPt) / 2;
    // The first line's baseline sits one ascent below the top of the element.
    const double baseline = (heightMm_ - item.y) * kPtPerMm - item.font.size * 0.9;
    const std::string text = PdfDocument::WinAnsi(item.text);
    // The colour is packed as 0xRRGGBB: 0xFF8000 gives red 1, green about 0.5 and blue 0.
    const double red = (item.font.color >> 16 & 0xFF) / 255.0, green = (item.font.color >> 8 & 0xFF) / 255.0,
                 blue = (item.font.color & 0xFF) / 255.0;
    HPDF_Page_SetRGBFill(page_, R(red), R(green), R(blue));
    HPDF_Page_BeginText(page_);
    HPDF_Page_SetFontAndSize(page_, font, R(item.font.size));
    HPDF_Page_TextOut(page_, R(x), R(baseline), text.c_str());
    HPDF_Page_EndText(page_);
    if (!item.font.underline && !item.font.strikeOut) return;
    HPDF_Page_SetRGBStroke(page_, R(red), R(green), R(blue));
    HPDF_Page_SetLineWidth(page_, R(item.font.size * 0.06));
    // Offsets are fractions of the font size: at 10 points the underline lies 1.2 below the
    // baseline and the strike-out 3 above. The lines are drawn after EndText because paths are not
    // allowed inside a text block.
    for (const auto& [on, rise] : {std::pair{item.font.underline, -0.12}, std::pair{item.font.strikeOut, 0.3}}) {
      if (!on) continue;
      HPDF_Page_MoveTo(page_, R(x), R(baseline + item.font.size * rise));
      HPDF_Page_LineTo(page_, R(x + widthPt), R(baseline + item.font.size * rise));
      HPDF_Page_Stroke(page_);
    }
    // Lines and shapes set no stroke colour of their own, so black must be restored for them.
    HPDF_Page_SetRGBStroke(page_, 0, 0, 0);
  }

  void DrawImage(const PageItem& item) {
    HPDF_Image image = pdf_.LoadImage(*item.image);
    double w = item.width * kPtPerMm, h = item.height * kPtPerMm;
    const double iw = HPDF_Image_GetWidth(image), ih = HPDF_Image_GetHeight(image);
    if (item.keepAspectRatio && iw > 0 && ih > 0) {
      // The smaller ratio makes the whole image fit: 400x400 pixels in a 100x50 box scale by 0.125
      // to 50x50. The image keeps to the top-left corner, leaving the spare room right or below.
      const double scale = std::min(w / iw, h / ih);
      w = iw * scale;
      h = ih * scale;
    }
    HPDF_Page_DrawImage(page_, image, X(item.x), R((heightMm_ - item.y) * kPtPerMm - h), R(w), R(h));
  }

  PdfDocument& pdf_;
  HPDF_Page page_;
  double heightMm_;
};

}  // namespace

std::string ReportToPdf(const RenderedReport& rendered) {
  PdfDocument pdf;
  HPDF_SetInfoAttr(pdf.Handle(), HPDF_INFO_TITLE, PdfDocument::WinAnsi(rendered.documentName).c_str());
  const double widthMm = rendered.page.PageWidthMm(), heightMm = rendered.page.PageHeightMm();
  for (const ReportPage& page : rendered.pages) {
    HPDF_Page pdfPage = pdf.AddPage(widthMm * kPtPerMm, heightMm * kPtPerMm);
    PageWriter writer(pdf, pdfPage, heightMm);
    for (const PageItem& item : page.items) writer.Draw(item);
  }
  return pdf.SaveToMemory();
}

// The PDF is complete in memory before the file is touched, so an error while drawing leaves an
// existing file as it was.
void SaveReportPdf(const RenderedReport& rendered, const std::string& path) { WriteRawFile(path, ReportToPdf(rendered)); }

}  // namespace korva::print
