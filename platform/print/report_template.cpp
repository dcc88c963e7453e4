/*
 * Turns the text of a stored report template into a Report model ready to print.
 * LoadReportTemplate parses the text into a tree of objects, and TemplateReader walks that tree
 * once, filling the page setup, then bands, groups and components, and recursing into regions and
 * sub-reports. A component class with no equivalent in the model ends the load with a failure, so
 * that a report is not printed with a piece silently missing. Links from calculations to the
 * groups that reset them wait until the whole tree is read, because the group may stand later in
 * the text.
 */
#include "platform/print/report_template.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/print/template_component.h"
#include "platform/print/template_text.h"

namespace korva::print {
namespace {

// Components that belong to a template without drawing anything: its parameters and the
// designer's layers.
bool DrawsNothing(const std::string& className) {
  for (const char* c : {"TppParameterList", "TppParameter", "TppDesignLayers", "TppDesignLayer"})
    if (SameText(className, c)) return true;
  return false;
}

// Properties that name code of the form the template was designed on (an event handler), which
// a stored template cannot carry and this reader cannot run.
bool IsEvent(const TemplateProperty& property) {
  // The letter after the prefix must be upper case: "OnPrint" counts as an event, "Once" does not.
  // The length test comes first, so name[n] is a real character and a property named just "On" is
  // no event. A matching name whose value is a string or number is not an event either, since a
  // handler is stored as an identifier.
  const std::string& name = property.name;
  for (const char* prefix : {"On", "Before", "After"}) {
    const size_t n = std::char_traits<char>::length(prefix);
    if (name.size() > n && name.compare(0, n, prefix) == 0 && std::isupper(static_cast<unsigned char>(name[n])))
      return property.value.kind == TemplateValue::Kind::Identifier;
  }
  return false;
}

// The picture a TppImage keeps (a TPicture's data: the length and name of its graphic class,
// then the graphic as that class writes it) as the file bytes the PDF writer draws.
std::string PictureBytes(const TemplateComponent& c, const Bytes& data) {
  const std::string bytes(data.begin(), data.end());
  if (bytes.empty()) return "";
  // The first byte is a length, read as unsigned so that values from 128 up do not turn negative.
  // With a first byte of 10 and "TJPEGImage" after it, the class name is bytes 1 to 10 and the
  // graphic starts at byte 11.
  const size_t nameLength = static_cast<unsigned char>(bytes[0]);
  // Guards the substr calls below: a start beyond the end of the string would throw an error that
  // does not name the component. Data that ends right after the class name passes and leaves an
  // empty body, which matches no known format.
  if (bytes.size() < 1 + nameLength) c.Fail("a imagem do " + c.Who() + " está incompleta");
  const std::string graphic = bytes.substr(1, nameLength);
  const std::string body = bytes.substr(1 + nameLength);
  const auto known = [](std::string_view b) {
    return b.starts_with("\xFF\xD8\xFF") || b.starts_with("\x89PNG\r\n\x1A\n") || b.starts_with("BM");
  };
  // Bitmaps and JPEG images write their size before their bytes; PNG images do not.
  if (body.size() > 4 && known(std::string_view(body).substr(4))) return body.substr(4);
  if (known(body)) return body;
  // A graphic class is named by an identifier; bytes that name none are the picture's own, which
  // mean nothing in a message.
  const bool nomeDeClasse = !graphic.empty() && graphic.size() <= 63 &&
                            (std::isalpha(static_cast<unsigned char>(graphic[0])) || graphic[0] == '_') &&
                            std::all_of(graphic.begin(), graphic.end(), [](char ch) {
                              return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
                            });
  if (!nomeDeClasse) c.Fail("a imagem do " + c.Who() + " é de um tipo que a impressão não reconhece");
  // Fail does not return, which is why the function can end here without a value.
  c.Fail("a imagem do " + c.Who() + " é do tipo " + graphic + ", que a impressão não desenha");
}

// Reads one template into one Report. The maps and pointers below are working state for a single
// pass, so a reader is made for one call of Read and then dropped.
class TemplateReader {
 public:
  TemplateReader(const std::string& templateName, const std::vector<TemplatePipeline>& pipelines)
      : templateName_(templateName), pipelines_(pipelines) {}

