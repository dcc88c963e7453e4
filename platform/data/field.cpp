#include "platform/data/field.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/base/exceptions.h"
#include "platform/base/file_writes.h"
#include "platform/base/format.h"
#include "platform/data/dataset.h"

namespace korva::data {

namespace {

bool IsNumericType(FieldType type) {
  return type == ftInteger || type == ftLargeint || type == ftFloat || type == ftCurrency;
}

bool IsDateType(FieldType type) { return type == ftDate || type == ftTime || type == ftDateTime; }

}  // namespace

const char* FieldTypeName(FieldType type) {
  switch (type) {
    case ftUnknown: return "Unknown";
    case ftString: return "String";
    case ftInteger: return "Integer";
    case ftLargeint: return "Largeint";
    case ftFloat: return "Float";
    case ftCurrency: return "Currency";
    case ftBoolean: return "Boolean";
    case ftDate: return "Date";
    case ftTime: return "Time";
    case ftDateTime: return "DateTime";
    case ftMemo: return "Memo";
    case ftBlob: return "Blob";
  }
  return "?";
}

Field::Field(DataSet& owner, std::string fieldName, FieldType dataType, int size, FieldKind kind)
    : owner_(&owner), fieldName_(std::move(fieldName)), dataType_(dataType), kind_(kind), size_(size) {
  if (IsNumericType(dataType)) Alignment = taRightJustify;
}

const Variant& Field::NullValue() {
  static const Variant null = Variant::Null();
  return null;
}

void Field::SetValue(const Variant& value) { owner_->SetFieldValue(*this, Convert(value)); }

bool Field::IsNull() const { return Value().IsNullOrEmpty(); }

Variant Field::Convert(const Variant& value) const {
  if (value.IsNullOrEmpty()) return Variant::Null();
  if (value.IsString() && value.RawString().empty()) return Variant::Null();
  switch (dataType_) {
    case ftString:
    case ftMemo: return value.IsString() ? value : Variant(value.AsString());
    case ftInteger:
    case ftLargeint:
      if (value.IsString()) return Variant(static_cast<long long>(StrToInt64(std::string(value.RawString()))));
      return value.IsOrdinal() ? Variant(static_cast<long long>(value.RawInt())) : Variant(static_cast<long long>(value.AsInt64()));
    case ftFloat: return Variant(value.AsDouble());
    case ftCurrency: return Variant::FromCurrency(value.AsDouble());
    case ftBoolean: return Variant(value.AsBoolean());
    case ftDate:
    case ftTime:
    case ftDateTime: return Variant::FromDate(value.AsDateTime());
    case ftBlob: return value.IsBlob() ? value : Variant(value.AsBytes());
    case ftUnknown: break;
  }
  return value;
}

std::string Field::ConvertedString(const Variant& value) const {
  if (value.IsNullOrEmpty()) return "";
  switch (dataType_) {
    case ftFloat:
    case ftCurrency: return FloatToStr(value.AsDouble());
    case ftDate: return DateToStr(value.AsDateTime());
    case ftTime: return TimeToStr(value.AsDateTime());
    case ftDateTime: return DateTimeToStr(value.AsDateTime());
    case ftInteger:
    case ftLargeint: return IntToStr(value.AsInt64());
    default: return value.IsString() ? std::string(value.RawString()) : value.AsString();
  }
}

// The inline reads (dataset.h) take the stored representation directly when it is already the
// one asked for (as it is for every value loaded into a field of that type); these convert otherwise.

int64_t Field::ConvertedLargeInt(const Variant& value) {
  if (value.Type() == VarType::Double) {
    // A whole number (codes, keys, counts read from NUMBER columns) is itself rounded.
    const double number = value.RawDouble();
    if (number >= -9.0e15 && number <= 9.0e15) {
      const auto whole = static_cast<int64_t>(number);
      if (static_cast<double>(whole) == number) return whole;
    }
  }
  if (value.IsString()) return value.RawString().empty() ? 0 : StrToInt64(std::string(value.RawString()));
  return value.AsInt64();
}

double Field::AsCurrency() const { return Value().AsCurrency(); }
bool Field::AsBoolean() const { return Value().AsBoolean(); }

Bytes Field::AsBytes() const {
  const Variant& value = Value();
  if (value.IsNullOrEmpty()) return {};
  return value.AsBytes();
}

void Field::SetAsString(const std::string& value) { SetValue(Variant(value)); }
void Field::SetAsFloat(double value) { SetValue(Variant(value)); }
void Field::SetAsInteger(int value) { SetValue(Variant(value)); }
void Field::SetAsLargeInt(int64_t value) { SetValue(Variant(static_cast<long long>(value))); }
void Field::SetAsCurrency(double value) { SetValue(Variant::FromCurrency(value)); }
void Field::SetAsDateTime(TDateTime value) { SetValue(Variant::FromDate(value)); }
void Field::SetAsBoolean(bool value) { SetValue(Variant(value)); }
void Field::SetAsBytes(Bytes value) { SetValue(Variant(std::move(value))); }

Variant Field::OldValue() const { return owner_->FieldOldValue(*this); }
Variant Field::NewValue() const { return Value(); }

std::string Field::FormatForDisplay(const std::string& format) const {
  const Variant& value = Value();
  if (value.IsNullOrEmpty()) return "";
  if (!format.empty()) {
    if (IsNumericType(dataType_)) return FormatFloat(format, value.AsDouble());
    if (IsDateType(dataType_)) return FormatDateTime(format, value.AsDateTime());
  }
  return AsString();
}

std::string Field::Text() const {
  if (OnGetText) {
    std::string text;
    OnGetText(const_cast<Field&>(*this), text, false);
    return text;
  }
  return FormatForDisplay(EditFormat);
}

std::string Field::DisplayText() const {
  if (OnGetText) {
    std::string text;
    OnGetText(const_cast<Field&>(*this), text, true);
    return text;
  }
  return FormatForDisplay(DisplayFormat);
}

void Field::SetText(const std::string& text) {
  if (OnSetText) {
    OnSetText(*this, text);
    return;
  }
  SetAsString(text);
}

int Field::BlobSize() const {
  const Variant& value = Value();
  if (value.IsNullOrEmpty()) return 0;
  if (value.IsBlob()) return static_cast<int>(value.RawBytes().size());
  if (value.IsString()) return static_cast<int>(value.RawString().size());
  return static_cast<int>(value.AsString().size());
}

void Field::LoadFromStream(std::istream& stream) {
  Bytes bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (dataType_ == ftBlob) {
    SetAsBytes(std::move(bytes));
  } else {
    SetValue(Variant(std::string(bytes.begin(), bytes.end())));
  }
}

void Field::SaveToStream(std::ostream& stream) const {
  const Variant& value = Value();
  if (value.IsNullOrEmpty()) return;
  if (value.IsBlob()) {
    stream.write(reinterpret_cast<const char*>(value.RawBytes().data()), static_cast<std::streamsize>(value.RawBytes().size()));
  } else {
    std::string text = value.IsString() ? std::string(value.RawString()) : AsString();
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
}

void Field::LoadFromFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Exception("Cannot open file \"" + path + "\"");
  LoadFromStream(file);
}

void Field::SaveToFile(const std::string& path) const {
  std::ostringstream bytes;
  SaveToStream(bytes);
  WriteWholeFile(path, bytes.str(), "Não foi possível gravar o arquivo \"" + path + "\"");
}

bool Field::Modified() const { return owner_->FieldModified(*this); }

}  // namespace korva::data
