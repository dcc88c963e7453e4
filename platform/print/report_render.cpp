/*
 * Turns a report definition and its data into pages of positioned items. Renderer first checks the
 * template's fields, then walks the records, laying out each band at a zero origin before it is
 * placed, so its real height is known when deciding on a page break. The cursor y_ is shared by
 * the main report and its sub-reports, which therefore flow down the same pages. Page header,
 * title and footers come from the root report alone. Calc totals are kept beside the elements and
 * updated once per record, between group headers and detail. Page numbers are filled in at the
 * very end.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/dataset.h"
#include "platform/print/report_page.h"
#include "platform/print/text_measure.h"

namespace korva::print {
namespace {

// Page numbers are only known once a band has found its page, the page count once the last
// page is done: their items carry these marks until then.
const std::string kPageNumberMark = "\x01P\x01";
// Both marks contain the byte \x01, which LayoutElement and ResolvePageMarks look for to recognise
// a text that is not final yet. A new mark has to contain it as well.
const std::string kPageCountMark = "\x01C\x01";

// Raises when the file cannot be opened. An empty file gives an empty string, which LayoutElement
// treats as no image at all.
std::string ReadImageFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Exception("Imagem não encontrada: " + path);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool IsNumeric(data::FieldType type) {
  return type == data::ftInteger || type == data::ftLargeint || type == data::ftFloat || type == data::ftCurrency;
}

bool IsDateTime(data::FieldType type) {
  return type == data::ftDate || type == data::ftTime || type == data::ftDateTime;
}

// What a Calc element has gathered since it was last reset.
struct Accumulator {
  double sum = 0;
  double minimum = 0, maximum = 0;
  long count = 0;
};

// "componente ppDBText1 (TppDBText)".
std::string Component(const std::string& name, const std::string& className) {
  return "componente " + name + (className.empty() ? "" : " (" + className + ")");
}

// Tells CheckFields which elements depend on a field. A Calc without a field counts records, and a
// Memo or Barcode without one uses its caption, so those need no check.
bool ReadsField(const ReportElement& element) {
  switch (element.Kind) {
    case ElementKind::DataField:
    case ElementKind::Memo:
    case ElementKind::Calc:
    case ElementKind::Image:
    case ElementKind::Barcode: return !element.FieldName.empty();
    default: return false;
  }
}

// A band laid out at the top of an imaginary page: its items relative to its top-left corner.
struct LaidOutBand {
  std::vector<PageItem> items;
  double height = 0;
  // Pointers to elements the band owns. PrintBand runs them after the band is placed, because a
  // child starts from the band's final position.
  std::vector<ReportElement*> subReports;
};

// Serves a single run: Run moves the result out at its end. The page setup is copied on
// construction, so an event that changes the report's Page while it prints does not shift margins
// or page height between pages.
class Renderer {
 public:
  explicit Renderer(Report& root) : root_(root), setup_(root.Page) {}

  RenderedReport Run() {
    // Comes before StartPage, since that already lays out bands and runs their events.
    CheckFields(root_);
    printMoment_ = Now();
    result_.documentName = root_.DocumentName;
    result_.page = setup_;
    StartPage();
    RunData(root_, setup_.marginLeftMm);
    PrintBand(root_, root_.SummaryBand, setup_.marginLeftMm);
    FinishPage();
    // Has to follow the last FinishPage: the page count is final by then, and footers may hold
    // marks too.
    ResolvePageMarks();
    return std::move(result_);
  }

 private:
  // --- pages ---------------------------------------------------------------------------
  void StartPage() {
    result_.pages.emplace_back();
    y_ = setup_.marginTopMm;
    // The body ends above the room kept for both footers. With a 297 mm page, a 10 mm bottom
    // margin, a 15 mm footer and a 5 mm column footer, it ends at 267 mm.
    bodyBottom_ = setup_.PageHeightMm() - setup_.marginBottomMm;
    if (root_.FooterBand.Visible) bodyBottom_ -= root_.FooterBand.Height;
    if (root_.ColumnFooterBand.Visible) bodyBottom_ -= root_.ColumnFooterBand.Height;
    bodyPrinted_ = false;
    PlaceFixed(root_.HeaderBand);
    if (result_.pages.size() == 1) PlaceFixed(root_.TitleBand);
    PlaceFixed(root_.ColumnHeaderBand);
    bodyPrinted_ = false;
  }

  void FinishPage() {
    // The column footer follows directly after the last body band, wherever that ended, while the
    // page footer has a fixed place measured from the bottom margin. In the 297 mm example the
    // footer starts at 272 mm.
    if (!root_.ColumnFooterBand.Empty()) {
      LaidOutBand column = Layout(root_, root_.ColumnFooterBand);
      Append(column, setup_.marginLeftMm, y_);
      y_ += column.height;
    }
    ReportBand& footer = root_.FooterBand;
    if (footer.Empty()) return;
    LaidOutBand band = Layout(root_, footer);
    if (band.items.empty() && band.height <= 0) return;
    Append(band, setup_.marginLeftMm, setup_.PageHeightMm() - setup_.marginBottomMm - footer.Height);
  }

  // Header, title and column header: printed where the page is, never moved to another page.
  void PlaceFixed(ReportBand& band) {
    if (band.Empty()) return;
    LaidOutBand laid = Layout(root_, band);
    if (laid.height <= 0 && laid.items.empty()) return;
    Append(laid, setup_.marginLeftMm, y_);
    y_ += laid.height;
    if (band.AfterPrint) band.AfterPrint(band);
  }

  void Append(const LaidOutBand& band, double x, double y) {
    // Items are copied, then shifted from band coordinates to page coordinates.
    for (PageItem item : band.items) {
      item.x += x;
      item.y += y;
      result_.pages.back().items.push_back(std::move(item));
    }
  }

  // --- bands of the flow -----------------------------------------------------------------
  void PrintBand(Report& report, ReportBand& band, double x) {
    if (band.Empty()) return;
    // Laid out before the page break is decided, so BeforePrint handlers run once per band and may
    // still change its height. The items are relative, so they fit either page.
    LaidOutBand laid = Layout(report, band);
    if (laid.height <= 0 && laid.items.empty() && laid.subReports.empty()) return;
    // A band that does not fit moves to a new page, unless nothing of the body has been printed on
    // this one. A band taller than the body is therefore printed on a fresh page and runs over
    // instead of causing endless breaks.
    if (bodyPrinted_ && y_ + laid.height > bodyBottom_) {
      FinishPage();
      StartPage();
    }
    const double top = y_;
    const double bandBottom = top + laid.height;
    const size_t page = result_.pages.size();
    Append(laid, x, top);
    y_ = bandBottom;
    bodyPrinted_ = true;
    if (band.AfterPrint) band.AfterPrint(band);
    if (laid.subReports.empty()) return;
    // A child starts where its element stands and flows on over pages; the band's own height
    // still counts when the children end higher on the same page.
    bool firstChild = true;
    for (ReportElement* element : laid.subReports) {
      // While still on the band's page, a later child starts at its own Top or below the previous
      // child, whichever is lower. With the band at 50, a first child at Top 5 starts at 55; if it
      // ends at 90, a second one at Top 10 starts at 90, not 60.
      if (result_.pages.size() == page) y_ = firstChild ? top + element->Top : std::max(y_, top + element->Top);
      firstChild = false;
      RunChild(*element->Child, x + element->Left);
    }
    // After a page change bandBottom belongs to an earlier page, so the cursor stays where the
    // last child ended.
    if (result_.pages.size() == page) y_ = std::max(y_, bandBottom);
  }

  // These bands all go through the flow and may move to a new page. The child's column header is
  // printed once and is not repeated when its records continue on another page.
  void RunChild(Report& child, double x) {
    PrintBand(child, child.TitleBand, x);
    PrintBand(child, child.ColumnHeaderBand, x);
    RunData(child, x);
    PrintBand(child, child.SummaryBand, x);
  }

  // The detail band once per record with the group bands around it.
  void RunData(Report& report, double x) {
    data::DataSet* ds = report.DataSet;
    if (!ds) {
      // Without a data set each group and the detail print once, the footers from the inside out.
      for (auto& group : report.Groups) PrintBand(report, group->Header, x);
      PrintBand(report, report.DetailBand, x);
      for (auto it = report.Groups.rbegin(); it != report.Groups.rend(); ++it) PrintBand(report, (*it)->Footer, x);
      return;
    }
    if (!ds->Active()) ds->Open();
    // Totals restart on each run, so a sub-report printed once per master record does not carry
    // over sums from the previous one.
    for (ReportElement* calc : CalcsOf(report)) calcs_[calc] = Accumulator();
    const data::Bookmark start = ds->GetBookmark();
    std::vector<Variant> previous;
    bool first = true;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::vector<Variant> current;
      for (auto& group : report.Groups) current.push_back(ds->FieldByName(group->BreakField).AsVariant());
      size_t changed = 0;  // the outermost group whose value changed
      // On the first record changed stays 0, so every group header prints. Later it is the first
      // group whose value differs: with groups city and customer, (A,1) to (A,2) gives 1 and
      // restarts only customer, while (A,1) to (B,1) gives 0 and restarts both, although the
      // customer value is the same.
      if (!first) {
        while (changed < current.size() && Variant::Compare(current[changed], previous[changed]) == 0) ++changed;
        if (changed < current.size()) {
          // The footers show the last record of their group.
          auto scope = ds->ShowRecord(ds->RecNo() - 1);
          // Footers print innermost first, and before the totals are reset below, so their Calcs
          // still hold the figures of the group that is ending.
          for (size_t g = report.Groups.size(); g-- > changed;) PrintBand(report, report.Groups[g]->Footer, x);
        }
      }
      for (size_t g = changed; g < report.Groups.size(); ++g) {
        // A page that has no body band yet is used as it is, which avoids leaving a blank one
        // behind.
        if (report.Groups[g]->NewPage && !first && bodyPrinted_) {
          FinishPage();
          StartPage();
        }
        // Reset just before the group's header, so a Calc of this group printed in that header
        // shows zero.
        for (ReportElement* calc : CalcsOf(report))
          if (calc->ResetGroup == report.Groups[g].get()) calcs_[calc] = Accumulator();
        PrintBand(report, report.Groups[g]->Header, x);
      }
      // Counts the record after the headers and before the detail, so a Calc in the detail band
      // gives a running total that includes the current record.
      Accumulate(report);
      PrintBand(report, report.DetailBand, x);
      previous = std::move(current);
      first = false;
    }
    // With no records, neither headers nor detail were printed, so the closing footers are left
    // out as well.
    if (!first) {
      for (auto it = report.Groups.rbegin(); it != report.Groups.rend(); ++it) PrintBand(report, (*it)->Footer, x);
    }
    if (start != 0 && ds->BookmarkValid(start)) ds->GotoBookmark(start);
  }

  // --- elements --------------------------------------------------------------------------
  LaidOutBand Layout(Report& report, ReportBand& band) {
    LaidOutBand laid;
    // The handler runs before Visible is read, so it can hide or show the band for this one
    // printing. The same holds for the elements below.
    if (band.BeforePrint) band.BeforePrint(band);
    if (!band.Visible) return laid;
    laid.height = band.Height;
    for (auto& owned : band.Elements) {
      ReportElement& element = *owned;
      if (element.BeforePrint) element.BeforePrint(element);
      if (!element.Visible) continue;
      const double bottom = LayoutElement(report, element, laid);
      // An element that reaches below the designed height, such as a stretched memo, makes the
      // band grow.
      laid.height = std::max(laid.height, bottom);
    }
    return laid;
  }

  // Adds the element's items; returns the bottom of what it printed.
  double LayoutElement(Report& report, ReportElement& element, LaidOutBand& laid) {
    PageItem item;
    item.element = element.Name;
    item.x = element.Left;
    item.y = element.Top;
    item.width = element.Width;
    item.height = element.Height;
    item.font = element.Font;
    item.alignment = element.Alignment;
    item.lineWidthPt = element.LineWidthPt;
    switch (element.Kind) {
      case ElementKind::Label:
        item.text = element.Caption;
        break;
      case ElementKind::DataField:
        item.text = FieldText(report, element);
        break;
      case ElementKind::SystemVariable:
        item.text = element.Caption + VariableText(element);
        break;
      case ElementKind::Calc:
        item.text = CalcText(element);
        break;
      case ElementKind::Memo:
        return LayoutMemo(report, element, laid);
      case ElementKind::Line:
        item.kind = PageItemKind::Line;
        break;
      case ElementKind::Shape:
        item.kind = element.Shape == ShapeKind::Ellipse ? PageItemKind::Ellipse : PageItemKind::Rectangle;
        item.filled = element.Filled;
        item.fillGray = element.FillGray;
        item.stroked = element.Stroked;
        break;
      case ElementKind::Image: {
        std::string bytes = ImageBytes(report, element);
        // Returning the element's top means a missing image prints nothing and does not make the
        // band taller.
        if (bytes.empty()) return element.Top;
        item.kind = PageItemKind::Image;
        item.image = std::make_shared<const std::string>(std::move(bytes));
        item.keepAspectRatio = element.KeepAspectRatio;
        break;
      }
      case ElementKind::Barcode: {
        const std::string data = element.FieldName.empty() ? element.Caption : FieldText(report, element);
        if (data.empty()) return element.Top;
        item.kind = PageItemKind::Barcode;
        item.text = data;
        item.barcode = std::make_shared<const BarcodeImage>(EncodeBarcode(element.Barcode, data));
        break;
      }
      // A sub-report adds no items here; it is queued for PrintBand and takes no height in the
      // band.
      case ElementKind::SubReport:
        if (element.Child) laid.subReports.push_back(&element);
        return element.Top;
    }
    if (item.kind == PageItemKind::Text && element.WordWrap) return LayoutLines(element, item.text, false, laid);
    // Shrinks the box to the text while keeping its aligned edge: right-aligned at Left 100, Width
    // 40 with a 25 mm text, x becomes 115 and the right edge stays at 140. Texts with page marks
    // keep the full box, because their final width is not known yet.
    if (item.kind == PageItemKind::Text && element.AutoSize && item.text.find('\x01') == std::string::npos) {
      const double width = measure_.WidthMm(element.Font, item.text);
      if (element.Alignment == Alignment::Right) item.x = element.Left + element.Width - width;
      if (element.Alignment == Alignment::Center) item.x = element.Left + (element.Width - width) / 2;
      item.width = width;
    }
    laid.items.push_back(std::move(item));
    return element.Top + element.Height;
  }

  double LayoutMemo(Report& report, ReportElement& element, LaidOutBand& laid) {
    const std::string text = element.FieldName.empty() ? element.Caption : FieldText(report, element);
    return LayoutLines(element, text, element.Stretch, laid);
  }

  // The text word-wrapped within the element's width, one item a line: every line when it
  // stretches (the element grows), else as many as its height holds.
  double LayoutLines(ReportElement& element, const std::string& text, bool stretch, LaidOutBand& laid) {
    // Without stretch the line count is height divided by line height, rounded down: a 15 mm box
    // with 5 mm lines shows three. The 1e-6 keeps a quotient such as 2.9999999 from losing a line.
    const std::vector<std::string> lines = measure_.Wrap(element.Font, text, element.Width);
    const double lineHeight = TextMeasure::LineHeightMm(element.Font);
    // A box lower than a line still shows its first line.
    const size_t shown =
        stretch ? lines.size()
                : std::min(lines.size(), std::max<size_t>(1, static_cast<size_t>(element.Height / lineHeight + 1e-6)));
    for (size_t i = 0; i < shown; ++i) {
      // An empty line makes no item but keeps its place, since y is computed from the index.
      if (lines[i].empty()) continue;
      PageItem item;
      item.element = element.Name;
      item.x = element.Left;
      item.y = element.Top + static_cast<double>(i) * lineHeight;
      item.width = element.Width;
      item.height = lineHeight;
      item.text = lines[i];
      item.font = element.Font;
      item.alignment = element.Alignment;
      laid.items.push_back(std::move(item));
    }
    const double used = static_cast<double>(shown) * lineHeight;
    // A stretching box can grow but not shrink: seven 5 mm lines in a 15 mm box end 35 mm below
    // its top, one line still ends at 15 mm.
    return element.Top + (stretch ? std::max(element.Height, used) : element.Height);
  }

  // --- calculations ----------------------------------------------------------------------
  // The Calc elements of the report's own bands (a sub-report gathers its own).
  const std::vector<ReportElement*>& CalcsOf(Report& report) {
    // Gathered on the first call and kept for the run, so Calc elements added to a band afterwards
    // are not counted. The returned reference remains valid because std::map does not move its
    // entries on insertion.
    auto found = calcsOf_.find(&report);
    if (found != calcsOf_.end()) return found->second;
    std::vector<ReportElement*>& calcs = calcsOf_[&report];
    for (ReportBand* band : report.Bands())
      for (auto& element : band->Elements)
        if (element->Kind == ElementKind::Calc) calcs.push_back(element.get());
    return calcs;
  }

  // The record about to print counts in every Calc of its report.
  void Accumulate(Report& report) {
    for (ReportElement* calc : CalcsOf(report)) {
      Accumulator& acc = calcs_[calc];
      if (calc->FieldName.empty()) {
        ++acc.count;
        continue;
      }
      data::DataSet* ds = calc->DataSet ? calc->DataSet : report.DataSet;
      const data::Field& field = ds->FieldByName(calc->FieldName);
      // Nulls count nowhere, so an average is taken over the records that have a value.
      if (field.IsNull()) continue;
      // Counting does not convert the value, so it also works on fields that are not numeric.
      if (calc->Calc == CalcKind::Count) {
        ++acc.count;
        continue;
      }
      const double value = field.AsFloat();
      // The first value sets both limits; otherwise the initial 0 would win. For 5, null and 8 the
      // result is minimum 5, maximum 8, sum 13, count 2 and average 6.5.
      if (acc.count == 0 || value < acc.minimum) acc.minimum = value;
      if (acc.count == 0 || value > acc.maximum) acc.maximum = value;
      acc.sum += value;
      ++acc.count;
    }
  }

  std::string CalcText(const ReportElement& element) {
    // Looking up an element that has gathered nothing creates a zeroed entry. That happens for a
    // Calc in the first page's header, which is laid out before any record is read, and it prints
    // zero.
    const Accumulator& acc = calcs_[&element];
    double value = 0;
    switch (element.Calc) {
      case CalcKind::Sum: value = acc.sum; break;
      case CalcKind::Count: value = static_cast<double>(acc.count); break;
      case CalcKind::Minimum: value = acc.minimum; break;
      case CalcKind::Maximum: value = acc.maximum; break;
      case CalcKind::Average: value = acc.count == 0 ? 0 : acc.sum / static_cast<double>(acc.count); break;
    }
    return element.DisplayFormat.empty() ? FloatToStr(value) : FormatFloat(element.DisplayFormat, value);
  }

  // --- before anything is laid out -------------------------------------------------------
  // Every field an element or a group of a stored template (one that names its component's
  // class) reads must be in its data set: a template that names one its data lacks stops before
  // a page is made, naming the component. Reports built in code keep their data sets closed
  // until they run.
  void CheckFields(Report& report) {
    // Raises without returning, which the dereferences after each call rely on. The message names
    // the root document even when the problem is in a sub-report.
    const auto fail = [this](const std::string& why) {
      throw Exception("O modelo de relatório " + root_.DocumentName + " não pode ser impresso: " + why + ".");
    };
    const auto has = [](data::DataSet& ds, const std::string& field) {
      // A data set opened here stays open, so RunData finds it active and does not open it a
      // second time.
      if (!ds.Active()) ds.Open();
      return ds.FindField(field) != nullptr;
    };
    for (auto& group : report.Groups) {
      if (group->BreakField.empty() || group->ClassName.empty()) continue;
      const std::string who = Component(group->Name.empty() ? "de grupo" : group->Name, group->ClassName);
      if (!report.DataSet) fail("o " + who + " quebra pelo campo " + group->BreakField + " sem um pipeline");
      if (!has(*report.DataSet, group->BreakField))
        fail("o campo " + group->BreakField + " do " + who + " não existe no pipeline " + report.PipelineName);
    }
    for (ReportBand* band : report.Bands()) {
      for (auto& owned : band->Elements) {
        ReportElement& element = *owned;
        // Children are checked before the filter below, which would skip the sub-report element
        // because it reads no field itself.
        if (element.Kind == ElementKind::SubReport && element.Child) CheckFields(*element.Child);
        if (!ReadsField(element) || element.ClassName.empty()) continue;
        data::DataSet* ds = element.DataSet ? element.DataSet : report.DataSet;
        const std::string who = Component(element.Name, element.ClassName);
        if (!ds) fail("o " + who + " lê o campo " + element.FieldName + " sem um pipeline");
        if (!has(*ds, element.FieldName))
          fail("o campo " + element.FieldName + " do " + who + " não existe no pipeline " +
               (element.DataSet ? element.PipelineName : report.PipelineName));
      }
    }
  }



  // The element's own data set takes precedence over the report's. The display mask applies to
  // numeric and date fields; for other types it is ignored and the field's own display text is
  // used. A null gives an empty text, whatever the mask.
  std::string FieldText(Report& report, ReportElement& element) {
    data::DataSet* ds = element.DataSet ? element.DataSet : report.DataSet;
    if (!ds || element.FieldName.empty()) return "";
    data::Field& field = ds->FieldByName(element.FieldName);
    if (field.IsNull()) return "";
    if (!element.DisplayFormat.empty()) {
      if (IsNumeric(field.DataType())) return FormatFloat(element.DisplayFormat, field.AsFloat());
      if (IsDateTime(field.DataType())) return FormatDateTime(element.DisplayFormat, field.AsDateTime());
    }
    return field.DisplayText();
  }

  // Dates and times use the moment taken at the start of the run, so every page shows the same
  // one. Page variables return marks, and their DisplayFormat is not used.
  std::string VariableText(const ReportElement& element) {
    const std::string& mask = element.DisplayFormat;
    switch (element.Variable) {
      case SystemVariableKind::Date: return FormatDateTime(mask.empty() ? "dd/mm/yyyy" : mask, printMoment_);
      case SystemVariableKind::Time: return FormatDateTime(mask.empty() ? "hh:nn:ss" : mask, printMoment_);
      case SystemVariableKind::DateTime:
        return FormatDateTime(mask.empty() ? "dd/mm/yyyy hh:nn:ss" : mask, printMoment_);
      case SystemVariableKind::PageNumber: return kPageNumberMark;
      case SystemVariableKind::PageCount: return kPageCountMark;
      case SystemVariableKind::PageNofM: return "Página " + kPageNumberMark + " de " + kPageCountMark;
      case SystemVariableKind::PageSet: return kPageNumberMark + " de " + kPageCountMark;
    }
    return "";
  }

  std::string ImageBytes(Report& report, ReportElement& element) {
    // A file wins over embedded data, and embedded data over a field. An empty result makes
    // LayoutElement leave the image out.
    if (!element.ImageFile.empty()) return ReadImageFile(element.ImageFile);
    if (!element.ImageData.empty()) return std::string(element.ImageData.begin(), element.ImageData.end());
    data::DataSet* ds = element.DataSet ? element.DataSet : report.DataSet;
    if (!ds || element.FieldName.empty()) return "";
    const Bytes bytes = ds->FieldByName(element.FieldName).AsVariant().AsBytes();
    return std::string(bytes.begin(), bytes.end());
  }

  void ResolvePageMarks() {
    const std::string count = std::to_string(result_.pages.size());
    for (size_t i = 0; i < result_.pages.size(); ++i) {
      // The page number is the index plus one. On the second of seven pages, the text of PageNofM
      // becomes "Página 2 de 7".
      const std::string number = std::to_string(i + 1);
      for (PageItem& item : result_.pages[i].items) {
        if (item.text.find('\x01') == std::string::npos) continue;
        item.text = ReplaceStr(ReplaceStr(item.text, kPageNumberMark, number), kPageCountMark, count);
      }
    }
  }

  Report& root_;
  const PageSetup setup_;
  std::map<const Report*, std::vector<ReportElement*>> calcsOf_;
  std::map<const ReportElement*, Accumulator> calcs_;
  RenderedReport result_;
  TextMeasure measure_;
  TDateTime printMoment_ = 0;
  // The next free position on the current page, in millimetres from its top edge.
  double y_ = 0;
  double bodyBottom_ = 0;
  // True once a flow band has been placed on the current page; header, title and column header do
  // not count. Page breaks depend on it.
  bool bodyPrinted_ = false;
};

const char* KindName(PageItemKind kind) {
  switch (kind) {
    case PageItemKind::Text: return "text";
    case PageItemKind::Line: return "line";
    case PageItemKind::Rectangle: return "rectangle";
    case PageItemKind::Ellipse: return "ellipse";
    case PageItemKind::Image: return "image";
    case PageItemKind::Barcode: return "barcode";
  }
  return "?";
}

}  // namespace

std::vector<std::string> ReportPage::Texts() const {
  std::vector<std::string> texts;
  for (const PageItem& item : items) {
    if (item.kind == PageItemKind::Text) texts.push_back(item.text);
  }
  return texts;
}

// Compares the whole text, so a wrapped memo is found by one of its lines, not by its full
// content. The pointer refers into items and is lost when that list changes.
const PageItem* ReportPage::FindText(const std::string& text) const {
  for (const PageItem& item : items) {
    if (item.kind == PageItemKind::Text && item.text == text) return &item;
  }
  return nullptr;
}

std::vector<const PageItem*> ReportPage::ItemsOf(const std::string& element) const {
  std::vector<const PageItem*> found;
  for (const PageItem& item : items) {
    if (item.element == element) found.push_back(&item);
  }
  return found;
}

// A new Renderer for each call means totals and page state start afresh when the same report is
// rendered again.
RenderedReport RenderReport(Report& report) { return Renderer(report).Run(); }

std::string DumpRenderedReport(const RenderedReport& rendered) {
  std::string out;
  for (size_t i = 0; i < rendered.pages.size(); ++i) {
    out += fmt::format("page {}\n", i + 1);
    for (const PageItem& item : rendered.pages[i].items) {
      // Gives lines such as: text Total at 10.0,25.5 size 40.0x5.0 "Total". Barcodes show their
      // encoded data in the quotes; items without text have no quotes.
      out += fmt::format("  {} {} at {:.1f},{:.1f} size {:.1f}x{:.1f}", KindName(item.kind), item.element, item.x, item.y,
                         item.width, item.height);
      if (!item.text.empty()) out += " \"" + item.text + "\"";
      out += "\n";
    }
  }
  return out;
}

}  // namespace korva::print