  // ReadPage runs for the root alone; ReadReport is shared with sub-reports, which have no page
  // setup of their own. The name is set first and also becomes the text of document name
  // variables.
  void Read(const TemplateObject& root, Report& report) {
    if (!SameText(root.className, "TppReport"))
      FailTemplate(templateName_, "o texto não é um modelo de relatório (começa pelo componente " + root.name +
                                      " da classe " + root.className + ")");
    report.DocumentName = templateName_;
    ReadPage(TemplateComponent(templateName_, root), report.Page);
    ReadReport(root, report);
    // Runs after the whole tree is read. A calculation in a summary band may name a group stored
    // further down, and looking it up on the spot would reject a valid template. The key is
    // upper-cased as in ReadGroup, so the two spellings may differ in case.
    for (const auto& [element, group] : resets_) {
      const auto found = groups_.find(UpperCase(group));
      if (found == groups_.end())
        FailTemplate(templateName_, "o grupo " + group + " que zera o " + Who(*element) + " não existe no modelo");
      element->ResetGroup = found->second;
    }
  }

 private:
  // Describes an element from the model, because by the time the reset links are resolved the
  // TemplateComponent it was read from is gone.
  static std::string Who(const ReportElement& element) {
    return "componente " + element.Name + " (" + element.ClassName + ")";
  }

  // Called on the report, its groups, bands and components before their properties are used, so a
  // template that depends on form code fails instead of printing without the effect of that code.
  void CheckEvents(const TemplateComponent& c) const {
    for (const TemplateProperty& property : c.Object().properties)
      if (IsEvent(property))
        c.Fail("o " + c.Who() + " chama o código " + property.value.text + " no evento " + property.name +
               ", que a impressão não executa");
  }

  void ReadPage(const TemplateComponent& c, PageSetup& page) const {
    // The size already in `page` is the fallback when the template stores none.
    double width = c.Mm("PrinterSetup.mmPaperWidth", page.widthMm);
    double height = c.Mm("PrinterSetup.mmPaperHeight", page.heightMm);
    const std::string orientation = c.Identifier("PrinterSetup.Orientation", "poPortrait");
    // Portrait assigns nothing: the orientation already in `page` stays.
    if (SameText(orientation, "poLandscape")) page.orientation = Orientation::Landscape;
    else if (!SameText(orientation, "poPortrait")) c.Fail("a orientação " + orientation + " do " + c.Who() + " é desconhecida");
    // The designer keeps a landscape sheet as it stands, the model keeps it upright; a portrait
    // sheet may be wider than tall (a continuous form).
    if (page.orientation == Orientation::Landscape && width > height) std::swap(width, height);
    if (width <= 0) c.Fail("o papel do " + c.Who() + " não tem tamanho");
    page.widthMm = width;
    page.heightMm = height;
    // The designer's margins unless the template sets its own: a quarter of an inch.
    page.marginLeftMm = c.Mm("PrinterSetup.mmMarginLeft", 6.35);
    page.marginTopMm = c.Mm("PrinterSetup.mmMarginTop", 6.35);
    page.marginRightMm = c.Mm("PrinterSetup.mmMarginRight", 6.35);
    page.marginBottomMm = c.Mm("PrinterSetup.mmMarginBottom", 6.35);
  }

  // The report's own properties and its bands and groups (the root report or a sub-report's).
  void ReadReport(const TemplateObject& object, Report& report) {
    const TemplateComponent c(templateName_, object);
    CheckEvents(c);
    if (const double columns = c.Number("Columns", 1); columns > 1)
      c.Fail("o " + c.Who() + " imprime em " + FloatToStr(columns) + " colunas, que a impressão não desenha");
    // Without a pipeline here the fields keep their value. For a sub-report that is the pipeline
    // ReadSubReport took from the TppSubReport, so the inner report overrides it only when it
    // names its own.
    if (const TemplatePipeline* pipeline = Pipeline(c)) {
      report.DataSet = pipeline->dataSet;
      report.PipelineName = pipeline->userName;
    }
    // The last argument of ReadBand tells whether sub-reports are allowed: true for the detail and
    // summary bands here and for group bands, false for the title, page and column bands. Bands
    // may come in any order, but groups are added in the order they are stored.
    for (const TemplateObject& child : object.children) {
      const TemplateComponent part(templateName_, child);
      const std::string& k = child.className;
      if (SameText(k, "TppTitleBand")) ReadBand(part, report, report.TitleBand, false);
      else if (SameText(k, "TppHeaderBand")) ReadBand(part, report, report.HeaderBand, false);
      else if (SameText(k, "TppColumnHeaderBand")) ReadBand(part, report, report.ColumnHeaderBand, false);
      else if (SameText(k, "TppDetailBand")) ReadBand(part, report, report.DetailBand, true);
      else if (SameText(k, "TppColumnFooterBand")) ReadBand(part, report, report.ColumnFooterBand, false);
      else if (SameText(k, "TppFooterBand")) ReadBand(part, report, report.FooterBand, false);
      else if (SameText(k, "TppSummaryBand")) ReadBand(part, report, report.SummaryBand, true);
      else if (SameText(k, "TppGroup")) ReadGroup(part, report);
      else if (DrawsNothing(k)) CheckNothingDrawn(child);
      else NotDrawn(part);
    }
  }

