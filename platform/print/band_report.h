#pragma once
// The band-report model (in place of the report designer and the listing component): a page
// set up in millimetres, bands that print at fixed places or once per record of a data set,
// and the elements the bands carry. RenderReport (report_render.h) lays it out into pages.
//
// Order on a page: page header, then (first page only) title, column header, the group
// headers, detail rows and group footers of the records, the summary after the last record,
// the column footer below the body, and the page footer at the foot of every page. A band that does not fit in what is left of
// the page starts a new page (a band taller than a whole page is placed anyway).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/variant.h"
#include "platform/print/barcode.h"

namespace korva::data {
class DataSet;
}

namespace korva::print {

enum class Orientation { Portrait, Landscape };

struct PageSetup {
  double widthMm = 210;  // of the sheet as it stands in portrait
  double heightMm = 297;
  Orientation orientation = Orientation::Portrait;
  double marginLeftMm = 10, marginTopMm = 10, marginRightMm = 10, marginBottomMm = 10;

  double PageWidthMm() const { return orientation == Orientation::Portrait ? widthMm : heightMm; }
  double PageHeightMm() const { return orientation == Orientation::Portrait ? heightMm : widthMm; }
  double PrintableWidthMm() const { return PageWidthMm() - marginLeftMm - marginRightMm; }
};

enum class Alignment { Left, Center, Right };

struct ReportFont {
  std::string name = "Arial";  // Arial/Helvetica, Times New Roman/Times, Courier New/Courier
  double size = 10;            // points
  bool bold = false;
  bool italic = false;
  uint32_t color = 0;  // 0xRRGGBB
  bool underline = false;
  bool strikeOut = false;
};

enum class ElementKind { Label, DataField, Memo, SystemVariable, Calc, Line, Shape, Image, Barcode, SubReport };
// PageNofM: "Página n de m"; PageSet: "n de m".
enum class SystemVariableKind { Date, Time, DateTime, PageNumber, PageCount, PageNofM, PageSet };
// What a Calc element shows of its field over the records printed since it was last reset.
enum class CalcKind { Sum, Count, Minimum, Maximum, Average };
enum class ShapeKind { Rectangle, Ellipse };

class Report;
class ReportGroup;

// One element of a band. Positions are millimetres from the band's top-left corner.
class ReportElement {
 public:
  ReportElement(ElementKind kind, std::string name) : Kind(kind), Name(std::move(name)) {}

  ElementKind Kind;
  std::string Name;
  // The kind of component a stored template made it from (TppDBText …), for messages.
  std::string ClassName;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  ReportFont Font;
  print::Alignment Alignment = print::Alignment::Left;

  // Label: the text. Memo: the text when it has no field. SystemVariable: a text in front of the
  // value ("Pag.: "). Barcode: the data when it has no field.
  std::string Caption;
  // DataField, Memo, Calc, Image and Barcode read this field of DataSet (or of the report's data
  // set); PipelineName names that data set in messages.
  std::string FieldName;
  data::DataSet* DataSet = nullptr;
  std::string PipelineName;
  // DataField: a number picture (FormatFloat) or a date mask (FormatDateTime) by the field's
  // type; empty uses the field's own display text. SystemVariable: the date/time mask.
  std::string DisplayFormat;
  // Memo: grows downwards to hold its word-wrapped text (the band grows with it).
  bool Stretch = true;
  // Label, DataField, SystemVariable, Calc: the text breaks into lines within the width, as many
  // as the height holds.
  bool WordWrap = false;
  // Label, DataField, SystemVariable, Calc: the element is as wide as its text, standing where its
  // alignment puts it (left edge, centre or right edge of the designed box).
  bool AutoSize = false;
  print::CalcKind Calc = print::CalcKind::Sum;
  // Calc: starts again at each new group of this group; null: runs over the whole report.
  ReportGroup* ResetGroup = nullptr;
  SystemVariableKind Variable = SystemVariableKind::PageNumber;
  // Line: from (Left, Top) to (Left + Width, Top + Height). Shape: the frame, filled if asked.
  double LineWidthPt = 0.5;
  ShapeKind Shape = ShapeKind::Rectangle;
  bool Filled = false;
  double FillGray = 0.85;  // 0 black … 1 white
  bool Stroked = true;     // Shape: its outline drawn
  // Image: a file (JPEG or PNG), or the bytes, or a blob field.
  std::string ImageFile;
  Bytes ImageData;
  bool KeepAspectRatio = true;
  BarcodeKind Barcode = BarcodeKind::Code128;
  // SubReport: the child report printed where the element stands, its rows flowing over pages.
  std::unique_ptr<Report> Child;

