#pragma once
// The text notation the report designer stores its templates in: nested components
//
//   object ppReport1: TppReport            (also "inherited", "inline"; "object TClass" unnamed)
//     PrinterSetup.mmPaperWidth = 210000   properties, dotted names
//     object ppDetailBand1: TppDetailBand  child components, nested to any depth
//       …
//     end
//   end
//
// Values: integers (-12, $FF), floats (0.75, 1E-3, with Delphi's s/c/d suffixes), identifiers
// (True, clBlack, ppDBPipeline1, Form1.Pipeline), strings of quoted parts ('it''s') and
// character codes (#13#10, #225, #$E1) written side by side and joined by + across lines, sets
// [fsBold, fsItalic], lists ( 'a' 'b' ), binary { 0A1B… } and collections < item … end >.
//
// Character codes are the designer's UTF-16 code units (surrogate pairs joined); the codes 128
// to 159, which no template means as control characters, are Windows-1252's letters and signs,
// as the designer's ANSI versions wrote them. Text comes back as UTF-8.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/variant.h"

namespace korva::print {

// A template text that is not in the notation; the message names the line.
class ETemplateSyntax : public Exception {
 public:
  using Exception::Exception;
};

struct TemplateProperty;

struct TemplateValue {
  enum class Kind { Integer, Float, Identifier, String, Set, List, Binary, Collection };
  Kind kind = Kind::Integer;
  int line = 0;
  int64_t integer = 0;
  double number = 0;
  // Identifier: its name; String: its text.
  std::string text;
  // Set: the identifiers in it.
  std::vector<std::string> set;
  // List: its values.
  std::vector<TemplateValue> list;
  Bytes binary;
  // Collection: each item's properties.
  std::vector<std::vector<TemplateProperty>> items;

  bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Float; }
  double AsNumber() const { return kind == Kind::Integer ? static_cast<double>(integer) : number; }
};

struct TemplateProperty {
  std::string name;
  TemplateValue value;
};

struct TemplateObject {
  // "object", "inherited" or "inline".
  std::string keyword = "object";
  std::string name;
  std::string className;
  int line = 0;
  std::vector<TemplateProperty> properties;
  std::vector<TemplateObject> children;

  // The value of the property of that name (compared without regard to case); nullptr if the
  // object does not set it.
  const TemplateValue* Find(std::string_view property) const;
};

// Reads the one top-level component of a template. The text may open with a byte-order mark,
// and with one line before the component that is no part of the notation (older designer
// versions wrote a signature line there); after the component only blanks and NUL padding may
// follow. Text that is not valid UTF-8 is read as Windows-1252.
TemplateObject ParseTemplateText(std::string_view text);

}  // namespace korva::print