  // Looks through parameters and layers at any depth, because a component that draws could be
  // nested inside one and would otherwise be lost without a message.
  void CheckNothingDrawn(const TemplateObject& object) const {
    for (const TemplateObject& child : object.children) {
      if (!DrawsNothing(child.className)) NotDrawn(TemplateComponent(templateName_, child));
      CheckNothingDrawn(child);
    }
  }

  [[noreturn]] void NotDrawn(const TemplateComponent& c) const {
    c.Fail("o componente " + (c.Name().empty() ? std::string("sem nome") : c.Name()) + " é da classe " + c.ClassName() +
           ", que a impressão não desenha");
  }

  void ReadGroup(const TemplateComponent& c, Report& report) {
    CheckEvents(c);
    const std::string breakType = c.Identifier("BreakType", "btDataField");
    if (!SameText(breakType, "btDataField"))
      c.Fail("o " + c.Who() + " quebra pelo valor de um componente (" + breakType + "), que a impressão não desenha");
    const std::string field = c.Text("BreakName");
    // The model breaks a group on a field name, so a group without one cannot be built.
    if (field.empty()) c.Fail("o " + c.Who() + " não diz por qual campo quebra");
    ReportGroup& group = report.AddGroup(field);
    group.Name = c.Name();
    group.ClassName = c.ClassName();
    group.NewPage = c.Boolean("NewPage", false);
    // Kept for the reset links. The pointer is used at the end of Read, so the report must not
    // move its groups as more are added.
    groups_[UpperCase(c.Name())] = &group;
    for (const TemplateObject& child : c.Object().children) {
      const TemplateComponent part(templateName_, child);
      if (SameText(child.className, "TppGroupHeaderBand")) ReadBand(part, report, group.Header, true);
      else if (SameText(child.className, "TppGroupFooterBand")) ReadBand(part, report, group.Footer, true);
      else NotDrawn(part);
    }
  }

  // `flows`: the band prints in the flow of the records, where a sub-report can run over pages;
  // the title and the page's bands stand at fixed places.
  void ReadBand(const TemplateComponent& c, Report& report, ReportBand& band, bool flows) {
    CheckEvents(c);
    band.Height = c.Mm("mmHeight");
    band.Visible = c.Boolean("Visible", true);
    // Points to the caller's local component, valid just while this band is read. ReadSubReport
    // uses it to name the band in a message.
    band_ = &c;
    flows_ = flows;
    // Children start as visible even in a hidden band, since the band keeps its own Visible flag;
    // hiding is passed down by regions alone.
    for (const TemplateObject& child : c.Object().children) ReadComponent(child, report, band, true);
  }

  // The pipeline a component names, among those handed over; nullptr when it names none.
  const TemplatePipeline* Pipeline(const TemplateComponent& c) const {
    const std::string userName = c.Text("DataPipelineName");
    std::string reference;
    if (const TemplateValue* value = c.Object().Find("DataPipeline")) {
      // The reference may be stored as a string or an identifier. "dmVendas.plItens" is cut after
      // its last dot to "plItens", and "nil" counts as no reference.
      reference = value->kind == TemplateValue::Kind::String ? value->text : c.Identifier("DataPipeline");
      // A reference to another form's component carries the form's name in front.
      if (const size_t dot = reference.rfind('.'); dot != std::string::npos) reference = reference.substr(dot + 1);
      if (SameText(reference, "nil")) reference.clear();
    }
    if (userName.empty() && reference.empty()) return nullptr;
    // Three passes, from the strongest match to the weakest: the stored user name against user
    // names, then the reference against either name, then the stored user name against component
    // names. Each pass covers the whole list before the next starts, so a weak match early in the
    // list cannot win over a better one further on.
    for (const TemplatePipeline& p : pipelines_)
      if (!userName.empty() && SameText(p.userName, userName)) return &p;
    for (const TemplatePipeline& p : pipelines_)
      if (!reference.empty() && (SameText(p.name, reference) || SameText(p.userName, reference))) return &p;
    for (const TemplatePipeline& p : pipelines_)
      if (!userName.empty() && SameText(p.name, userName)) return &p;
    // A name that matches nothing is an error, so nullptr tells callers just one thing: the
    // component named no pipeline.
    c.Fail("o pipeline " + (userName.empty() ? reference : userName) + " do " + c.Who() +
           " não existe nesta impressão");
  }

