#pragma once
// One component of a stored template as the report reader reads it: its properties by type,
// with the designer's defaults, and the message that stops a print naming the template, the
// component and its class.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print/band_report.h"
#include "platform/print/template_text.h"

namespace korva::print {

// "O modelo de relatório NAME não pode ser impresso: WHY."
[[noreturn]] void FailTemplate(const std::string& templateName, const std::string& why);

class TemplateComponent {
 public:
  TemplateComponent(const std::string& templateName, const TemplateObject& object)
      : templateName_(templateName), object_(object) {}

  const TemplateObject& Object() const { return object_; }
  const std::string& Name() const { return object_.name; }
  const std::string& ClassName() const { return object_.className; }
  // "componente ppLabel1 (TppLabel)".
  std::string Who() const;
  [[noreturn]] void Fail(const std::string& why) const { FailTemplate(templateName_, why); }

  // mm… properties: thousandths of a millimetre, answered in millimetres.
  double Mm(std::string_view property, double fallbackMm = 0) const;
  double Number(std::string_view property, double fallback) const;
  bool Boolean(std::string_view property, bool fallback) const;
  std::string Text(std::string_view property, const std::string& fallback = "") const;
  std::string Identifier(std::string_view property, const std::string& fallback = "") const;
  std::vector<std::string> Set(std::string_view property) const;
  // A list of texts (Lines.Strings = ('…' '…')).
  std::vector<std::string> Texts(std::string_view property) const;
  // Binary data ({ … }); nullptr when the component does not set it.
  const Bytes* Binary(std::string_view property) const;
  // A TColor (clRed, $00BBGGRR, a system colour) as 0xRRGGBB.
  uint32_t Color(std::string_view property, uint32_t fallback) const;
  // Whether a Brush.Style / Pen.Style leaves the fill / the outline out.
  bool Clear(std::string_view property) const;

  ReportFont Font() const;
  Alignment TextAlignment() const;

 private:
  [[noreturn]] void WrongValue(std::string_view property, const char* expected) const;
  const std::string& templateName_;
  const TemplateObject& object_;
};

}  // namespace korva::print
