#include "platform/data/params.h"

#include <cctype>

#include "platform/base/exceptions.h"
#include "platform/data/names.h"

namespace korva::data {

namespace {

FieldType TypeOfValue(const Variant& value) {
  switch (value.Type()) {
    case VarType::Boolean: return ftBoolean;
    case VarType::SmallInt:
    case VarType::Integer:
    case VarType::Word:
    case VarType::Byte: return ftInteger;
    case VarType::Int64: return ftLargeint;
    case VarType::Double: return ftFloat;
    case VarType::Currency: return ftCurrency;
    case VarType::Date: return ftDateTime;
    case VarType::String: return ftString;
    case VarType::Blob: return ftBlob;
    default: return ftUnknown;
  }
}

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#' ||
         static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

void Param::SetValue(const Variant& value) {
  if (dataType_ == ftUnknown) dataType_ = TypeOfValue(value);
  value_ = value.IsEmpty() ? Variant::Null() : value;
  bound_ = true;
}

void Param::Clear() {
  value_ = Variant::Null();
  bound_ = true;
}

void Param::SetAsString(const std::string& value) {
  dataType_ = ftString;
  value_ = value;
  bound_ = true;
}
void Param::SetAsFloat(double value) {
  dataType_ = ftFloat;
  value_ = value;
  bound_ = true;
}
void Param::SetAsInteger(int value) {
  dataType_ = ftInteger;
  value_ = value;
  bound_ = true;
}
void Param::SetAsLargeInt(int64_t value) {
  dataType_ = ftLargeint;
  value_ = Variant(static_cast<long long>(value));
  bound_ = true;
}
void Param::SetAsCurrency(double value) {
  dataType_ = ftCurrency;
  value_ = Variant::FromCurrency(value);
  bound_ = true;
}
void Param::SetAsDateTime(TDateTime value) {
  dataType_ = ftDateTime;
  value_ = Variant::FromDate(value);
  bound_ = true;
}
void Param::SetAsDate(TDateTime value) {
  dataType_ = ftDate;
  value_ = Variant::FromDate(value);
  bound_ = true;
}
void Param::SetAsBoolean(bool value) {
  dataType_ = ftBoolean;
  value_ = value;
  bound_ = true;
}
void Param::SetAsBlob(Bytes value) {
  dataType_ = ftBlob;
  value_ = Variant(std::move(value));
  bound_ = true;
}

Variant Param::BindValue() const {
  if (value_.IsNullOrEmpty()) return Variant::Null();
  switch (dataType_) {
    case ftString:
    case ftMemo: return value_.IsString() ? value_ : Variant(value_.AsString());
    case ftInteger:
    case ftLargeint: return value_.IsOrdinal() ? value_ : Variant(static_cast<long long>(value_.AsInt64()));
    case ftFloat: return Variant(value_.AsDouble());
    case ftCurrency: return Variant::FromCurrency(value_.AsCurrency());
    case ftBoolean: return Variant(value_.AsBoolean());
    case ftDate:
    case ftTime:
    case ftDateTime: return value_.IsDate() ? value_ : Variant::FromDate(value_.AsDateTime());
    case ftBlob: return value_.IsBlob() ? value_ : Variant(value_.AsBytes());
    case ftUnknown: break;
  }
  return value_;
}

void Param::StoreResult(const Variant& value) {
  value_ = value.IsEmpty() ? Variant::Null() : value;
  bound_ = true;
}

Param& Params::operator[](int index) {
  if (index < 0 || index >= Count()) throw EDatabaseError("List index out of bounds (" + std::to_string(index) + ")");
  return *items_[static_cast<size_t>(index)];
}

const Param& Params::operator[](int index) const { return const_cast<Params&>(*this)[index]; }

Param* Params::FindParam(std::string_view name) {
  // With each name there once, where the search starts does not change what it finds.
  const size_t count = items_.size();
  for (size_t n = 0, i = unique_ ? lastFound_ + 1 : 0; n < count; ++n, ++i) {
    if (i >= count) i = 0;
    if (SameName(items_[i]->Name(), name)) {
      lastFound_ = i;
      return items_[i].get();
    }
  }
  return nullptr;
}

const Param* Params::FindParam(std::string_view name) const { return const_cast<Params&>(*this).FindParam(name); }

Param& Params::ParamByName(std::string_view name) {
  Param* param = FindParam(name);
  if (!param) throw EDatabaseError("Parameter '" + std::string(name) + "' not found");
  return *param;
}

const Param& Params::ParamByName(std::string_view name) const { return const_cast<Params&>(*this).ParamByName(name); }

Param& Params::CreateParam(FieldType dataType, const std::string& name, ParamType paramType) {
  for (const auto& item : items_)
    if (SameName(item->Name(), name)) unique_ = false;
  items_.push_back(std::make_unique<Param>(name, dataType, paramType));
  return *items_.back();
}

void Params::Rebuild(const std::vector<std::string>& names) {
  std::vector<std::unique_ptr<Param>> rebuilt;
  rebuilt.reserve(names.size());
  for (const std::string& name : names) {
    std::unique_ptr<Param> kept;
    for (auto& item : items_) {
      if (item && SameName(item->Name(), name)) {
        kept = std::move(item);
        break;
      }
    }
    rebuilt.push_back(kept ? std::move(kept) : std::make_unique<Param>(name));
  }
  items_ = std::move(rebuilt);
  lastFound_ = 0;
  unique_ = true;  // the names of a text, each once
}

std::vector<std::string> ParseParamNames(std::string_view sql) {
  std::vector<std::string> names;
  size_t i = 0, n = sql.size();
  while (i < n) {
    char c = sql[i];
    if (c == '\'' || c == '"') {
      size_t close = sql.find(c, i + 1);
      i = close == std::string_view::npos ? n : close + 1;
    } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
      size_t eol = sql.find('\n', i);
      i = eol == std::string_view::npos ? n : eol + 1;
    } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
      size_t close = sql.find("*/", i + 2);
      i = close == std::string_view::npos ? n : close + 2;
    } else if (c == ':' && i + 1 < n && IsNameChar(sql[i + 1]) && (i == 0 || !IsNameChar(sql[i - 1]))) {
      size_t start = i + 1, end = start;
      while (end < n && IsNameChar(sql[end])) ++end;
      std::string name(sql.substr(start, end - start));
      bool seen = false;
      for (const std::string& existing : names) seen = seen || SameName(existing, name);
      if (!seen) names.push_back(std::move(name));
      i = end;
    } else {
      ++i;
    }
  }
  return names;
}

}  // namespace korva::data