  // The element's own pipeline, when it names one.
  void BindPipeline(const TemplateComponent& c, ReportElement& element) const {
    // An element without its own pipeline is left as the model created it.
    if (const TemplatePipeline* pipeline = Pipeline(c)) {
      element.DataSet = pipeline->dataSet;
      element.PipelineName = pipeline->userName;
    }
  }

  ReportElement& Add(ReportBand& band, ElementKind kind, const TemplateComponent& c, bool visible) {
    ReportElement& element =
        band.Add(kind, c.Name(), c.Mm("mmLeft"), c.Mm("mmTop"), c.Mm("mmWidth"), c.Mm("mmHeight"));
    element.ClassName = c.ClassName();
    // Shown only if the enclosing region is shown too; a component cannot make itself visible
    // inside a hidden region.
    element.Visible = visible && c.Boolean("Visible", true);
    return element;
  }

  // The text properties every text component has.
  ReportElement& AddText(ReportBand& band, ElementKind kind, const TemplateComponent& c, bool visible,
                         bool autoSize) {
    ReportElement& element = Add(band, kind, c, visible);
    element.Font = c.Font();
    element.Alignment = c.TextAlignment();
    // `autoSize` is the value for a template that does not store the property: true for labels and
    // system variables, false for fields, memos, variables and calculations.
    element.AutoSize = c.Boolean("AutoSize", autoSize);
    element.WordWrap = c.Boolean("WordWrap", false);
    element.DisplayFormat = c.Text("DisplayFormat");
    return element;
  }

  ReportElement& AddField(ReportBand& band, ElementKind kind, const TemplateComponent& c, bool visible) {
    ReportElement& element = AddText(band, kind, c, visible, false);
    element.FieldName = c.Text("DataField");
    // An element without a field would have nothing to print, so the load stops here. TppDBImage
    // repeats this check in ReadComponent because it has no text properties and cannot come
    // through AddText.
    if (element.FieldName.empty()) c.Fail("o " + c.Who() + " não diz qual campo imprime");
    BindPipeline(c, element);
    return element;
  }

