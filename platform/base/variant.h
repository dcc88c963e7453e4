#pragma once
// A typed value as the original's Variant holds it: what fields, parameters and SQL results carry.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/datetime.h"

namespace korva {

enum class VarType : uint8_t {
  Empty,
  Null,
  Boolean,
  SmallInt,  // 16 bits
  Integer,   // 32 bits
  Int64,
  Word,      // unsigned 16 bits
  Byte,      // unsigned 8 bits
  Double,
  Currency,  // fixed point, 4 decimals
  Date,
  String,    // UTF-8 text
  Blob,      // raw bytes
};

using Bytes = std::vector<unsigned char>;

class Variant {
 public:
  Variant() = default;  // Empty
  Variant(bool value) : data_(static_cast<int64_t>(value)), type_(VarType::Boolean) {}
  Variant(int value) : data_(static_cast<int64_t>(value)), type_(VarType::Integer) {}
  Variant(long value) : data_(static_cast<int64_t>(value)), type_(VarType::Int64) {}
  Variant(long long value) : data_(static_cast<int64_t>(value)), type_(VarType::Int64) {}
  Variant(double value) : data_(value), type_(VarType::Double) {}
  Variant(const char* value) : data_(std::string(value)), type_(VarType::String) {}
  Variant(std::string value) : data_(std::move(value)), type_(VarType::String) {}
  Variant(Bytes value) : data_(std::move(value)), type_(VarType::Blob) {}

  static Variant Null();
  static Variant FromDate(TDateTime value);
  static Variant FromCurrency(double value);  // rounded to 4 decimals
  static Variant FromSmallInt(int16_t value);
  static Variant FromWord(uint16_t value);
  static Variant FromByte(uint8_t value);

  VarType Type() const { return type_; }
  bool IsEmpty() const { return type_ == VarType::Empty; }
  bool IsNull() const { return type_ == VarType::Null; }
  bool IsNullOrEmpty() const { return type_ == VarType::Null || type_ == VarType::Empty; }
  bool IsOrdinal() const;  // boolean and the integer widths
  bool IsNumeric() const;  // ordinal, double, currency
  bool IsFloat() const { return type_ == VarType::Double || type_ == VarType::Currency; }
  bool IsString() const { return type_ == VarType::String; }
  bool IsDate() const { return type_ == VarType::Date; }
  bool IsBlob() const { return type_ == VarType::Blob; }

  // Conversions with the module's settings. Null and Empty read as '' / 0 / false; a text that
  // does not convert raises EConvertError.
  std::string AsString() const;
  double AsDouble() const;
  int64_t AsInt64() const;
  int AsInteger() const;
  bool AsBoolean() const;
  TDateTime AsDateTime() const;
  double AsCurrency() const;
  Bytes AsBytes() const;

  // Makes the value the text of `size` bytes at `data`, reusing the room of a text it holds
  // already: data sets read each row of a result into the cells of the rows read before.
  void AssignString(const char* data, size_t size) {
    if (auto* text = std::get_if<std::string>(&data_)) text->assign(data, size);
    else data_.emplace<std::string>(data, size);
    type_ = VarType::String;
  }
  // The same for a number kept as a double (Double, Currency already rounded, Date) and for a
  // whole number (Int64), without building a value to move in.
  void AssignDouble(double value, VarType type = VarType::Double) {
    if (auto* number = std::get_if<double>(&data_)) *number = value;
    else data_.emplace<double>(value);
    type_ = type;
  }
  void AssignInt64(int64_t value) {
    if (auto* number = std::get_if<int64_t>(&data_)) *number = value;
    else data_.emplace<int64_t>(value);
    type_ = VarType::Int64;
  }

  // Raw access without conversion; only for the matching type.
  int64_t RawInt() const { return std::get<int64_t>(data_); }
  double RawDouble() const { return std::get<double>(data_); }
  const std::string& RawString() const { return std::get<std::string>(data_); }
  const Bytes& RawBytes() const { return std::get<Bytes>(data_); }

  // Null and Empty equal each other only; numbers compare as the decimals they stand for (a
  // double as its 15 significant digits: 0.1 + 0.2 equals 0.3, as on the database), dates as
  // day numbers, a text against a number is converted under the module's settings.
  friend bool operator==(const Variant& a, const Variant& b);
  friend bool operator!=(const Variant& a, const Variant& b) { return !(a == b); }
  // -1, 0 or 1; Null sorts before anything else.
  static int Compare(const Variant& a, const Variant& b);

 private:
  Variant(VarType type, std::variant<std::monostate, int64_t, double, std::string, Bytes> data)
      : data_(std::move(data)), type_(type) {}
  // The type tag sits in the tail padding of the storage (40 bytes a value instead of 48):
  // data sets keep one Variant per cell in memory.
  [[no_unique_address]] std::variant<std::monostate, int64_t, double, std::string, Bytes> data_;
  VarType type_ = VarType::Empty;
};

std::string VarToStr(const Variant& value);
bool VarIsNull(const Variant& value);  // Null or Empty, as the original's VarIsNull on field values
const char* VarTypeName(VarType type);

}  // namespace korva
