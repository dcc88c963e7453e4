#include "platform/sql/procedure_values.h"

#include <cstdio>
#include <cstdlib>

namespace korva::sql {

namespace {

std::string Exact(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

}  // namespace

std::pair<char, std::string> ProcedureValueText(const Variant& value) {
  switch (value.Type()) {
    case VarType::Empty:
    case VarType::Null: return {'U', ""};
    case VarType::Boolean:
    case VarType::SmallInt:
    case VarType::Integer:
    case VarType::Int64:
    case VarType::Word:
    case VarType::Byte: return {'I', std::to_string(value.AsInt64())};
    case VarType::Double:
    case VarType::Currency: return {'F', Exact(value.AsDouble())};
    case VarType::Date: return {'D', Exact(value.AsDouble())};
    case VarType::String:
    case VarType::Blob: return {'S', value.AsString()};
  }
  return {'U', ""};
}

Variant ProcedureValueOf(char kind, const std::string& text) {
  switch (kind) {
    case 'I': return Variant(static_cast<int64_t>(std::strtoll(text.c_str(), nullptr, 10)));
    case 'F': return Variant(std::strtod(text.c_str(), nullptr));
    case 'D': return Variant::FromDate(std::strtod(text.c_str(), nullptr));
    case 'S': return Variant(text);
    default: return Variant::Null();
  }
}

}  // namespace korva::sql
