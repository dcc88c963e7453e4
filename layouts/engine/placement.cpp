#include "layouts/engine/placement.h"

#include "frame/utils/accents.h"
#include "frame/utils/string_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts {

Value Value::Field(std::string fieldName) { return Value(Kind::Field, std::move(fieldName)); }

Value Value::Text(std::string text) { return Value(Kind::Text, std::move(text)); }

Value Value::NoteNumber() { return Value(Kind::NoteNumber, ""); }

Value Value::Derived(Compute compute) {
  Value value(Kind::Derived, "");
  value.compute_ = compute;
  return value;
}

Value Value::Mask(std::string mask) const {
  Value copy = *this;
  copy.mask_ = std::move(mask);
  return copy;
}

Value Value::Cut(int length) const {
  Value copy = *this;
  copy.cut_ = length;
  return copy;
}

Value Value::Width(int width) const {
  Value copy = *this;
  copy.width_ = width;
  return copy;
}

Value Value::WhenNotNull() const {
  Value copy = *this;
  copy.whenNotNull_ = true;
  return copy;
}

Value Value::WhenNotZero() const {
  Value copy = *this;
  copy.whenNotZero_ = true;
  return copy;
}

Value Value::WithoutAccents() const {
  Value copy = *this;
  copy.withoutAccents_ = true;
  return copy;
}

std::optional<std::string> Value::Render(const NoteContext& context, const data::DataSet& row) const {
  std::string text;
  switch (kind_) {
    case Kind::Field: {
      const data::Field& field = row.FieldByName(name_);
      if (whenNotNull_ && field.IsNull()) return std::nullopt;
      if (whenNotZero_ && field.AsFloat() == 0) return std::nullopt;
      text = mask_.empty() ? field.AsString() : FormatFloat(mask_, field.AsFloat());
      break;
    }
    case Kind::Text: text = name_; break;
    case Kind::NoteNumber: text = context.number.text; break;
    case Kind::Derived: text = compute_(context); break;
  }
  if (cut_ > 0) text = Copy(text, 1, cut_);
  if (withoutAccents_) text = RetiraAcentos(text);
  if (width_ > 0) text = PreencheEsquerda(text, width_);
  return text;
}

std::string PreencheEsquerda(const std::string& text, int width) { return Espacos(width - Length(text)) + text; }

void PrintText(print::TRDprint& printer, int line, int column, const std::string& text, FontSet font) {
  if (font.Empty())
    printer.Imp(line, column, text);
  else
    printer.ImpF(line, column, text, font);
}

void PrintPlacements(print::TRDprint& printer, const std::vector<Placement>& placements, const NoteContext& context,
                     const data::DataSet& row) {
  for (const Placement& placement : placements) {
    const std::optional<std::string> text = placement.value.Render(context, row);
    if (!text) continue;
    const FontSet font = placement.value.IsNoteNumber() ? context.number.font : placement.font;
    PrintText(printer, placement.line, placement.column, *text, font);
  }
}

void PrintLine(print::TRDprint& printer, int line, const std::vector<LineColumn>& columns, const NoteContext& context,
               const data::DataSet& row) {
  for (const LineColumn& column : columns) {
    const std::optional<std::string> text = column.value.Render(context, row);
    if (text) PrintText(printer, line, column.column, *text, column.font);
  }
}

std::vector<Fill> FillRows(std::initializer_list<std::initializer_list<int>> rows) {
  std::vector<Fill> fill;
  for (const auto& row : rows) {
    const int* value = row.begin();
    const int line = *value++;
    for (; value + 1 < row.end(); value += 2) fill.push_back({line, value[0], value[1]});
  }
  return fill;
}

void PrintFill(print::TRDprint& printer, const std::vector<Fill>& fill) {
  for (const Fill& run : fill) printer.Imp(run.line, run.column, Replicar('*', run.count));
}

}  // namespace korva::layouts
