#include "platform/print/band_report.h"

namespace korva::print {

ReportElement& ReportBand::Add(ElementKind kind, const std::string& name, double left, double top, double width,
                               double height) {
  auto element = std::make_unique<ReportElement>(kind, name);
  element->Left = left;
  element->Top = top;
  element->Width = width;
  element->Height = height;
  Elements.push_back(std::move(element));
  return *Elements.back();
}

ReportElement& ReportBand::AddLabel(const std::string& name, const std::string& caption, double left, double top,
                                    double width, double height) {
  ReportElement& element = Add(ElementKind::Label, name, left, top, width, height);
  element.Caption = caption;
  return element;
}

ReportElement& ReportBand::AddField(const std::string& name, const std::string& fieldName, double left, double top,
                                    double width, double height) {
  ReportElement& element = Add(ElementKind::DataField, name, left, top, width, height);
  element.FieldName = fieldName;
  return element;
}

ReportElement& ReportBand::AddMemo(const std::string& name, double left, double top, double width, double height) {
  return Add(ElementKind::Memo, name, left, top, width, height);
}

ReportElement& ReportBand::AddSystemVariable(const std::string& name, SystemVariableKind variable, double left,
                                             double top, double width, double height) {
  ReportElement& element = Add(ElementKind::SystemVariable, name, left, top, width, height);
  element.Variable = variable;
  return element;
}

ReportElement& ReportBand::AddLine(const std::string& name, double left, double top, double width, double height) {
  return Add(ElementKind::Line, name, left, top, width, height);
}

ReportElement& ReportBand::AddShape(const std::string& name, double left, double top, double width, double height) {
  return Add(ElementKind::Shape, name, left, top, width, height);
}

ReportElement& ReportBand::AddImage(const std::string& name, double left, double top, double width, double height) {
  return Add(ElementKind::Image, name, left, top, width, height);
}

ReportElement& ReportBand::AddBarcode(const std::string& name, BarcodeKind kind, double left, double top, double width,
                                      double height) {
  ReportElement& element = Add(ElementKind::Barcode, name, left, top, width, height);
  element.Barcode = kind;
  return element;
}

ReportElement& ReportBand::AddSubReport(const std::string& name, double left, double top, double width) {
  ReportElement& element = Add(ElementKind::SubReport, name, left, top, width, 0);
  element.Child = std::make_unique<Report>();
  return element;
}

ReportGroup& Report::AddGroup(const std::string& breakField) {
  Groups.push_back(std::make_unique<ReportGroup>(breakField));
  return *Groups.back();
}

std::vector<ReportBand*> Report::Bands() {
  std::vector<ReportBand*> bands = {&HeaderBand, &TitleBand, &ColumnHeaderBand};
  for (auto& group : Groups) bands.push_back(&group->Header);
  bands.push_back(&DetailBand);
  for (auto it = Groups.rbegin(); it != Groups.rend(); ++it) bands.push_back(&(*it)->Footer);
  bands.push_back(&ColumnFooterBand);
  bands.push_back(&SummaryBand);
  bands.push_back(&FooterBand);
  return bands;
}

ReportElement* Report::FindElement(const std::string& name) {
  for (ReportBand* band : Bands()) {
    for (auto& element : band->Elements) {
      if (element->Name == name) return element.get();
    }
  }
  return nullptr;
}

}  // namespace korva::print