  // Runs before the element is printed (it may change Caption, Visible, …).
  std::function<void(ReportElement&)> BeforePrint;
};

enum class BandKind { Title, PageHeader, ColumnHeader, GroupHeader, Detail, GroupFooter, ColumnFooter, Summary, PageFooter };

class ReportBand {
 public:
  explicit ReportBand(BandKind kind) : Kind(kind) {}
  BandKind Kind;
  double Height = 0;  // millimetres; grows with stretching memos and sub-reports
  bool Visible = true;
  std::vector<std::unique_ptr<ReportElement>> Elements;
  // Runs before the band is printed (once per record for detail and group bands).
  std::function<void(ReportBand&)> BeforePrint;
  // Runs once the band has been placed on its page.
  std::function<void(ReportBand&)> AfterPrint;

  ReportElement& Add(ElementKind kind, const std::string& name, double left, double top, double width, double height);
  ReportElement& AddLabel(const std::string& name, const std::string& caption, double left, double top, double width,
                          double height);
  ReportElement& AddField(const std::string& name, const std::string& fieldName, double left, double top,
                          double width, double height);
  ReportElement& AddMemo(const std::string& name, double left, double top, double width, double height);
  ReportElement& AddSystemVariable(const std::string& name, SystemVariableKind variable, double left, double top,
                                   double width, double height);
  ReportElement& AddLine(const std::string& name, double left, double top, double width, double height);
  ReportElement& AddShape(const std::string& name, double left, double top, double width, double height);
  ReportElement& AddImage(const std::string& name, double left, double top, double width, double height);
  ReportElement& AddBarcode(const std::string& name, BarcodeKind kind, double left, double top, double width,
                            double height);
  ReportElement& AddSubReport(const std::string& name, double left, double top, double width);
  bool Empty() const { return Height <= 0 && Elements.empty(); }
};

// A group: its header prints before the first record of each run of equal BreakField values,
// its footer after the last one.
class ReportGroup {
 public:
  explicit ReportGroup(std::string breakField) : BreakField(std::move(breakField)) {}
  std::string BreakField;
  // The component it came from in a stored template, for messages.
  std::string Name, ClassName;
  bool NewPage = false;  // each group after the first starts on a new page
  ReportBand Header{BandKind::GroupHeader};
  ReportBand Footer{BandKind::GroupFooter};
};

class Report {
 public:
  Report() = default;
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  std::string DocumentName = "Relatorio";  // the PDF's title and file name
  PageSetup Page;
  // The detail band prints once per record; without a data set it prints once. PipelineName
  // names that data set in messages.
  data::DataSet* DataSet = nullptr;
  std::string PipelineName;

  ReportBand TitleBand{BandKind::Title};
  ReportBand HeaderBand{BandKind::PageHeader};
  ReportBand ColumnHeaderBand{BandKind::ColumnHeader};
  ReportBand DetailBand{BandKind::Detail};
  // Prints at the end of the body of every page, below its last record, above the page footer.
  ReportBand ColumnFooterBand{BandKind::ColumnFooter};
  ReportBand SummaryBand{BandKind::Summary};
  ReportBand FooterBand{BandKind::PageFooter};
  // Outermost first.
  std::vector<std::unique_ptr<ReportGroup>> Groups;

  ReportGroup& AddGroup(const std::string& breakField);
  // The element of that name in any band of this report (not of its sub-reports); nullptr if none.
  ReportElement* FindElement(const std::string& name);
  std::vector<ReportBand*> Bands();
};

}  // namespace korva::print
