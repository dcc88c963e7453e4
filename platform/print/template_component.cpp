#include "platform/print/template_component.h"

#include <map>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace korva::print {
namespace {

using Kind = TemplateValue::Kind;

// The named colours of the designer (TColor constants) and the system colours it saves by name,
// as 0xRRGGBB.
const std::map<std::string, uint32_t>& NamedColors() {
  static const std::map<std::string, uint32_t> colors = {
      {"CLBLACK", 0x000000},      {"CLMAROON", 0x800000},    {"CLGREEN", 0x008000},     {"CLOLIVE", 0x808000},
      {"CLNAVY", 0x000080},       {"CLPURPLE", 0x800080},    {"CLTEAL", 0x008080},      {"CLGRAY", 0x808080},
      {"CLSILVER", 0xC0C0C0},     {"CLRED", 0xFF0000},       {"CLLIME", 0x00FF00},      {"CLYELLOW", 0xFFFF00},
      {"CLBLUE", 0x0000FF},       {"CLFUCHSIA", 0xFF00FF},   {"CLAQUA", 0x00FFFF},      {"CLWHITE", 0xFFFFFF},
      {"CLMONEYGREEN", 0xC0DCC0}, {"CLSKYBLUE", 0xA6CAF0},   {"CLCREAM", 0xFFFBF0},     {"CLMEDGRAY", 0xA4A0A0},
      {"CLLTGRAY", 0xC0C0C0},     {"CLDKGRAY", 0x808080},    {"CLWINDOWTEXT", 0x000000}, {"CLWINDOW", 0xFFFFFF},
      {"CLBTNFACE", 0xF0F0F0},    {"CLBTNTEXT", 0x000000},   {"CLGRAYTEXT", 0x808080},  {"CLHIGHLIGHT", 0x0078D7},
      {"CLHIGHLIGHTTEXT", 0xFFFFFF}, {"CLINFOBK", 0xFFFFE1}, {"CLINFOTEXT", 0x000000},  {"CLCAPTIONTEXT", 0x000000},
      {"CLMENU", 0xF0F0F0},       {"CLMENUTEXT", 0x000000},  {"CLBTNSHADOW", 0xA0A0A0}, {"CLBTNHIGHLIGHT", 0xFFFFFF},
  };
  return colors;
}

// The system colours by their index, as a TColor of 0x80000000 + index stands for them.
uint32_t SystemColor(uint32_t index) {
  switch (index) {
    case 5: case 14: case 20: return 0xFFFFFF;  // window, highlighted text, button highlight
    case 13: return 0x0078D7;                    // highlight
    case 15: case 4: return 0xF0F0F0;            // button face, menu
    case 16: case 17: return 0x808080;           // button shadow, grey text
    case 24: return 0xFFFFE1;                    // tooltip background
    default: return 0x000000;                    // the texts
  }
}

}  // namespace

void FailTemplate(const std::string& templateName, const std::string& why) {
  throw Exception("O modelo de relatório " + templateName + " não pode ser impresso: " + why + ".");
}

std::string TemplateComponent::Who() const {
  return "componente " + (object_.name.empty() ? std::string("sem nome") : object_.name) + " (" + object_.className +
         ")";
}

void TemplateComponent::WrongValue(std::string_view property, const char* expected) const {
  const TemplateValue* value = object_.Find(property);
  Fail("a propriedade " + std::string(property) + " do " + Who() + " (linha " + std::to_string(value->line) +
       ") deve ser " + expected);
}

double TemplateComponent::Number(std::string_view property, double fallback) const {
  const TemplateValue* value = object_.Find(property);
  if (value == nullptr) return fallback;
  if (!value->IsNumber()) WrongValue(property, "um número");
  return value->AsNumber();
}

double TemplateComponent::Mm(std::string_view property, double fallbackMm) const {
  return object_.Find(property) == nullptr ? fallbackMm : Number(property, 0) / 1000.0;
}

bool TemplateComponent::Boolean(std::string_view property, bool fallback) const {
  const TemplateValue* value = object_.Find(property);
  if (value == nullptr) return fallback;
  if (value->kind == Kind::Identifier && SameText(value->text, "True")) return true;
  if (value->kind == Kind::Identifier && SameText(value->text, "False")) return false;
  WrongValue(property, "True ou False");
}