  void ReadComponent(const TemplateObject& object, Report& report, ReportBand& band, bool visible) {
    const TemplateComponent c(templateName_, object);
    CheckEvents(c);
    const std::string& k = object.className;
    const auto is = [&](const char* name) { return SameText(k, name); };
    // Only regions and sub-reports have their children read below. Children of another class would
    // be dropped unnoticed, so the first one is reported.
    if (!object.children.empty() && !is("TppRegion") && !is("TppSubReport"))
      NotDrawn(TemplateComponent(templateName_, object.children.front()));
    if (is("TppLabel")) {
      AddText(band, ElementKind::Label, c, visible, true).Caption = c.Text("Caption");
    } else if (is("TppDBText")) {
      AddField(band, ElementKind::DataField, c, visible);
    } else if (is("TppMemo") || is("TppDBMemo")) {
      ReportElement& memo = is("TppMemo") ? AddText(band, ElementKind::Memo, c, visible, false)
                                          : AddField(band, ElementKind::Memo, c, visible);
      memo.Stretch = c.Boolean("Stretch", false);
      // Replaces what AddText has just read: for a memo the stored WordWrap and AutoSize have no
      // effect, and Stretch alone is taken from the template. These lines must stay after AddText.
      memo.WordWrap = false;
      memo.AutoSize = false;
      const std::vector<std::string> lines = c.Texts("Lines.Strings");
      // The separator goes between lines and not after the last: "a", "", "b" become "a\n\nb",
      // with the blank line kept.
      for (size_t i = 0; i < lines.size(); ++i) memo.Caption += (i == 0 ? "" : "\n") + lines[i];
    } else if (is("TppSystemVariable")) {
      ReadSystemVariable(c, band, visible);
    } else if (is("TppVariable")) {
      ReadVariable(c, band, visible);
    } else if (is("TppDBCalc")) {
      ReadCalc(c, band, visible);
    } else if (is("TppLine")) {
      ReadLine(c, band, visible);
    } else if (is("TppShape")) {
      ReadShape(c, band, visible);
    } else if (is("TppImage") || is("TppDBImage")) {
      ReportElement& image = Add(band, ElementKind::Image, c, visible);
      image.KeepAspectRatio = c.Boolean("MaintainAspectRatio", true);
      if (is("TppDBImage")) {
        image.FieldName = c.Text("DataField");
        if (image.FieldName.empty()) c.Fail("o " + c.Who() + " não diz qual campo imprime");
        BindPipeline(c, image);
      } else if (const Bytes* picture = c.Binary("Picture.Data")) {
        const std::string bytes = PictureBytes(c, *picture);
        image.ImageData.assign(bytes.begin(), bytes.end());
      }
    } else if (is("TppRegion")) {
      ReadRegion(c, report, band, visible);
    } else if (is("TppSubReport")) {
      ReadSubReport(c, band, visible);
    } else {
      NotDrawn(c);
    }
  }

  void ReadSystemVariable(const TemplateComponent& c, ReportBand& band, bool visible) {
    const std::string type = c.Identifier("VarType", "vtDate");
    const auto is = [&](const char* name) { return SameText(type, name); };
    if (is("vtDocumentName")) {
      // The name is known at load time, so this variable becomes a plain label with fixed text.
      // The others depend on the print run and stay variables.
      AddText(band, ElementKind::Label, c, visible, true).Caption = templateName_;
      return;
    }
    ReportElement& element = AddText(band, ElementKind::SystemVariable, c, visible, true);
    if (is("vtDate")) element.Variable = SystemVariableKind::Date;
    else if (is("vtTime")) element.Variable = SystemVariableKind::Time;
    else if (is("vtDateTime") || is("vtPrintDateTime")) element.Variable = SystemVariableKind::DateTime;
    else if (is("vtPageNo")) element.Variable = SystemVariableKind::PageNumber;
    else if (is("vtPageNoDesc")) {
      // The same kind as vtPageNo; the Caption is what sets the two apart.
      element.Variable = SystemVariableKind::PageNumber;
      element.Caption = "Página ";
    } else if (is("vtPageCount")) element.Variable = SystemVariableKind::PageCount;
    else if (is("vtPageSet")) element.Variable = SystemVariableKind::PageSet;
    else if (is("vtPageSetDesc")) element.Variable = SystemVariableKind::PageNofM;
    else c.Fail("a variável " + type + " do " + c.Who() + " é desconhecida");
  }

  // A variable whose value no code sets prints the value it starts with.
  void ReadVariable(const TemplateComponent& c, ReportBand& band, bool visible) {
    // AddText must come first, because the numeric branch uses the DisplayFormat it reads.
    ReportElement& element = AddText(band, ElementKind::Label, c, visible, false);
    const std::string type = c.Identifier("DataType", "dtString");
    // A numeric variable starts at zero: "0" without a format, otherwise zero written in that
    // format. Other types, such as dtString, leave the Caption untouched.
    for (const char* numeric : {"dtInteger", "dtLongint", "dtSingle", "dtDouble", "dtExtended", "dtCurrency"})
      if (SameText(type, numeric))
        element.Caption = element.DisplayFormat.empty() ? "0" : FormatFloat(element.DisplayFormat, 0);
  }

