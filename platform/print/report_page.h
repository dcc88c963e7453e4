#pragma once
// A band report laid out into pages: what was printed where, in millimetres from the top-left
// corner of each page. Tests read it; the PDF writer draws it.
#include <memory>
#include <string>
#include <vector>

#include "platform/print/band_report.h"

namespace korva::print {

enum class PageItemKind { Text, Line, Rectangle, Ellipse, Image, Barcode };

struct PageItem {
  PageItemKind kind = PageItemKind::Text;
  std::string element;  // the name of the element it came from
  double x = 0, y = 0, width = 0, height = 0;
  // Text
  std::string text;
  ReportFont font;
  Alignment alignment = Alignment::Left;
  // Line, Rectangle, Ellipse
  double lineWidthPt = 0.5;
  bool filled = false;
  double fillGray = 0.85;
  bool stroked = true;
  // Image (JPEG or PNG bytes), Barcode
  std::shared_ptr<const std::string> image;
  bool keepAspectRatio = true;
  std::shared_ptr<const BarcodeImage> barcode;
};

struct ReportPage {
  std::vector<PageItem> items;

  // The texts of the page, top to bottom in the order printed.
  std::vector<std::string> Texts() const;
  // The first text item equal to `text`; nullptr if none.
  const PageItem* FindText(const std::string& text) const;
  // The items that came from the named element.
  std::vector<const PageItem*> ItemsOf(const std::string& element) const;
};

struct RenderedReport {
  std::string documentName;
  PageSetup page;
  std::vector<ReportPage> pages;
};

// Lays the report out. Data sets are opened when closed, walked from their first record, and
// left on the record they stood on before. Raises what the data layer or an event raises; an
// element or a group of a stored template (one with its ClassName) whose field its data set lacks
// raises before anything is laid out, naming the template, the component and its class.
RenderedReport RenderReport(Report& report);

// A readable listing of the pages ("page 2" then one line per item with its position), for
// test failure messages and golden files.
std::string DumpRenderedReport(const RenderedReport& rendered);

}  // namespace korva::print