std::string TemplateComponent::Text(std::string_view property, const std::string& fallback) const {
  const TemplateValue* value = object_.Find(property);
  if (value == nullptr) return fallback;
  if (value->kind != Kind::String) WrongValue(property, "um texto");
  return value->text;
}

std::string TemplateComponent::Identifier(std::string_view property, const std::string& fallback) const {
  const TemplateValue* value = object_.Find(property);
  if (value == nullptr) return fallback;
  if (value->kind != Kind::Identifier) WrongValue(property, "um identificador");
  return value->text;
}

std::vector<std::string> TemplateComponent::Set(std::string_view property) const {
  const TemplateValue* value = object_.Find(property);
  if (value == nullptr) return {};
  if (value->kind != Kind::Set) WrongValue(property, "um conjunto [ … ]");
  return value->set;
}

std::vector<std::string> TemplateComponent::Texts(std::string_view property) const {
  const TemplateValue* value = object_.Find(property);
  if (value == nullptr) return {};
  if (value->kind != Kind::List) WrongValue(property, "uma lista de textos ( … )");
  std::vector<std::string> texts;
  for (const TemplateValue& item : value->list) {
    if (item.kind != Kind::String) WrongValue(property, "uma lista de textos ( … )");
    texts.push_back(item.text);
  }
  return texts;
}

const Bytes* TemplateComponent::Binary(std::string_view property) const {
  const TemplateValue* value = object_.Find(property);
  if (value == nullptr) return nullptr;
  if (value->kind != Kind::Binary) WrongValue(property, "dados binários { … }");
  return &value->binary;
}

uint32_t TemplateComponent::Color(std::string_view property, uint32_t fallback) const {
  const TemplateValue* value = object_.Find(property);
  if (value == nullptr) return fallback;
  if (value->kind == Kind::Identifier) {
    if (SameText(value->text, "clNone") || SameText(value->text, "clDefault")) return fallback;
    const auto named = NamedColors().find(UpperCase(value->text));
    if (named == NamedColors().end())
      Fail("a cor " + value->text + " da propriedade " + std::string(property) + " do " + Who() + " é desconhecida");
    return named->second;
  }
  if (value->kind != Kind::Integer) WrongValue(property, "uma cor");
  const uint32_t color = static_cast<uint32_t>(value->integer);
  if (color & 0x80000000u) return SystemColor(color & 0xFF);
  // A TColor keeps blue, green and red from the high byte down.
  return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

bool TemplateComponent::Clear(std::string_view property) const {
  const std::string style = Identifier(property);
  return SameText(style, "bsClear") || SameText(style, "psClear");
}

ReportFont TemplateComponent::Font() const {
  ReportFont font;
  font.name = Text("Font.Name", "Arial");
  if (object_.Find("Font.Size") != nullptr) {
    font.size = Number("Font.Size", 10);
  } else if (object_.Find("Font.Height") != nullptr) {
    // A height in pixels of a 96-dot inch, negative for the character's own height.
    const double height = Number("Font.Height", -13);
    font.size = (height < 0 ? -height : height) * 72.0 / 96.0;
  }
  if (font.size <= 0) Fail("a fonte do " + Who() + " não tem tamanho");
  for (const std::string& style : Set("Font.Style")) {
    if (SameText(style, "fsBold")) font.bold = true;
    else if (SameText(style, "fsItalic")) font.italic = true;
    else if (SameText(style, "fsUnderline")) font.underline = true;
    else if (SameText(style, "fsStrikeOut")) font.strikeOut = true;
    else Fail("o estilo de fonte " + style + " do " + Who() + " é desconhecido");
  }
  font.color = Color("Font.Color", 0x000000);
  return font;
}

Alignment TemplateComponent::TextAlignment() const {
  const std::string property = object_.Find("TextAlignment") != nullptr ? "TextAlignment" : "Alignment";
  const std::string alignment = Identifier(property, "taLeftJustified");
  if (SameText(alignment, "taLeftJustified") || SameText(alignment, "taLeftJustify") ||
      SameText(alignment, "taFullJustified"))
    return Alignment::Left;
  if (SameText(alignment, "taRightJustified") || SameText(alignment, "taRightJustify")) return Alignment::Right;
  if (SameText(alignment, "taCentered") || SameText(alignment, "taCenter")) return Alignment::Center;
  Fail("o alinhamento " + alignment + " do " + Who() + " é desconhecido");
}

}  // namespace korva::print