  void ReadCalc(const TemplateComponent& c, ReportBand& band, bool visible) {
    const std::string type = c.Identifier("DBCalcType", "dcSum");
    ReportElement& element = AddText(band, ElementKind::Calc, c, visible, false);
    if (SameText(type, "dcSum")) element.Calc = CalcKind::Sum;
    else if (SameText(type, "dcCount")) element.Calc = CalcKind::Count;
    else if (SameText(type, "dcMin")) element.Calc = CalcKind::Minimum;
    else if (SameText(type, "dcMax")) element.Calc = CalcKind::Maximum;
    else if (SameText(type, "dcAverage")) element.Calc = CalcKind::Average;
    else c.Fail("o cálculo " + type + " do " + c.Who() + " é desconhecido");
    element.FieldName = c.Text("DataField");
    // Counting records needs no field; the other calculations work on a value and do.
    if (element.FieldName.empty() && element.Calc != CalcKind::Count)
      c.Fail("o " + c.Who() + " não diz de qual campo calcula");
    BindPipeline(c, element);
    // Stores the group's name and not the group, which may not have been read yet. The element's
    // address is kept until the end of Read, so the band must not move its elements meanwhile.
    if (const std::string group = c.Identifier("ResetGroup"); !group.empty() && !SameText(group, "nil"))
      resets_.push_back({&element, group});
  }

  void ReadLine(const TemplateComponent& c, ReportBand& band, bool visible) {
    // The stored box is not the line itself: Position picks the edge of the box where the line is
    // drawn. lpTop and lpLeft start at the box's corner, while lpBottom and lpRight move to the
    // opposite edge.
    const double left = c.Mm("mmLeft"), top = c.Mm("mmTop"), width = c.Mm("mmWidth"), height = c.Mm("mmHeight");
    const double weight = c.Number("Weight", 0.75);
    const std::string position = c.Identifier("Position", "lpTop");
    const bool vertical = SameText(position, "lpLeft") || SameText(position, "lpRight");
    double x = left, y = top;
    if (SameText(position, "lpBottom")) y = top + height;
    else if (SameText(position, "lpRight")) x = left + width;
    else if (!SameText(position, "lpTop") && !vertical)
      c.Fail("a posição " + position + " do " + c.Who() + " é desconhecida");
    const bool twice = SameText(c.Identifier("Style", "lsSingle"), "lsDouble");
    // A double line's second stroke stands inside the box, three weights away.
    const double gapMm = weight * 3 * 25.4 / 72.0 * (SameText(position, "lpBottom") || SameText(position, "lpRight") ? -1 : 1);
    // A double line becomes two line elements with the same name and properties.
    for (int stroke = 0; stroke < (twice ? 2 : 1); ++stroke) {
      ReportElement& line = Add(band, ElementKind::Line, c, visible);
      // Overwrites the box that Add took from the template. The side across the line becomes 0,
      // which makes it strictly horizontal or vertical, and the gap moves the second stroke across
      // the line and not along it.
      line.Left = vertical ? x + stroke * gapMm : x;
      line.Top = vertical ? y : y + stroke * gapMm;
      line.Width = vertical ? 0 : width;
      line.Height = vertical ? height : 0;
      line.LineWidthPt = weight;
    }
  }

  // A shape's or a region's fill and outline.
  static void Paint(const TemplateComponent& c, ReportElement& element) {
    element.Filled = !c.Clear("Brush.Style");
    const uint32_t color = c.Color("Brush.Color", 0xFFFFFF);
    // Weighted sum of red, green and blue, with red in the high byte, scaled to 0 for black and 1
    // for white. White gives 1.0, and pure red, 0xFF0000, gives 0.299. The shift binds tighter
    // than the mask, so each term is a single channel.
    element.FillGray = (0.299 * (color >> 16 & 0xFF) + 0.587 * (color >> 8 & 0xFF) + 0.114 * (color & 0xFF)) / 255.0;
    element.Stroked = !c.Clear("Pen.Style");
    // Pen.Width is scaled to points, so a width of 2 becomes 1.5 pt. The Weight of a line is used
    // unscaled in ReadLine.
    element.LineWidthPt = c.Number("Pen.Width", 1) * 0.75;
  }

  void ReadShape(const TemplateComponent& c, ReportBand& band, bool visible) {
    ReportElement& shape = Add(band, ElementKind::Shape, c, visible);
    const std::string kind = c.Identifier("Shape", "stRectangle");
    // Six template shapes come down to two kinds. Circles and squares take their proportions from
    // the stored box, and rounded rectangles are drawn with plain corners.
    if (SameText(kind, "stEllipse") || SameText(kind, "stCircle")) shape.Shape = ShapeKind::Ellipse;
    else if (SameText(kind, "stRectangle") || SameText(kind, "stSquare") || SameText(kind, "stRoundRect") ||
             SameText(kind, "stRoundSquare"))
      shape.Shape = ShapeKind::Rectangle;
    else c.Fail("a forma " + kind + " do " + c.Who() + " é desconhecida");
    Paint(c, shape);
  }

