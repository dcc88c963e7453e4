#include "platform/base/variant.h"

#include "platform/base/decimal_value.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace korva {

Variant Variant::Null() { return Variant(VarType::Null, std::monostate{}); }
Variant Variant::FromDate(TDateTime value) { return Variant(VarType::Date, value); }
Variant Variant::FromCurrency(double value) {
  return Variant(VarType::Currency, SimpleRoundTo(value, -4));
}
Variant Variant::FromSmallInt(int16_t value) { return Variant(VarType::SmallInt, static_cast<int64_t>(value)); }
Variant Variant::FromWord(uint16_t value) { return Variant(VarType::Word, static_cast<int64_t>(value)); }
Variant Variant::FromByte(uint8_t value) { return Variant(VarType::Byte, static_cast<int64_t>(value)); }

bool Variant::IsOrdinal() const {
  switch (type_) {
    case VarType::Boolean:
    case VarType::SmallInt:
    case VarType::Integer:
    case VarType::Int64:
    case VarType::Word:
    case VarType::Byte:
      return true;
    default:
      return false;
  }
}

bool Variant::IsNumeric() const { return IsOrdinal() || IsFloat(); }

std::string Variant::AsString() const {
  switch (type_) {
    case VarType::Empty:
    case VarType::Null:
      return "";
    case VarType::Boolean:
      return RawInt() ? "True" : "False";
    case VarType::Double:
    case VarType::Currency:
      return FloatToStr(RawDouble());
    case VarType::Date:
      return DateTimeToStr(RawDouble());
    case VarType::String:
      return RawString();
    case VarType::Blob:
      return std::string(RawBytes().begin(), RawBytes().end());
    default:
      return std::to_string(RawInt());
  }
}

double Variant::AsDouble() const {
  switch (type_) {
    case VarType::Empty:
    case VarType::Null:
      return 0.0;
    case VarType::Double:
    case VarType::Currency:
    case VarType::Date:
      return RawDouble();
    case VarType::String:
      return RawString().empty() ? 0.0 : StrToFloat(RawString());
    case VarType::Blob:
      throw EConvertError("Não é possível converter um valor binário em número");
    default:
      return static_cast<double>(RawInt());
  }
}

int64_t Variant::AsInt64() const {
  switch (type_) {
    case VarType::Empty:
    case VarType::Null:
      return 0;
    case VarType::Double:
    case VarType::Currency:
    case VarType::Date:
      return Round(RawDouble());
    case VarType::String:
      return RawString().empty() ? 0 : Round(StrToFloat(RawString()));
    case VarType::Blob:
      throw EConvertError("Não é possível converter um valor binário em número");
    default:
      return RawInt();
  }
}

int Variant::AsInteger() const { return static_cast<int>(AsInt64()); }

bool Variant::AsBoolean() const {
  if (type_ == VarType::String) {
    const std::string& s = RawString();
    if (s == "True" || s == "true" || s == "TRUE") return true;
    if (s == "False" || s == "false" || s == "FALSE" || s.empty()) return false;
    return StrToFloat(s) != 0.0;
  }
  return AsDouble() != 0.0;
}

TDateTime Variant::AsDateTime() const {
  if (type_ == VarType::String) return RawString().empty() ? 0.0 : StrToDateTime(RawString());
  return AsDouble();
}

double Variant::AsCurrency() const { return SimpleRoundTo(AsDouble(), -4); }

Bytes Variant::AsBytes() const {
  if (type_ == VarType::Blob) return RawBytes();
  std::string s = AsString();
  return Bytes(s.begin(), s.end());
}

int Variant::Compare(const Variant& a, const Variant& b) {
  bool an = a.IsNullOrEmpty(), bn = b.IsNullOrEmpty();
  if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
  if (a.IsString() && b.IsString()) {
    int c = a.RawString().compare(b.RawString());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  if (a.IsBlob() || b.IsBlob()) {
    Bytes x = a.AsBytes(), y = b.AsBytes();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if (a.IsOrdinal() && b.IsOrdinal()) {
    const int64_t x = a.RawInt(), y = b.RawInt();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  double x = a.AsDouble(), y = b.AsDouble();
  // Moments compare exactly; numbers as the decimals they stand for, as the database compares.
  if (a.IsDate() || b.IsDate()) return x < y ? -1 : (x > y ? 1 : 0);
  return CompareNumbers(x, y);
}

bool operator==(const Variant& a, const Variant& b) {
  if (a.IsNullOrEmpty() || b.IsNullOrEmpty()) return a.IsNullOrEmpty() && b.IsNullOrEmpty() && a.type_ == b.type_;
  return Variant::Compare(a, b) == 0;
}

std::string VarToStr(const Variant& value) { return value.AsString(); }
bool VarIsNull(const Variant& value) { return value.IsNullOrEmpty(); }

const char* VarTypeName(VarType type) {
  switch (type) {
    case VarType::Empty: return "Empty";
    case VarType::Null: return "Null";
    case VarType::Boolean: return "Boolean";
    case VarType::SmallInt: return "SmallInt";
    case VarType::Integer: return "Integer";
    case VarType::Int64: return "Int64";
    case VarType::Word: return "Word";
    case VarType::Byte: return "Byte";
    case VarType::Double: return "Double";
    case VarType::Currency: return "Currency";
    case VarType::Date: return "Date";
    case VarType::String: return "String";
    case VarType::Blob: return "Blob";
  }
  return "?";
}

}  // namespace korva