  // A region draws its frame (unless its pen is clear) and holds components placed, as every
  // component of a band, from the band's corner.
  void ReadRegion(const TemplateComponent& c, Report& report, ReportBand& band, bool visible) {
    // Passed on to the children, so hiding a region hides its contents at any depth.
    const bool shown = visible && c.Boolean("Visible", true);
    ReportElement& frame = Add(band, ElementKind::Shape, c, shown);
    Paint(c, frame);
    // Must follow Paint, which sets Filled. A region that stores no brush style is left unfilled,
    // whatever Paint decided.
    if (!c.Object().Find("Brush.Style")) frame.Filled = false;
    // The children go into the same band as the frame, so nested regions end up as one flat list
    // of elements.
    for (const TemplateObject& child : c.Object().children) ReadComponent(child, report, band, shown);
  }

  void ReadSubReport(const TemplateComponent& c, ReportBand& band, bool visible) {
    // The message swaps the first ten characters of the band's description for "banda", which
    // relies on that text starting with the ten letters of "componente".
    if (!flows_)
      c.Fail("o " + c.Who() + " está na " + band_->Who().replace(0, 10, "banda") +
             ", onde a impressão não desenha sub-relatórios");
    // A child report prints where it stands; a section report (its own pages and page bands) is
    // not drawn.
    if (const std::string behavior = c.Identifier("PrintBehavior", "pbChild"); SameText(behavior, "pbSection"))
      c.Fail("o " + c.Who() + " imprime como seção (" + behavior + "), que a impressão não desenha");
    ReportElement& element = band.AddSubReport(c.Name(), c.Mm("mmLeft"), c.Mm("mmTop"), c.Mm("mmWidth"));
    element.ClassName = c.ClassName();
    element.Visible = visible && c.Boolean("Visible", true);
    Report& child = *element.Child;
    child.DocumentName = templateName_;
    const TemplateObject* childReport = nullptr;
    // Accepts at most one TppChildReport; a second one, or a child of another class, fails. With
    // none, the sub-report stays in the band with an empty report.
    for (const TemplateObject& part : c.Object().children) {
      if (!SameText(part.className, "TppChildReport") || childReport != nullptr) NotDrawn(TemplateComponent(templateName_, part));
      childReport = &part;
    }
    // Must come before ReadReport, which replaces this pipeline when the inner report names its
    // own.
    if (const TemplatePipeline* pipeline = Pipeline(c)) {
      child.DataSet = pipeline->dataSet;
      child.PipelineName = pipeline->userName;
    }
    // Reading the inner report passes through ReadBand, which overwrites band_ and flows_. Both
    // are put back for the components that follow in the outer band. The flag can simply be set to
    // true, because the check at the top lets no other case get this far.
    const TemplateComponent* parentBand = band_;
    if (childReport != nullptr) ReadReport(*childReport, child);
    band_ = parentBand;
    flows_ = true;
  }

  // The name and the pipelines are held by reference, so both must outlive the reader.
  const std::string& templateName_;
  const std::vector<TemplatePipeline>& pipelines_;
  // Groups by upper-cased name, for the root and its sub-reports alike, so a calculation inside a
  // sub-report can reset on an outer group.
  std::map<std::string, ReportGroup*> groups_;
  // The band being read.
  const TemplateComponent* band_ = nullptr;
  bool flows_ = false;
  // Calculations waiting for their group, with the group's name as the template spells it.
  std::vector<std::pair<ReportElement*, std::string>> resets_;
};

}  // namespace

void LoadReportTemplate(const std::string& templateName, std::string_view text,
                        const std::vector<TemplatePipeline>& pipelines, Report& report) {
  TemplateObject root;
  try {
    root = ParseTemplateText(text);
  } catch (const ETemplateSyntax& erro) {
    // The parser receives only the text, so the template's name is added to its error here.
    // Failures raised by the reader already carry the name and pass through as they are.
    throw Exception("O modelo de relatório " + templateName + " não pode ser lido: " + erro.what() + ".");
  }
  // Fills `report` in place. If a failure interrupts the reading, the report keeps whatever had
  // been added so far, so the caller must not print it after an exception.
  TemplateReader(templateName, pipelines).Read(root, report);
}

}  // namespace korva::print
